#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A picture (or a flat colour without a sprite) filling its rectangle.
class Image : public Graphic {
public:
    enum class FillMethod { None, Horizontal, Vertical };

    std::shared_ptr<Sprite> sprite;
    bool preserveAspect = false;
    // Progress bars: the part of the rectangle shown, from the left (or bottom).
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;
};

}  // namespace engine
