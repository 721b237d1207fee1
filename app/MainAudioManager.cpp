/*
 * Runs the main music and brings it back after a page's own. PassControlToMain restarts a random
 * song at volume 0 and sets updateIsMain; while that flag is set, each update fades the page music
 * down and the main music up. A page's AudioManagerScript clears the flag when enabled and calls
 * PassControlToMain when disabled.
 */
#include "app/MainAudioManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

void MainAudioManager::onWake() {
    // Seeded before PassControlToMain, which already draws a song. The same engine seed gives the
    // same song draws.
    songDraws_.seed(engine().seed() ^ 0x6d757369u);
    PassControlToMain();
    // The scan-loss pause silences the page's sounds, never the music.
    for (const auto& source : {mainAudioSource, gameAudioSource, findItAudioSource})
        if (source) source->ignoreListenerPause = true;
}

void MainAudioManager::SelectMainSongChoice() {
    if (mainSongs.empty()) return;
    // The draw is used directly as an index, so it must stay below the list's size.
    mainSongChoice = songDraws_.range(0, static_cast<int>(mainSongs.size()));
    if (mainAudioSource) mainAudioSource->clip = mainSongs[static_cast<std::size_t>(mainSongChoice)];
}

void MainAudioManager::PassControlToMain() {
    SelectMainSongChoice();
    if (mainAudioSource) {
        mainAudioSource->setVolume(0);
        mainAudioSource->play();
    }
    updateIsMain = true;
}

void MainAudioManager::onUpdate() {
    if (updateIsMain) handBack();
}

void MainAudioManager::handBack() {
    if (!mainAudioSource) return;
    const float step = music::fadeFraction(time().unscaledDeltaTime());
    const bool gamePlaying = gameAudioSource && gameAudioSource->isPlaying();
    const bool findItPlaying = findItAudioSource && findItAudioSource->isPlaying();
    if (gamePlaying || findItPlaying) {
        // A missing source keeps volume 0 and so counts as quiet.
        float gameVolume = 0;
        float findItVolume = 0;
        if (gameAudioSource) {
            music::fadeToward(*gameAudioSource, 0, step);
            gameVolume = gameAudioSource->volume();
        }
        if (findItAudioSource) {
            music::fadeOutFindIt(*findItAudioSource, step);
            findItVolume = findItAudioSource->volume();
        }
        // Tests volume, not playback: the gameplay source is faded but not stopped here, so it may
        // still be playing when the main music rises.
        if (gameVolume < kPageMusicQuietVolume && findItVolume < kPageMusicQuietVolume)
            music::fadeToward(*mainAudioSource, 1, step);
    } else {
        music::fadeToward(*mainAudioSource, 1, step);
    }
    if (!mainAudioSource->isPlaying()) music::playNextSong(*mainAudioSource, mainSongs, mainSongChoice);
}
