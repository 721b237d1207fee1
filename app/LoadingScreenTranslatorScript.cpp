#include "app/LoadingScreenTranslatorScript.h"

#include "app/SettingsFile.h"
#include "engine/core/Engine.h"
#include "engine/ui/Label.h"
#include "text/ArabicShaper.h"

namespace {

// Vowel marks dropped, Arabic-Indic digits: the shaper's defaults.
std::string shapeArabic(const char* logical) { return text::ArabicShaper::shape(logical); }

// The names must match the spellings in Settings::kLanguages. English has no row because it is the
// fallback, so a language added there without a row here shows English texts.
constexpr LoadingScreenTranslatorScript::LoadingTexts kRows[] = {
    {"Spanish", "El Embrollo Maravilloso", "Cargando...", false},
    {"Portuguese", "A Trapalhada Maravilhosa", "A carregar...", false},
    {"Dutch", "De Wonderlijke Warboel", "Laden...", false},
    {"Arabic", "الفوضى العجيبة", "تحميل...", true},
    {"French", "Le Merveilleux Fouillis", "Chargement...", false},
    {"Chinese", "奇妙的混乱", "加载中……", false},
};
constexpr LoadingScreenTranslatorScript::LoadingTexts kEnglish = {"English", "The Wondrous Muddle", "Loading...",
                                                                  false};

}  // namespace

const LoadingScreenTranslatorScript::LoadingTexts& LoadingScreenTranslatorScript::TextsFor(
    const std::string& language) {
    // The match is exact and case-sensitive: "French" finds its row, "french" ends at kEnglish.
    for (const LoadingTexts& row : kRows)
        if (language == row.language) return row;
    // Both tables have static storage, so the returned reference stays valid.
    return kEnglish;
}

void LoadingScreenTranslatorScript::onWake() {
    // The settings manager lives in the main scene, which is not loaded yet: look at the file here.
    // The manager reads it properly moments later and reports what is wrong with it.
    const std::string path = SettingsFile::pathIn(engine().persistentDataPath());
    if (auto stored = SettingsFile::peek(path)) {
        appSettings = *stored;
        language = appSettings.language;
    }
}

void LoadingScreenTranslatorScript::onStart() {
    const LoadingTexts& row = TextsFor(language);
    // Only rows marked as shaped go through the Arabic shaper; the others are copied unchanged.
    const std::string title = row.shaped ? shapeArabic(row.title) : row.title;
    const std::string loading = row.shaped ? shapeArabic(row.loading) : row.loading;
    if (texts[0]) {
        texts[0]->text = title;
        texts[0]->fontSize = kTitleFontSize;
    }
    if (texts[1]) {
        texts[1]->text = loading;
        texts[1]->fontSize = kLoadingFontSize;
    }
}
