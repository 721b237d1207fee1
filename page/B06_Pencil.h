#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Lenore's giant pencil on page six: a tap sets Lenore drawing, unless the pencil is still busy
// with its last stroke (its animation clears and sets PencilReady). Page six's tracking handler
// makes the pencil usable again when the page is lost.
class B06_Pencil : public engine::Component {
public:
    engine::Ref<engine::Animator> Lenore;
    engine::Ref<engine::Animator> Pencil;
    bool IsClickable = true;
    bool PencilReady = true;

    void onTap() override;
};
