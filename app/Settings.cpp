#include "app/Settings.h"

Settings::Settings(std::string languageToUse, float sound, float music)
    : language(std::move(languageToUse)), soundVolume(sound), musicVolume(music) {}
