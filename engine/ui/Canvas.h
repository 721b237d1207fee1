#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec2.h"
#include "engine/render/Rect.h"

namespace engine {

// The root of a screen overlay. UI below it is laid out in canvas units against a reference
// resolution and scaled to the screen: the scale blends the width and height ratios
// (logarithmically) by `matchWidthOrHeight`, 0 = match the width, 1 = match the height.
class Canvas : public Component {
public:
    Vec2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0;
    bool scaleWithScreenSize = true;  // false: one canvas unit is one pixel
    int sortingOrder = 0;             // canvases with a higher order draw over lower ones

    float scaleFactor(Vec2 screenSize) const;
    float scaleFactor() const;  // for the engine's screen
    // The canvas in canvas units: (0, 0) at the bottom left of the screen.
    Vec2 canvasSize(Vec2 screenSize) const { return screenSize / scaleFactor(screenSize); }
    Rect screenRect(Vec2 screenSize) const { return {0, 0, screenSize.x, screenSize.y}; }
};

}  // namespace engine
