/*
 * Converts alignments to names and back by searching one table from the top. Several values have
 * two names, so the table's order matters: writing yields the first match, while reading accepts
 * every entry.
 */
#include "engine/ui/TextAlignment.h"

#include <array>
#include <utility>

namespace engine {

namespace {
// The full names must stay ahead of the short forms: Top is then written as "TopCenter", though
// "Top" also reads as Top.
constexpr std::array<std::pair<std::string_view, TextAlignment>, 14> kNames{{
    {"TopLeft", TextAlignment::TopLeft},
    {"TopCenter", TextAlignment::Top},
    {"TopRight", TextAlignment::TopRight},
    {"MiddleLeft", TextAlignment::Left},
    {"MiddleCenter", TextAlignment::Center},
    {"MiddleRight", TextAlignment::Right},
    {"BottomLeft", TextAlignment::BottomLeft},
    {"BottomCenter", TextAlignment::Bottom},
    {"BottomRight", TextAlignment::BottomRight},
    // Short forms read as well.
    {"Top", TextAlignment::Top},
    {"Left", TextAlignment::Left},
    {"Center", TextAlignment::Center},
    {"Right", TextAlignment::Right},
    {"Bottom", TextAlignment::Bottom},
}};
}  // namespace

std::string_view textAlignmentName(TextAlignment alignment) {
    for (const auto& [name, value] : kNames)
        if (value == alignment) return name;
    // Reached only by a value outside the enum.
    return "TopLeft";
}

// The match is exact, including case; an unknown or empty name gives nullopt.
std::optional<TextAlignment> textAlignmentFromName(std::string_view name) {
    for (const auto& [n, value] : kNames)
        if (n == name) return value;
    return std::nullopt;
}

}  // namespace engine
