#pragma once

namespace engine {

// Whether asking for memory ahead of its use (__builtin_prefetch) does anything where the app
// runs. WebAssembly has no prefetch instruction: there the builtin compiles to nothing, and a pass
// over memory that only prefetches is time spent for nothing.
#ifdef __EMSCRIPTEN__
inline constexpr bool kMemoryPrefetches = false;
#else
inline constexpr bool kMemoryPrefetches = true;
#endif

}  // namespace engine
