#pragma once

#include "engine/math/Color.h"

namespace engine {

// Something whose colour an animation's colour track can drive: renderers, UI graphics, texts.
class ColorTarget {
public:
    virtual ~ColorTarget() = default;
    virtual Color targetColor() const = 0;
    virtual void setTargetColor(Color color) = 0;
};

}  // namespace engine
