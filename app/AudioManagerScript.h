#pragma once

#include "app/MainAudioManager.h"
#include "app/MusicFades.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// A page's own music: while its page scene is shown it fades the main music out and its gameplay
// or find-it songs in; when the page is hidden the main manager takes the music back.
class AudioManagerScript : public engine::Component {
public:
    static constexpr double kMainFadeOutDivisor = 0.8;  // the main music leaves faster
    static constexpr float kMainQuietVolume = 0.3f;     // below this the page music may rise

    music::SongList gameplaySongs;
    music::SongList findItSongs;
    engine::Ref<engine::AudioSource> mainAudioSource;
    engine::Ref<engine::AudioSource> gameAudioSource;
    engine::Ref<engine::AudioSource> findItAudioSource;
    bool game = false;
    bool findIt = false;
    int gameplaySongChoice = 0;
    int findItSongChoice = 0;
    bool updateIsGame = false;
    bool updateIsFindIt = false;
    engine::Ref<MainAudioManager> MainControl;

    void SelectGameplaySongChoice();
    void SelectFindItSongChoice();

    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

private:
    void selectSong(const music::SongList& songs, int& choice, engine::AudioSource* source);
    // Fades the main music out and `source` in once the main music is quiet; the next song of
    // `songs` when the current one has ended.
    void takeOver(engine::AudioSource& source, const music::SongList& songs, int& choice);
};
