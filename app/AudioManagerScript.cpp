#include "app/AudioManagerScript.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

void AudioManagerScript::onEnable() {
    updateIsGame = false;
    updateIsFindIt = false;
    if (MainControl) MainControl->updateIsMain = false;
    if (game && gameAudioSource) {
        SelectGameplaySongChoice();
        gameAudioSource->setVolume(0);
        gameAudioSource->play();
        updateIsGame = true;
    }
    if (findIt && findItAudioSource) {
        SelectFindItSongChoice();
        // Still fading out from the page before: it comes back up from where it is.
        if (!findItAudioSource->isPlaying()) {
            findItAudioSource->setVolume(0);
            findItAudioSource->play();
        }
        updateIsFindIt = true;
    }
}

void AudioManagerScript::onDisable() {
    if (MainControl) MainControl->PassControlToMain();
}

void AudioManagerScript::SelectGameplaySongChoice() {
    selectSong(gameplaySongs, gameplaySongChoice, gameAudioSource.get());
}

void AudioManagerScript::SelectFindItSongChoice() {
    selectSong(findItSongs, findItSongChoice, findItAudioSource.get());
}

void AudioManagerScript::selectSong(const music::SongList& songs, int& choice, engine::AudioSource* source) {
    if (songs.empty()) return;
    if (songs.size() >= 2) {
        engine::Random& draws = MainControl ? MainControl->songDraws() : random();
        choice = draws.range(0, static_cast<int>(songs.size()));
    }
    if (source) source->clip = songs.size() >= 2 ? songs[static_cast<std::size_t>(choice)] : songs.front();
}

void AudioManagerScript::onUpdate() {
    if (updateIsGame && gameAudioSource) takeOver(*gameAudioSource, gameplaySongs, gameplaySongChoice);
    if (updateIsFindIt && findItAudioSource) takeOver(*findItAudioSource, findItSongs, findItSongChoice);
    // A page found straight after another one: the music of the page before that this page does
    // not play fades out as it would on a hand-back to the main music, instead of playing on
    // under this page's song.
    const float step = music::fadeFraction(time().unscaledDeltaTime());
    if (!updateIsGame && gameAudioSource && gameAudioSource->isPlaying())
        music::fadeToward(*gameAudioSource, 0, step);
    if (!updateIsFindIt && findItAudioSource && findItAudioSource->isPlaying())
        music::fadeOutFindIt(*findItAudioSource, step);
}

void AudioManagerScript::takeOver(engine::AudioSource& source, const music::SongList& songs, int& choice) {
    const double frame = time().unscaledDeltaTime();
    bool mayRise = true;
    if (mainAudioSource && mainAudioSource->isPlaying()) {
        music::fadeToward(*mainAudioSource, 0, music::fadeFraction(frame, kMainFadeOutDivisor));
        mayRise = mainAudioSource->volume() < kMainQuietVolume;
    }
    if (mayRise) music::fadeToward(source, 1, music::fadeFraction(frame));
    if (!source.isPlaying()) music::playNextSong(source, songs, choice);
}
