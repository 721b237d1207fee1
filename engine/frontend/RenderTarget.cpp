/*
 * Draws go into a framebuffer made of two renderbuffers, and its pixels are copied back into a
 * PixelImage. The OpenGL context must be current from construction to destruction, since both ends
 * make GL calls. The constructor, bind() and readPixels() all leave this framebuffer bound, so a
 * caller that draws elsewhere afterwards must bind its own target again.
 */
#include "engine/frontend/RenderTarget.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

RenderTarget::RenderTarget(int width, int height) : width_(width), height_(height) {
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glGenRenderbuffers(1, &colour_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("offscreen framebuffer is incomplete");
}

RenderTarget::~RenderTarget() {
    glDeleteRenderbuffers(1, &depth_);
    glDeleteRenderbuffers(1, &colour_);
    glDeleteFramebuffers(1, &framebuffer_);
}

void RenderTarget::bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_); }

PixelImage RenderTarget::readPixels() const {
    bind();
    return readBound(0, 0, width_, height_);
}

PixelImage RenderTarget::readBound(int x, int y, int width, int height) {
    PixelImage image(width, height);
    // PixelImage has no padding between rows, so the rows must arrive tightly packed whatever
    // alignment was set before. The setting stays in the context afterwards.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    // OpenGL hands the bottom row first.
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    // Rows are swapped in place from the outside in. With 5 rows, 0 and 4 then 1 and 3 change
    // places, and row 2 stays.
    for (int r = 0; r < height / 2; ++r)
        std::swap_ranges(image.rgba.begin() + static_cast<std::ptrdiff_t>(r * row),
                         image.rgba.begin() + static_cast<std::ptrdiff_t>((r + 1) * row),
                         image.rgba.begin() + static_cast<std::ptrdiff_t>((height - 1 - r) * row));
    return image;
}

}  // namespace engine
