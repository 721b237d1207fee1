#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec2.h"
#include "engine/render/ColorTarget.h"
#include "engine/ui/TextFields.h"

namespace engine {

// Text in a page scene, in its object's XY plane inside a box of `boxSize` local units centred on
// the object, read from the front. Scene dumps show its text.
class Text3D : public Component, public ColorTarget, public TextFields {
public:
    Text3D() { fontSize = 1; }
    explicit Text3D(std::string initialText) : Text3D() { text = std::move(initialText); }

    Color color = Color::white();
    Vec2 boxSize{20, 5};

    std::optional<std::string> displayText() const override { return text; }
    Color targetColor() const override { return color; }
    void setTargetColor(Color c) override { color = c; }
};

}  // namespace engine
