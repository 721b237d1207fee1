#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Lenore's giant pencil on page six. Its tap behaviour comes with the page scripts; page six's
// tracking handler only needs to make the pencil usable again when the page is lost.
class B06_Pencil : public engine::Component {
public:
    engine::Ref<engine::Animator> Lenore;
    engine::Ref<engine::Animator> Pencil;
    bool IsClickable = true;
    bool PencilReady = true;
};
