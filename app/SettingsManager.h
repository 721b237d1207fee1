#pragma once

#include <memory>
#include <string>

#include "app/Settings.h"
#include "engine/core/Component.h"

namespace engine {
class AudioMixer;
}

// Owns the one live settings record and its file, sets the running app's frame rate and puts the
// stored volumes on the mixer when the main scene starts.
class SettingsManager : public engine::Component {
public:
    static constexpr int kTargetFrameRate = 35;
    // At or below this level the start rule treats a stored volume as silence.
    static constexpr float kQuietestAudibleVolume = -30;
    static constexpr float kSilence = -80;
    static constexpr const char* kSoundVolumeParameter = "soundVolume";
    static constexpr const char* kMusicVolumeParameter = "musicVolume";

    static std::string saveDataLocation;
    static Settings appSettings;
    static bool trackerFinishedInit;

    std::shared_ptr<engine::AudioMixer> appAudioMixer;

    // Writes the whole record, pretty-printed, over settings.json.
    static void Save();
    // A fresh record that keeps only the language and both volumes. Not saved here.
    static void ResetSettings();

    // The level the mixer gets at start for a stored volume.
    static float StartLevelFor(float storedVolume);

    void onWake() override;
    void onStart() override;

private:
    void Load();
};
