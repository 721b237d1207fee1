#pragma once

#include "engine/frontend/GlApi.h"
#include "engine/frontend/PixelImage.h"

namespace engine {

// An offscreen framebuffer (RGBA8 colour, 24-bit depth) whose pixels can be read back.
class RenderTarget {
public:
    RenderTarget(int width, int height);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    void bind() const;
    int width() const { return width_; }
    int height() const { return height_; }
    // The picture as a file would store it: top row first.
    PixelImage readPixels() const;
    // A rectangle of whatever framebuffer is bound (from its lower left corner), top row first.
    static PixelImage readBound(int x, int y, int width, int height);

private:
    int width_, height_;
    GLuint framebuffer_ = 0, colour_ = 0, depth_ = 0;
};

}  // namespace engine
