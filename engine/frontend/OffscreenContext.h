#pragma once

#include <memory>
#include <string>

namespace engine {

// An OpenGL 3.3 core context with no window and no display: EGL on Mesa's surfaceless platform
// (or a small pbuffer on the default display where that platform is missing), on the software
// rasterizer, the same on every machine: the tests and benchmarks of the OpenGL renderer draw
// with it into a RenderTarget. (The app's headless pictures need no context: OffscreenView.)
class OffscreenContext {
public:
    // Throws std::runtime_error when no such context can be made.
    OffscreenContext();
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    void makeCurrent() const;
    // "llvmpipe (...)" and the like.
    std::string rendererName() const;

private:
    struct Egl;
    std::unique_ptr<Egl> egl_;
};

}  // namespace engine
