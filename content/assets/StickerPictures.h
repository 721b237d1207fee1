#pragma once

#include <array>
#include <memory>

namespace engine {
class Sprite;
}

namespace content {

using SpriteRef = std::shared_ptr<engine::Sprite>;

// The pictures of the sticker board, the title page's stamps and the ketchup page, drawn in code.
struct StickerPictures {
    // The sticker board's three stickers every child has from the start: a star, a heart, a rainbow.
    std::array<SpriteRef, 3> starterStickers;
    // The title page's stamps: a star, a heart, a flower, a sun and a horseshoe, in stamp-pad ink.
    std::array<SpriteRef, 5> stamps;
    SpriteRef ketchupSplat, mustardSplat, ketchupBottle, mustardBottle;
    // The ring that marks the chosen button, the remove-one and remove-all signs, the button plate.
    SpriteRef chosenRing, removeOne, removeAll, plate;

    static StickerPictures draw();
};

// The same picture drawn `worldSize` units wide by a sprite renderer.
SpriteRef sizedForWorld(const SpriteRef& picture, float worldSize);

}  // namespace content
