#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/math/Vec2.h"

namespace engine {

class Engine;

// The size of the screen in pixels. The headless engine has a portrait phone screen; the front
// end sets its window's size.
class Screen : public EngineSystem {
public:
    explicit Screen(Engine&) {}

    int width = 1080;
    int height = 1920;
    float dpi = 440;

    Vec2 size() const { return {float(width), float(height)}; }
    void setSize(int w, int h) {
        width = w;
        height = h;
    }
};

}  // namespace engine
