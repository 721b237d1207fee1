#pragma once

#include <array>
#include <span>
#include <string_view>

#include "app/Settings.h"
#include "localization/LanguageTable.h"

// A table key with its text in every interface language, in the order of Settings::kLanguages:
// English, Spanish, Portuguese, Dutch, Arabic, French, Chinese.
struct TranslatedLine {
    const char* key;
    std::array<const char*, Settings::kLanguages.size()> texts;

    // The text in a language given by its settings name; English for an unknown name.
    const char* in(std::string_view language) const;
};

// Adds the lines at the end of one table, all at one font size and line spacing. `entryFor` turns a
// text as written into what a label shows (Arabic joins its letters).
void addTranslatedLines(LanguageTable& table, std::string_view language, std::span<const TranslatedLine> lines,
                        float fontSize, float lineSpacing,
                        TextFormatInfo (*entryFor)(std::string_view written, float fontSize, float lineSpacing));
