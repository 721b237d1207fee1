/*
 * Holds the texts of all interface languages in static tables and tells callers which one is
 * current. Waking registers every table under its language name and then fills it; starting copies
 * the language name from the settings. currentTable() looks that name up in the shared map, so it
 * gives null until a hub has woken. Because the state is static, a hub and code without one see
 * the same tables.
 */
#include "localization/LanguageHub.h"

#include "app/SettingsManager.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "localization/LanguageTables.h"

std::string LanguageHub::appLanguage = "English";
std::map<std::string, LanguageTable*> LanguageHub::languages;
LanguageTable LanguageHub::englishLanguage;
LanguageTable LanguageHub::spanishLanguage;
LanguageTable LanguageHub::portugueseLanguage;
LanguageTable LanguageHub::dutchLanguage;
LanguageTable LanguageHub::arabicLanguage;
LanguageTable LanguageHub::frenchLanguage;
LanguageTable LanguageHub::chineseLanguage;
bool LanguageHub::isInitialized = false;

namespace {

// The static table each language fills, in the order of languageTableSources().
LanguageTable* const kTables[] = {&LanguageHub::englishLanguage, &LanguageHub::spanishLanguage,
                                  &LanguageHub::portugueseLanguage, &LanguageHub::dutchLanguage,
                                  &LanguageHub::arabicLanguage, &LanguageHub::frenchLanguage,
                                  &LanguageHub::chineseLanguage};

// The map and the tables must be emptied together: onWake() takes a non-empty map as proof that
// the tables are filled, so a map left over would leave them empty after the reset.
const engine::StaticReset resetLanguageHubStatics([] {
    LanguageHub::appLanguage = "English";
    LanguageHub::languages.clear();
    for (LanguageTable* table : kTables) table->clear();
    LanguageHub::isInitialized = false;
});

}  // namespace

const LanguageTable* LanguageHub::currentTable() {
    const auto found = languages.find(appLanguage);
    return found == languages.end() ? nullptr : found->second;
}

void LanguageHub::onWake() {
    // The tables are built once per run; a second hub in the scene must not add them again.
    if (!languages.empty()) {
        log().warning("A second LanguageHub woke; the language tables are already filled");
        return;
    }
    const auto& sources = languageTableSources();
    // One index serves both lists. At i = 3, "Dutch" is mapped to dutchLanguage and filled by
    // fillDutchTable, so a new language needs the same position in kTables and in
    // languageTableSources().
    for (std::size_t i = 0; i < sources.size(); ++i) languages.emplace(sources[i].language, kTables[i]);
    for (std::size_t i = 0; i < sources.size(); ++i) sources[i].fill(*kTables[i]);
}

void LanguageHub::onStart() {
    SetLanguage();
    // Set last, so that whoever sees true also finds the language from the settings in
    // appLanguage.
    isInitialized = true;
}

void LanguageHub::SetLanguage() { appLanguage = SettingsManager::appSettings.language; }
