#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

// One of the 15 hunt stickers in the achievements menu: shown once earned; a sticker earned since
// the menu last presented it falls into place and shines as new.
class UIStickerDisplayScript : public engine::Component {
public:
    enum class Tier { Bronze = 0, Silver = 1, Gold = 2 };
    enum class Type { Special = 0, Glasses = 1, Horse = 2, Horseshoe = 3, TopHat = 4 };

    engine::Ref<engine::SceneObject> newShine;
    Tier difficultyTier = Tier::Bronze;
    Type trophyType = Type::Special;
    engine::Ref<engine::Image> sprite;
    engine::Ref<engine::Animator> stickerAnimator;
    int stickerIndex = 0;

    void onWake() override;
    void onEnable() override;
    engine::Routine WaitToActivateNewShine();
};
