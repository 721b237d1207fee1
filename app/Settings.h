#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/io/JsonRecord.h"

// The user's settings, stored as settings.json in the data folder. The field order is the key
// order of the file.
class Settings {
public:
    // Language and volumes from the arguments; everything else starts at its default. The default
    // arguments give the record a fresh user starts with.
    explicit Settings(std::string languageToUse = "English", float sound = 0, float music = 0);

    // The interface languages under the names the file stores, spelled exactly so.
    static constexpr std::array<std::string_view, 7> kLanguages = {
        "English", "Spanish", "Portuguese", "Dutch", "Arabic", "French", "Chinese"};
    static constexpr const char* kDefaultLanguage = "English";
    static bool isKnownLanguage(std::string_view name);
    // The pause seconds slider's range: the countdown a lost page can wait.
    static constexpr float kShortestPauseTime = 0.5f;
    static constexpr float kLongestPauseTime = 10;

    bool hasBook = false;
    std::string language;
    float soundVolume = 0;  // decibels on the mixer's "soundVolume"
    float musicVolume = 0;  // decibels on the mixer's "musicVolume"
    bool pausePageAlways = true;
    bool pauseGamesOnly = true;
    float pauseTime = 2.5f;  // seconds of the scan-loss countdown
    bool readPagesAloud = false;  // read each page's line of the story aloud when it is found

    MUDDLE_JSON_RECORD(Settings, hasBook, language, soundVolume, musicVolume, pausePageAlways, pauseGamesOnly,
                       pauseTime, readPagesAloud)
};
