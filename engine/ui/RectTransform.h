#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec2.h"
#include "engine/render/Rect.h"

namespace engine {

class Canvas;

// The rectangle of a UI element inside its parent's rectangle. The element's object transform
// holds its place: localPosition (x, y) is its pivot relative to the parent's pivot, in canvas
// units, and localScale scales it; anchoredPosition is the same place measured from the anchor
// reference point, as content and layouts give it.
//
// With anchors together the element has the size sizeDelta; with anchors apart it stretches with
// the parent, sizeDelta adding to the anchors' span.
class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};

    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 position);

    // The rectangle in its own space (relative to its pivot), in canvas units.
    Rect rect() const;
    Rect rect(Vec2 screenSize) const;
    // The rectangle on the screen in pixels (origin bottom left), for the engine's screen or a
    // given size. Rotations are ignored; scales up to the canvas count.
    Rect screenRect() const;
    Rect screenRect(Vec2 screenSize) const;
    bool containsScreenPoint(Vec2 screenPoint) const { return screenRect().contains(screenPoint); }

    // The nearest canvas above (or on) this object.
    Canvas* canvas() const;

private:
    Vec2 parentSize(Vec2 screenSize) const;
    Vec2 anchorReference(Vec2 screenSize) const;
    Vec2 screenSizeNow() const;
};

}  // namespace engine
