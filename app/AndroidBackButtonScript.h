#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

// The phone's back key (Escape on the desktop) does what tapping `exitButton` does, unless the
// on-screen keyboard is up: then the key belongs to the keyboard.
class AndroidBackButtonScript : public engine::Component {
public:
    engine::Ref<engine::Button> exitButton;

    void onUpdate() override;
};
