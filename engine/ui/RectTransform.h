#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Vec2.h"
#include "engine/render/Rect.h"

namespace engine {

class Canvas;

// The rectangle of a UI element inside its parent's rectangle. Its place is anchoredPosition: its
// pivot measured from the anchor reference point, in canvas units, so an element anchored to a
// corner stays by that corner whatever the screen's shape. The object's transform mirrors it:
// localPosition (x, y) is the pivot relative to the parent's pivot for the current screen, and
// code that moves the transform (or an animation that does) moves anchoredPosition with it.
// localScale scales the element.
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
    // A screen point (pixels) in the element's own rectangle space, where rect() lives: (0, 0) is
    // its pivot. Nothing when the element is scaled flat and no point maps back.
    std::optional<Vec2> screenPointToLocalPoint(Vec2 screenPoint) const;
    // The other way, for the engine's screen or a given size.
    Vec2 localToScreenPoint(Vec2 localPoint, Vec2 screenSize) const;

    // The nearest canvas above (or on) this object.
    Canvas* canvas() const;

private:
    Vec2 parentSize(Vec2 screenSize) const;
    Vec2 anchorReference(Vec2 screenSize) const;
    Vec2 screenSizeNow() const;
    // Brings anchoredPosition and the transform in line (taking over a move of the transform)
    // and returns the local (x, y) for this screen size.
    Vec2 syncLocalPosition(Vec2 screenSize) const;

    mutable Vec2 anchoredPosition_{0, 0};
    mutable std::optional<Vec2> lastWritten_;  // the local (x, y) last put on the transform
};

}  // namespace engine
