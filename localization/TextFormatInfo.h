#pragma once

#include <optional>
#include <string>

#include "engine/ui/TextAlignment.h"

// One entry of a language table: what a label shows for a key, and how.
class TextFormatInfo {
public:
    TextFormatInfo(std::string text, float fontSizing, float lineSpace)
        : outputText(std::move(text)), fontSize(fontSizing), lineSpacing(lineSpace) {}
    TextFormatInfo(std::string text, float fontSizing, float lineSpace, engine::TextAlignment textAlignment)
        : outputText(std::move(text)), fontSize(fontSizing), lineSpacing(lineSpace), alignment(textAlignment) {}

    // Put on the label as it stands; Arabic arrives already shaped.
    std::string outputText;
    // The text as its translator wrote it (logical order, before shaping); empty when that is
    // outputText itself.
    std::string logicalText;
    float fontSize;
    // Hundredths of an em added to the font's line height; negative brings lines closer.
    float lineSpacing;
    // Only entries that need a particular alignment carry one; the others leave the label's own.
    std::optional<engine::TextAlignment> alignment;

    const std::string& writtenText() const { return logicalText.empty() ? outputText : logicalText; }
};
