#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}
class HiddenItemScript;

// The 3D trophy element that a hunt item shows when it is tapped: a platform that opens for a
// first find, the item's star showcased, the other stars of its tier and type that are already
// found, and the trophy once all three are, hovering with its particles after the find.
class TrophyElementController : public engine::Component {
public:
    static constexpr const char* kShouldOpen = "shouldOpen";
    static constexpr const char* kShowcase = "showcase";

    engine::Ref<HiddenItemScript> hiddenItem;
    std::array<engine::Ref<engine::Animator>, 3> stars;
    engine::Ref<engine::Animator> trophy;
    engine::Ref<engine::Animator> platform;
    engine::Ref<engine::SceneObject> hoverParticles;
    int difficultyTier = 0;
    int trophyType = 0;
    int starPosition = 0;  // 0-based

    void onWake() override;
    void onEnable() override;
    void onDisable() override;
};
