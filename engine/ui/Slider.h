#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiActions.h"

namespace engine {

// A value between a minimum and a maximum (whole numbers if asked). Setting a different value
// fires the change actions with the new value; the fill and handle follow the value. A finger
// pressed on it and dragged sets the value from where the finger is along the bar (left = min).
class Slider : public Selectable, public PointerHandler {
public:
    UiActions<float> onValueChanged;
    Ref<RectTransform> fillRect;    // stretched from the left up to the value
    Ref<RectTransform> handleRect;  // placed at the value

    float value() const { return value_; }
    void setValue(float value);  // clamped (and rounded), then the actions if it changed
    void setValueWithoutNotify(float value);
    float normalizedValue() const;
    void setNormalizedValue(float t) { setValue(minValue_ + (maxValue_ - minValue_) * t); }

    float minValue() const { return minValue_; }
    void setMinValue(float v);  // keeps the value inside, firing the actions if it moves
    float maxValue() const { return maxValue_; }
    void setMaxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void setWholeNumbers(bool whole);

    void onEnable() override { updateVisuals(); }
    void onPointerDown(const PointerEventData& event) override { followPointer(event); }
    void onDrag(const PointerEventData& event) override { followPointer(event); }

private:
    float constrain(float v) const;
    void followPointer(const PointerEventData& event);
    void set(float v, bool notify);
    void updateVisuals();

    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
};

}  // namespace engine
