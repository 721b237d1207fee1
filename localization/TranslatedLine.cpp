/*
 * Looks up a line's text by where the language name stands in Settings::kLanguages, and appends
 * whole batches of such lines to a table.
 */
#include "localization/TranslatedLine.h"

#include <algorithm>

const char* TranslatedLine::in(std::string_view language) const {
    const auto& names = Settings::kLanguages;
    const auto* found = std::find(names.begin(), names.end(), language);
    // Position in names equals position in texts; an unknown name falls back to slot 0.
    return found == names.end() ? texts[0] : texts[static_cast<std::size_t>(found - names.begin())];
}

void addTranslatedLines(LanguageTable& table, std::string_view language, std::span<const TranslatedLine> lines,
                        float fontSize, float lineSpacing,
                        TextFormatInfo (*entryFor)(std::string_view written, float fontSize, float lineSpacing)) {
    for (const TranslatedLine& line : lines) table.add(line.key, entryFor(line.in(language), fontSize, lineSpacing));
}
