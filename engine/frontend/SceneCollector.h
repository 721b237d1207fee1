#pragma once

#include "engine/frontend/DrawList.h"
#include "engine/frontend/TexturePictures.h"

namespace engine {

class Engine;
class Material;

// Fills a draw list with what the engine shows this frame: the main camera's view of every
// active renderer, particle system and 3D text, and the screen-overlay canvases laid out for
// the list's width × height (unless `withOverlay` is false: a photo of the scene without the app's
// buttons). The list's background is left to the caller (the camera picture).
class SceneCollector {
public:
    void collect(Engine& engine, DrawList& list, bool withOverlay = true);

private:
    void collectWorld(Engine& engine, DrawList& list);
    void collectOverlay(Engine& engine, DrawList& list);
    // The main camera's matrices for the list's screen; sets the list's clear colour.
    static std::optional<DrawCamera> mainCameraView(Engine& engine, DrawList& list);
    DrawMaterial drawMaterialOf(const Material& material);

    TexturePictures pictures_;
};

}  // namespace engine
