#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "page/RefList.h"

// A tap fires "click" on every animator one after another, in a new random order each time,
// spread evenly over `time` seconds of game time. Taps during a run start runs alongside it.
class SceneClickRandomizeDelayArray : public engine::Component {
public:
    RefList<engine::Animator> Animators;
    float time = 1;
    float timeBetweenTriggers = 0;

    void onStart() override;
    void onTap() override;

    engine::Routine AnimateRandomOrder();
};
