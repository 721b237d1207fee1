#include "engine/frontend/OffscreenView.h"

namespace engine {

OffscreenView::OffscreenView(int width, int height) : target_(width, height) {
    list_.width = width;
    list_.height = height;
}

// Our GL objects go with our own context, whichever one another part made current meanwhile.
OffscreenView::~OffscreenView() { context_.makeCurrent(); }

PixelImage OffscreenView::render(Engine& engine, TextureHandle background) {
    context_.makeCurrent();
    collector_.collect(engine, list_);
    list_.background = std::move(background);
    target_.bind();
    renderer_.render(list_);
    return target_.readPixels();
}

}  // namespace engine
