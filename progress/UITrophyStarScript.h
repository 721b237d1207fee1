#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

// One star of the achievements menu: shown once its star position is found; a star found since
// the menu last presented it falls into place and, half a second later, shines as new.
class UITrophyStarScript : public engine::Component {
public:
    enum class Tier { Bronze = 0, Silver = 1, Gold = 2 };
    enum class Type { Special = 0, Glasses = 1, Horse = 2, Horseshoe = 3, TopHat = 4 };

    engine::Ref<engine::SceneObject> newShine;
    Tier difficultyTier = Tier::Bronze;
    Type trophyType = Type::Special;
    int starPosition = 1;
    engine::Ref<engine::Image> sprite;
    engine::Ref<engine::Animator> starAnimator;

    void onWake() override;
    void onEnable() override;
    engine::Routine WaitToActivateNewShine();
};
