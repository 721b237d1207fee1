#include "engine/frontend/OffscreenView.h"

namespace engine {

OffscreenView::OffscreenView(int width, int height) {
    list_.width = width;
    list_.height = height;
}

PixelImage OffscreenView::render(Engine& engine, TextureHandle background, bool withOverlay) {
    collector_.collect(engine, list_, withOverlay);
    list_.background = std::move(background);
    PixelImage picture = renderer_.render(list_);
    list_.background = nullptr;  // the camera picture is not kept between pictures
    return picture;
}

}  // namespace engine
