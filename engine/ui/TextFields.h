#pragma once

#include <string>

#include "engine/ui/TextAlignment.h"

namespace engine {

// The settings every text shares, flat or in the scene. Line spacing is in hundredths of an em
// added to the font's normal line height (0 = normal, negative = closer).
struct TextFields {
    std::string text;
    float fontSize = 36;
    float lineSpacing = 0;
    TextAlignment alignment = TextAlignment::TopLeft;
    bool wordWrap = true;
};

}  // namespace engine
