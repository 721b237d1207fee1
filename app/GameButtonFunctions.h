#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The actions that the game screens' buttons are bound to: open and close a panel, play a click,
// stop or restart time.
class GameButtonFunctions : public engine::Component {
public:
    std::vector<std::shared_ptr<engine::AudioClip>> uISounds;
    engine::Ref<engine::AudioSource> uIAudioPlayer;

    void onWake() override;

    void OpenMenu(engine::SceneObject& menu);
    void CloseMenu(engine::SceneObject& menu);
    // A click sound by its index in uISounds; an index outside the list is logged and plays nothing.
    void PlaySound(int soundIndex);
    // 0 pauses every game routine, physics and stopwatch; 1 runs them again.
    void SetTimeScale(float timeScaleValue);
};
