#pragma once

#include "app/MusicFades.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"

// The app's music while no page of its own plays: a random main song, and the hand-back from a
// page's gameplay or find-it music when that page is hidden. Fades run on real time, so they go
// on while the app is paused.
class MainAudioManager : public engine::Component {
public:
    static constexpr float kPageMusicQuietVolume = 0.3f;  // below this the main music may rise

    music::SongList mainSongs;
    engine::Ref<engine::AudioSource> mainAudioSource;
    engine::Ref<engine::AudioSource> gameAudioSource;
    engine::Ref<engine::AudioSource> findItAudioSource;
    bool updateIsMain = false;
    int mainSongChoice = 0;

    void SelectMainSongChoice();
    void PassControlToMain();

    // The music's own random draws: which song plays never shifts the draws of the games, whose
    // seeded deals and spawns stay the same with or without music.
    engine::Random& songDraws() { return songDraws_; }

    void onWake() override;
    void onUpdate() override;

private:
    void handBack();

    engine::Random songDraws_;
};
