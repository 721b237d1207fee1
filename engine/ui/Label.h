#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/TextFields.h"

namespace engine {

// Flat UI text in its rectangle. Scene dumps show its text.
class Label : public Graphic, public TextFields {
public:
    Label() { raycastTarget = false; }
    explicit Label(std::string initialText) : Label() { text = std::move(initialText); }

    std::optional<std::string> displayText() const override { return text; }
};

}  // namespace engine
