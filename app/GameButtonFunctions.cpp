/*
 * Thin actions for buttons to call; only PlaySound checks its input, since it needs both a valid
 * index and the audio source looked up on wake.
 */
#include "app/GameButtonFunctions.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

void GameButtonFunctions::onWake() {
    uIAudioPlayer = getComponent<engine::AudioSource>();
}

void GameButtonFunctions::OpenMenu(engine::SceneObject& menu) {
    menu.setActive(true);
}

void GameButtonFunctions::CloseMenu(engine::SceneObject& menu) {
    menu.setActive(false);
}

void GameButtonFunctions::PlaySound(int soundIndex) {
    // With three sounds, 0 to 2 pass, while -1 and 3 are logged and dropped.
    if (soundIndex < 0 || static_cast<std::size_t>(soundIndex) >= uISounds.size()) {
        log().warning("No UI sound " + std::to_string(soundIndex) + " on " + object().name());
        return;
    }
    if (!uIAudioPlayer) {
        log().warning("No UI audio player on " + object().name());
        return;
    }
    // One source serves all the clicks, so a new click replaces the clip of the one before.
    uIAudioPlayer->clip = uISounds[static_cast<std::size_t>(soundIndex)];
    uIAudioPlayer->play();
}

void GameButtonFunctions::SetTimeScale(float timeScaleValue) {
    time().setTimeScale(timeScaleValue);
}
