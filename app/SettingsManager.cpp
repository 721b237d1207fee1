/*
 * Keeps the settings record and its path in statics, so other code can use them without an
 * instance. onWake sets the path before loading, since both Load and Save depend on it; onStart
 * then passes the loaded volumes to the mixer.
 */
#include "app/SettingsManager.h"

#include "app/SettingsFile.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/core/StaticReset.h"
#include "engine/io/RecordFile.h"

std::string SettingsManager::saveDataLocation;
Settings SettingsManager::appSettings;
bool SettingsManager::trackerFinishedInit = false;

namespace {
const engine::StaticReset resetSettingsStatics([] {
    SettingsManager::saveDataLocation.clear();
    SettingsManager::appSettings = Settings();
    SettingsManager::trackerFinishedInit = false;
});
}  // namespace

void SettingsManager::Save() {
    // A static method has no component log to use: it takes the running engine's, or this local
    // one, whose entries vanish on return.
    engine::Log unattended;
    engine::Engine* live = engine::Engine::current();
    engine::RecordFile::save(saveDataLocation, SettingsFile::kFileName, engine::toJsonText(appSettings),
                             live ? live->log() : unattended);
}

void SettingsManager::ResetSettings() {
    // Reading aloud is how the family listens, like the volumes: no progress to delete.
    const bool readPagesAloud = appSettings.readPagesAloud;
    // Replaces the whole record, so hasBook returns to false and pauseTime to 2.5; readPagesAloud
    // had to be copied out first.
    appSettings = Settings(appSettings.language, appSettings.soundVolume, appSettings.musicVolume);
    appSettings.readPagesAloud = readPagesAloud;
}

// The limit itself is silent: -30 gives -80, while -29 stays -29. The stored setting is not
// changed.
float SettingsManager::StartLevelFor(float storedVolume) {
    // A NaN fails the comparison as well and so counts as silence.
    return storedVolume > kQuietestAudibleVolume ? storedVolume : kSilence;
}

void SettingsManager::onWake() {
    time().setVSyncCount(0);
    time().setTargetFrameRate(kTargetFrameRate);
    saveDataLocation = SettingsFile::pathIn(engine().persistentDataPath());
    Load();
}

void SettingsManager::Load() {
    // With no file, the record starts in English with both volumes at 0 decibels; nothing is
    // written yet.
    appSettings = SettingsFile::read(saveDataLocation, log()).value_or(Settings("English", 0, 0));
}

void SettingsManager::onStart() {
    if (!appAudioMixer) return;
    appAudioMixer->setFloat(kSoundVolumeParameter, StartLevelFor(appSettings.soundVolume));
    appAudioMixer->setFloat(kMusicVolumeParameter, StartLevelFor(appSettings.musicVolume));
}
