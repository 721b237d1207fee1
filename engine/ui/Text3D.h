#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec2.h"
#include "engine/render/ColorTarget.h"
#include "engine/ui/TextFields.h"

namespace engine {

// Text in a page scene, in its object's XY plane inside a box of `boxSize` local units centred on
// the object, read from the front. Scene dumps show its text.
//
// Its font size is in the same text points as the language tables give for scene texts: ten
// points make one local unit, so the default 36 is an em of 3.6 units in the default 20 × 5 box.
class Text3D : public Component, public ColorTarget, public TextFields {
public:
    static constexpr float kPointsPerUnit = 10;

    Text3D() = default;
    explicit Text3D(std::string initialText) : Text3D() { text = std::move(initialText); }

    Color color = Color::white();
    Vec2 boxSize{20, 5};

    // The em size in local units, for drawing.
    float emSize() const { return fontSize / kPointsPerUnit; }

    std::optional<std::string> displayText() const override { return text; }
    Color targetColor() const override { return color; }
    void setTargetColor(Color c) override { color = c; }
};

}  // namespace engine
