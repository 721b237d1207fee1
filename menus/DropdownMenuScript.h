#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

// A drop-down whose parts animate open and closed together on their boolean "isMenuOpen".
class DropdownMenuScript : public engine::Component {
public:
    static constexpr const char* kOpenParameter = "isMenuOpen";

    bool isMenuOpen = false;
    std::vector<engine::Ref<engine::Animator>> menuElements;
    int animatorBoolHash = 0;

    void onStart() override;

    void ToggleResetStickersMenu();
    void TriggerAnimations();
};
