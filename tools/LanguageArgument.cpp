/*
 * Matches a typed word against the languages of languageTableSources() and builds the list of
 * choices from the same source, so the two agree. The codes live in a separate table here, joined
 * to the sources by the exact language name; a language added there needs its code here, or the
 * list shows empty brackets after it.
 */
#include "tools/LanguageArgument.h"

#include <array>
#include <cctype>
#include <utility>

#include "localization/LanguageTables.h"

namespace {

// The two-letter codes translators and systems name the languages by.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kCodes{{
    {"English", "en"}, {"Spanish", "es"}, {"Portuguese", "pt"}, {"Dutch", "nl"},
    {"Arabic", "ar"},  {"French", "fr"},  {"Chinese", "zh"},
}};

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// bytes beyond ASCII can be.
bool sameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string_view codeOf(std::string_view language) {
    for (const auto& [name, code] : kCodes)
        if (name == language) return code;
    return {};
}

}  // namespace

std::optional<std::string> languageFromArgument(std::string_view word) {
    for (const LanguageTableSource& source : languageTableSources())
        if (sameLetters(word, source.language) || sameLetters(word, codeOf(source.language)))
            return std::string(source.language);
    return std::nullopt;
}

std::string languageArgumentChoices() {
    std::string choices;
    for (const LanguageTableSource& source : languageTableSources()) {
        if (!choices.empty()) choices += ", ";
        choices += std::string(source.language) + " (" + std::string(codeOf(source.language)) + ")";
    }
    return choices;
}
