#pragma once

#include "engine/frontend/SceneCollector.h"
#include "engine/frontend/SoftwareRenderer.h"

namespace engine {

class Engine;

// Pictures of what the engine shows, drawn without a window on the CPU (SoftwareRenderer): no
// graphics driver is loaded for them.
class OffscreenView {
public:
    explicit OffscreenView(int width = 540, int height = 960);

    // The current frame, top row first, over `background` (the camera picture; none: clear colour);
    // without the screen-overlay canvases when `withOverlay` is false.
    PixelImage render(Engine& engine, TextureHandle background = nullptr, bool withOverlay = true);
    int width() const { return list_.width; }
    int height() const { return list_.height; }

private:
    SoftwareRenderer renderer_;
    SceneCollector collector_;
    DrawList list_;
};

}  // namespace engine
