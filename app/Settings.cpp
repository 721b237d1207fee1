/*
 * Builds the settings record and checks language names by exact, case-sensitive comparison, so
 * "english" and an empty name are both unknown.
 */
#include "app/Settings.h"

Settings::Settings(std::string languageToUse, float sound, float music)
    : language(std::move(languageToUse)), soundVolume(sound), musicVolume(music) {}

bool Settings::isKnownLanguage(std::string_view name) {
    for (const std::string_view known : kLanguages)
        if (name == known) return true;
    return false;
}
