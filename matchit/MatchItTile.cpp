/*
 * Passes a tile's taps to its board, turns the tile over and shows the picture for its type. A tap
 * changes nothing by itself; the board decides and calls the flips. Prep must run after a new type
 * is set, as the picture does not follow tileType on its own.
 */
#include "matchit/MatchItTile.h"

#include <string>

#include "engine/core/Log.h"
#include "matchit/MatchItGameManager.h"
#include "matchit/MatchItNames.h"

void MatchItTile::onWake() {
    rend = object().getComponentInChildren<engine::SkinnedMeshRenderer>(true);
    if (!tileAnim) tileAnim = getComponent<engine::Animator>();
}

void MatchItTile::onTap() {
    if (manager) manager->CompareTiles(tileId, tileType);
}

void MatchItTile::Prep() {
    if (tileType < 0 || static_cast<std::size_t>(tileType) >= material.size()) {
        log().warning(object().name() + " has no picture for type " + std::to_string(tileType));
        return;
    }
    if (!rend) return;
    const std::shared_ptr<engine::Material>& picture = material[static_cast<std::size_t>(tileType)];
    if (!TwoMatsOnTile) {
        rend->setSharedMaterial(picture);
        return;
    }
    std::vector<std::shared_ptr<engine::Material>> slots = rend->sharedMaterials();
    // Both slots must exist before they are written; further ones stay as they were.
    if (slots.size() < 2) slots.resize(2);
    slots[0] = backMaterial;
    slots[1] = picture;
    rend->setSharedMaterials(std::move(slots));
}

void MatchItTile::flipTileUp() {
    // A repeated call sends no second trigger. faceDown changes at once, without waiting for the
    // animation.
    if (!faceDown) return;
    if (tileAnim) tileAnim->setTrigger(matchit_names::kFlipUp);
    faceDown = false;
}

void MatchItTile::flipTileDown() {
    if (faceDown) return;
    if (tileAnim) tileAnim->setTrigger(matchit_names::kFlipDown);
    faceDown = true;
}
