#pragma once

#include <map>
#include <string>

#include "engine/core/Component.h"
#include "localization/LanguageTable.h"

// Owns the seven language tables and the current language. The main scene holds one; it fills the
// tables when it wakes and takes the language from the settings when it starts, after which the
// waiting text translators fill their labels.
class LanguageHub : public engine::Component {
public:
    // The current language name: "English" until the start step.
    static std::string appLanguage;
    // The seven tables under their language names (pointing at the tables below).
    static std::map<std::string, LanguageTable*> languages;
    static LanguageTable englishLanguage;
    static LanguageTable spanishLanguage;
    static LanguageTable portugueseLanguage;
    static LanguageTable dutchLanguage;
    static LanguageTable arabicLanguage;
    static LanguageTable frenchLanguage;
    static LanguageTable chineseLanguage;
    // Set once the current language has been taken from the settings.
    static bool isInitialized;

    // The table of the current language, or null for a name that has none.
    static const LanguageTable* currentTable();

    void onWake() override;
    void onStart() override;

private:
    void SetLanguage();
};
