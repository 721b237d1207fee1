#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/ColorTarget.h"

namespace engine {

class Canvas;
class RectTransform;

// Something drawn on a canvas inside its object's RectTransform. `raycastTarget` makes it catch
// touches for the UI event system.
class Graphic : public Component, public ColorTarget {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    // The colour it is drawn in: its own, tinted while the widget on its object cannot be
    // operated, faded by the canvas groups around it.
    Color drawnColor() const;

    RectTransform* rectTransform() const;
    Canvas* canvas() const;

    Color targetColor() const override { return color; }
    void setTargetColor(Color c) override { color = c; }
};

}  // namespace engine
