#pragma once

#include "engine/frontend/DrawListRenderer.h"
#include "engine/frontend/OffscreenContext.h"
#include "engine/frontend/RenderTarget.h"
#include "engine/frontend/SceneCollector.h"

namespace engine {

class Engine;

// Pictures of what the engine shows, drawn without a window on the software rasterizer.
class OffscreenView {
public:
    explicit OffscreenView(int width = 540, int height = 960);
    ~OffscreenView();
    OffscreenView(const OffscreenView&) = delete;
    OffscreenView& operator=(const OffscreenView&) = delete;

    // The current frame, top row first, over `background` (the camera picture; none: clear colour);
    // without the screen-overlay canvases when `withOverlay` is false.
    PixelImage render(Engine& engine, TextureHandle background = nullptr, bool withOverlay = true);
    int width() const { return target_.width(); }
    int height() const { return target_.height(); }

private:
    OffscreenContext context_;  // first: made before and gone after everything that draws
    DrawListRenderer renderer_;
    RenderTarget target_;
    SceneCollector collector_;
    DrawList list_;
};

}  // namespace engine
