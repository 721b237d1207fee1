/*
 * Turns anchors, pivots and size deltas into rectangles, transform positions and screen pixels.
 * Sizes are computed on each call, recursing up to a canvas or, without one, the bare screen.
 * Positions pass through syncLocalPosition(), which compares the transform with the value last
 * written to tell an outside move from a changed layout. Mapping to the screen climbs the parents
 * and syncs each RectTransform on the way, so even const calls can write to transforms.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {
Vec2 mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
Vec2 xy(Vec3 v) { return {v.x, v.y}; }

// The nearest object above `object` that has a rectangle (a RectTransform or a canvas).
SceneObject* rectParent(const SceneObject& object) {
    // Objects with neither component are skipped, so a plain grouping object does not interrupt
    // the layout.
    for (SceneObject* p = object.parent(); p; p = p->parent())
        if (p->getComponent<RectTransform>() || p->getComponent<Canvas>()) return p;
    return nullptr;
}

Vec2 canvasSizeFor(const SceneObject& object, Vec2 screenSize) {
    const Canvas* canvas = object.getComponentInParent<Canvas>();
    return canvas ? canvas->canvasSize(screenSize) : screenSize;
}
}  // namespace

Canvas* RectTransform::canvas() const { return object().getComponentInParent<Canvas>(); }

Vec2 RectTransform::screenSizeNow() const { return engine().system<Screen>().size(); }

Vec2 RectTransform::parentSize(Vec2 screenSize) const {
    SceneObject* parent = rectParent(object());
    if (!parent) return canvasSizeFor(object(), screenSize);
    if (parent->getComponent<Canvas>()) return canvasSizeFor(*parent, screenSize);
    return parent->getComponent<RectTransform>()->rect(screenSize).size();
}

// With x anchors 0 and 1, a parent 1080 wide and sizeDelta.x -40, the width is 1040; a pivot of
// 0.5 puts the left edge at -520.
Rect RectTransform::rect(Vec2 screenSize) const {
    // A canvas's own rectangle is the whole screen in canvas units.
    const Vec2 size = object().getComponent<Canvas>()
                          ? canvasSizeFor(object(), screenSize)
                          : mul(anchorMax - anchorMin, parentSize(screenSize)) + sizeDelta;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Rect RectTransform::rect() const { return rect(screenSizeNow()); }

// The point anchoredPosition is measured from, relative to the parent's pivot. On a 1080 × 1920
// canvas, anchors both at (1, 1) give (540, 960).
Vec2 RectTransform::anchorReference(Vec2 screenSize) const {
    SceneObject* parent = rectParent(object());
    Rect parentRect;
    if (parent && !parent->getComponent<Canvas>()) {
        parentRect = parent->getComponent<RectTransform>()->rect(screenSize);
    } else {
        const Vec2 size = parent ? canvasSizeFor(*parent, screenSize) : canvasSizeFor(object(), screenSize);
        // A canvas counts as centred on its origin, matching the half-size shift in
        // localToScreenPoint().
        parentRect = {-size.x / 2, -size.y / 2, size.x, size.y};
    }
    const Vec2 low = parentRect.min() + mul(anchorMin, parentRect.size());
    const Vec2 high = parentRect.min() + mul(anchorMax, parentRect.size());
    // With the anchors apart, the pivot picks the point between them.
    return low + mul(high - low, pivot);
}

// Say the reference is 540 and anchoredPosition -20, so 520 was written. If the reference becomes
// 640 and the transform still reads 520, it is rewritten to 620. If code had moved it to 500
// instead, with the reference still 540, anchoredPosition would become -40.
Vec2 RectTransform::syncLocalPosition(Vec2 screenSize) const {
    Transform& t = object().transform();
    const Vec3 local = t.localPosition();
    const Vec2 current = xy(local);
    const Vec2 reference = anchorReference(screenSize);
    // A transform never positioned reads (0, 0): that is no move to take over.
    const bool moved = lastWritten_ ? current != *lastWritten_ : current != Vec2{0, 0};
    if (moved) anchoredPosition_ = current - reference;
    const Vec2 wanted = reference + anchoredPosition_;
    if (wanted != current) t.setLocalPosition({wanted.x, wanted.y, local.z});
    lastWritten_ = wanted;
    return wanted;
}

Vec2 RectTransform::anchoredPosition() const {
    syncLocalPosition(screenSizeNow());
    return anchoredPosition_;
}

// Skips the sync, so a transform move not yet taken over is overridden rather than adopted. The z
// coordinate is kept.
void RectTransform::setAnchoredPosition(Vec2 position) {
    anchoredPosition_ = position;
    lastWritten_.reset();
    const Vec2 wanted = anchorReference(screenSizeNow()) + position;
    const Vec3 local = transform().localPosition();
    transform().setLocalPosition({wanted.x, wanted.y, local.z});
    lastWritten_ = wanted;
}

Rect RectTransform::screenRect() const { return screenRect(screenSizeNow()); }

Vec2 RectTransform::localToScreenPoint(Vec2 local, Vec2 screenSize) const {
    const Canvas* canvasAbove = canvas();
    // Up the chain to the canvas: each object's local placement, ignoring rotations.
    for (const SceneObject* o = &object(); o && !(canvasAbove && o == &canvasAbove->object()); o = o->parent()) {
        const Transform& t = o->transform();
        const RectTransform* rt = o->getComponent<RectTransform>();
        const Vec2 offset = rt ? rt->syncLocalPosition(screenSize) : xy(t.localPosition());
        // Scale comes before the shift, because the offset is already in the parent's units.
        local = offset + mul(xy(t.localScale()), local);
    }
    // The canvas's pivot sits at the centre of the screen.
    const float scale = canvasAbove ? canvasAbove->scaleFactor(screenSize) : 1.f;
    const Vec2 half = (canvasAbove ? canvasAbove->canvasSize(screenSize) : screenSize) / 2;
    // On a 540 × 960 screen a 1080 × 1920 canvas has scale 0.5, so its origin lands at pixel (270,
    // 480).
    return (local + half) * scale;
}

Rect RectTransform::screenRect(Vec2 screenSize) const {
    const Canvas* canvasAbove = canvas();
    if (canvasAbove && &canvasAbove->object() == &object()) return canvasAbove->screenRect(screenSize);

    const Rect local = rect(screenSize);
    const Vec2 a = localToScreenPoint(local.min(), screenSize);
    const Vec2 b = localToScreenPoint(local.max(), screenSize);
    // A negative scale swaps the corners, so they are sorted to keep width and height from going
    // negative.
    const Vec2 lo{std::min(a.x, b.x), std::min(a.y, b.y)};
    const Vec2 hi{std::max(a.x, b.x), std::max(a.y, b.y)};
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

std::optional<Vec2> RectTransform::screenPointToLocalPoint(Vec2 screenPoint) const {
    const Vec2 screenSize = screenSizeNow();
    if (const Canvas* canvasAbove = canvas(); canvasAbove && &canvasAbove->object() == &object()) {
        const float scale = canvasAbove->scaleFactor(screenSize);
        const Rect local = rect(screenSize);
        // Pixels count from the canvas's bottom left, so its minimum corner is added to make the
        // result relative to the pivot.
        return local.min() + screenPoint / scale;
    }
    // The mapping is a scale and a shift on each axis: two points give both.
    const Vec2 origin = localToScreenPoint({0, 0}, screenSize);
    // With origin (270, 480) and unit (0.5, 0.5), screen point (320, 480) maps back to (100, 0).
    const Vec2 unit = localToScreenPoint({1, 1}, screenSize) - origin;
    if (unit.x == 0 || unit.y == 0) return std::nullopt;  // squashed flat: no point maps back
    return Vec2{(screenPoint.x - origin.x) / unit.x, (screenPoint.y - origin.y) / unit.y};
}

}  // namespace engine
