#pragma once

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Page three: a tap on Mira pokes her and her hat; the hat's two sounds are played by the
// animation's events.
class B03Script : public engine::Component {
public:
    engine::Ref<engine::Animator> mira;
    engine::Ref<engine::Animator> hat;
    engine::Ref<engine::AudioSource> hatA;
    engine::Ref<engine::AudioSource> hatB;
    bool IsClickable = true;

    void ClickOn() { IsClickable = true; }
    void ClickOff() { IsClickable = false; }
    void SoundA();
    void SoundB();

    void onTap() override;
};
