#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The nine ways a text block sits in its rectangle. The Middle.../...Center names are the same
// values under the names the app's text tables use ("MiddleLeft" is left, vertically centred).
enum class TextAlignment {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
    TopCenter = Top,
    MiddleLeft = Left,
    MiddleCenter = Center,
    MiddleRight = Right,
    BottomCenter = Bottom,
};

// "TopLeft", "TopCenter", "TopRight", "MiddleLeft", "MiddleCenter", "MiddleRight", "BottomLeft",
// "BottomCenter", "BottomRight".
std::string_view textAlignmentName(TextAlignment alignment);
// Reads those names (and "Top", "Left", "Center", "Right", "Bottom").
std::optional<TextAlignment> textAlignmentFromName(std::string_view name);

}  // namespace engine
