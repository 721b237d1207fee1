#include "engine/frontend/OffscreenView.h"

#include <stdexcept>

namespace engine {

OffscreenView::OffscreenView(int width, int height) : target_(width, height) {
    list_.width = width;
    list_.height = height;
}

// Our GL objects go with our own context, whichever one another part made current meanwhile.
OffscreenView::~OffscreenView() {
    try {
        context_.makeCurrent();
    } catch (const std::runtime_error&) {
        // Nothing to do about it while closing: the context's end frees its objects anyway.
    }
}

PixelImage OffscreenView::render(Engine& engine, TextureHandle background, bool withOverlay) {
    context_.makeCurrent();
    collector_.collect(engine, list_, withOverlay);
    list_.background = std::move(background);
    target_.bind();
    renderer_.render(list_);
    return target_.readPixels();
}

}  // namespace engine
