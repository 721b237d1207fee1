/*
 * Keeps a slider's value within its settings and mirrors it in the fill and handle anchors. Finger
 * positions become a fraction of the bar, then go through the same set() path as values from code.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Accepts the bounds in either order, since std::clamp needs the lower one first.
float Slider::constrain(float v) const {
    const float lo = std::min(minValue_, maxValue_);
    const float hi = std::max(minValue_, maxValue_);
    v = std::clamp(v, lo, hi);
    return wholeNumbers_ ? std::round(v) : v;
}

void Slider::set(float v, bool notify) {
    const float constrained = constrain(v);
    // Compared after rounding, so a drag across whole numbers fires once per step.
    if (constrained == value_) return;
    value_ = constrained;
    updateVisuals();
    if (notify) onValueChanged.invoke(value_);
}

void Slider::setValue(float v) { set(v, true); }
void Slider::setValueWithoutNotify(float v) { set(v, false); }

float Slider::normalizedValue() const {
    // Equal bounds would divide by zero.
    if (maxValue_ == minValue_) return 0;
    return (value_ - minValue_) / (maxValue_ - minValue_);
}

void Slider::setMinValue(float v) {
    minValue_ = v;
    set(value_, true);
    // The value may stay while its fraction moves: 5 in 0..10 sits at 0.5, but in 2..10 at 0.375.
    updateVisuals();
}

void Slider::setMaxValue(float v) {
    maxValue_ = v;
    set(value_, true);
    updateVisuals();
}

void Slider::setWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    set(value_, true);
}

void Slider::followPointer(const PointerEventData& event) {
    // Checked on each event, so a slider locked in mid-drag stops following.
    if (!isInteractable()) return;
    // The handle moves inside its parent's rectangle; without a handle, the slider's own.
    const RectTransform* handle = handleRect.get();
    const SceneObject* area = handle && handle->object().parent() ? handle->object().parent() : &object();
    const RectTransform* bar = area->getComponent<RectTransform>();
    if (!bar) bar = getComponent<RectTransform>();
    if (!bar) return;
    const Rect r = bar->screenRect();
    if (r.width <= 0) return;
    // For a bar starting at pixel 100 and 200 wide, a finger at 150 gives 0.25.
    setNormalizedValue(std::clamp((event.position.x - r.x) / r.width, 0.f, 1.f));
}

void Slider::updateVisuals() {
    const float t = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        fill->anchorMin = {0, fill->anchorMin.y};
        fill->anchorMax = {t, fill->anchorMax.y};
    }
    if (RectTransform* handle = handleRect.get()) {
        handle->anchorMin = {t, handle->anchorMin.y};
        handle->anchorMax = {t, handle->anchorMax.y};
    }
}

}  // namespace engine
