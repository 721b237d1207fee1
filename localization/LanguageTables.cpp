/*
 * Pairs each language name with the function that fills its table; the hub walks the whole list,
 * while buildLanguageTable() picks one entry by name.
 */
#include "localization/LanguageTables.h"

const std::array<LanguageTableSource, 7>& languageTableSources() {
    static const std::array<LanguageTableSource, 7> sources{{
        {"English", fillEnglishTable},
        {"Spanish", fillSpanishTable},
        {"Portuguese", fillPortugueseTable},
        {"Dutch", fillDutchTable},
        {"Arabic", fillArabicTable},
        {"French", fillFrenchTable},
        {"Chinese", fillChineseTable},
    }};
    return sources;
}

LanguageTable buildLanguageTable(std::string_view language) {
    LanguageTable table;
    // The comparison is by characters and case-sensitive, so "dutch" matches nothing. Names are
    // unique, so one fill runs at most.
    for (const LanguageTableSource& source : languageTableSources())
        if (language == source.language) source.fill(table);
    return table;
}
