#pragma once

#include <vector>

#include "engine/math/Vec2.h"

namespace engine {

class Engine;
class Graphic;

// Finds UI graphics on the screen. Draw order: canvases by sorting order (then by the order they
// were created), graphics within a canvas depth first, later siblings over earlier ones.
class UiRaycaster {
public:
    // Every active, enabled graphic under a canvas, bottom first (the order to draw them).
    static std::vector<Graphic*> graphicsInDrawOrder(const Engine& engine);
    // The raycast targets whose screen rectangle holds the point, topmost first.
    static std::vector<Graphic*> raycastAll(const Engine& engine, Vec2 screenPoint);
    static Graphic* topmost(const Engine& engine, Vec2 screenPoint);
};

}  // namespace engine
