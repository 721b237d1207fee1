#pragma once

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Page five: every tap pokes the bunny; the top hat answers the first and third of every three.
class B05_Script : public engine::Component {
public:
    engine::Ref<engine::Animator> hat;
    engine::Ref<engine::Animator> bunny;
    engine::Ref<engine::AudioSource> JumpA;
    engine::Ref<engine::AudioSource> JumpC;
    bool IsClickable = true;
    int i = 0;

    void FlipBools() { IsClickable = !IsClickable; }
    void JumpAAudio();
    void JumpCAudio();

    void onEnable() override;
    void onTap() override;
};
