// The browser build's C library hands every copy of 512 bytes or more to JavaScript (a call out
// of WebAssembly and back, for each image row OpenCV copies); this one copies with WebAssembly's
// own memory.copy instead (compiled with -mbulk-memory), whatever the length.
#include <stddef.h>

void* memcpy(void* restrict dest, const void* restrict src, size_t n) {
    __builtin_memcpy(dest, src, n);
    return dest;
}
