#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// A tap on Lenore herself: she and her pencil play their own little scene.
class B06_Lenore : public engine::Component {
public:
    engine::Ref<engine::Animator> Lenore;
    engine::Ref<engine::Animator> Pencil;
    bool IsClickable = true;

    void ClickOn() { IsClickable = true; }
    void ClickOff() { IsClickable = false; }

    void onTap() override;
};
