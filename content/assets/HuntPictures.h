#pragma once

#include <array>
#include <memory>

#include "engine/math/Color.h"

namespace engine {
class Sprite;
}

namespace content {

using SpriteRef = std::shared_ptr<engine::Sprite>;

// The metal of each trophy tier: bronze, silver, gold.
engine::Color tierColor(int tier);

// Every picture of the hunt's display and of the achievements menu, drawn once per main scene.
struct HuntPictures {
    std::array<SpriteRef, 3> lenses, handles, starFrames, stars, trophies, plates;
    // Felix, Mira, Oren, glasses, horse, horseshoe, top hat.
    std::array<SpriteRef, 7> hintIcons;
    // By sticker index: tier + 3 × type.
    std::array<SpriteRef, 15> stickers;
    SpriteRef emptyStar, emptyTrophy, emptySticker, glow, checkMark, lock, shine, marker, round;

    static HuntPictures draw();
};

}  // namespace content
