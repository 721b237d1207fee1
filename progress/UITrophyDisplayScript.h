#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

// One trophy of the achievements menu: shown once all three stars of its tier and type are found,
// arriving with the last of them. It counts as presented once its three stars are.
class UITrophyDisplayScript : public engine::Component {
public:
    enum class Tier { Bronze = 0, Silver = 1, Gold = 2 };
    enum class Type { Special = 0, Glasses = 1, Horse = 2, Horseshoe = 3, TopHat = 4 };

    engine::Ref<engine::SceneObject> newShine;
    Tier difficultyTier = Tier::Bronze;
    Type trophyType = Type::Special;
    engine::Ref<engine::Image> sprite;
    engine::Ref<engine::Animator> trophyAnimator;

    void onWake() override;
    void onEnable() override;
    engine::Routine WaitToActivateNewShine();
};
