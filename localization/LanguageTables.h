#pragma once

#include <array>
#include <string_view>

#include "localization/LanguageTable.h"

// The built-in texts of each interface language, every table with the same keys in the same order.
void fillEnglishTable(LanguageTable& table);
void fillSpanishTable(LanguageTable& table);
void fillPortugueseTable(LanguageTable& table);
void fillDutchTable(LanguageTable& table);
void fillArabicTable(LanguageTable& table);
void fillFrenchTable(LanguageTable& table);
void fillChineseTable(LanguageTable& table);

struct LanguageTableSource {
    const char* language;
    void (*fill)(LanguageTable&);
};

// The seven languages under the names the settings store, in the order the tables are built.
const std::array<LanguageTableSource, 7>& languageTableSources();
// A freshly filled table, or an empty one for a name that is not one of the seven.
LanguageTable buildLanguageTable(std::string_view language);

// Where the extra sound effects of the credits come from; the same in every language.
inline constexpr const char* kSoundEffectsSite = "www.example.org";

// The credits headings in English: the flat ones (after "CreditsTitle") and the 3D ones (after
// "PlatformerDescription"). Tables that keep the credits in English add these in place.
void addEnglishCreditsHeadings(LanguageTable& table);
void addEnglishCreditsMeshHeadings(LanguageTable& table);
