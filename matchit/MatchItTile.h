#pragma once

#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"

class MatchItGameManager;

// One tile of a Divaz-Iz board: turns over through its animator, wears the picture of the type
// dealt to it and reports taps to its board.
class MatchItTile : public engine::Component {
public:
    static constexpr int kPictureCount = 13;

    engine::Ref<engine::Animator> tileAnim;
    int tileType = 0;  // 0 is the principal
    int tileId = 0;
    bool faceDown = true;
    engine::Ref<MatchItGameManager> manager;
    bool tileLocked = false;
    std::vector<std::shared_ptr<engine::Material>> material =
        std::vector<std::shared_ptr<engine::Material>>(kPictureCount);
    std::shared_ptr<engine::Material> backMaterial;
    engine::Ref<engine::SkinnedMeshRenderer> rend;
    bool TwoMatsOnTile = false;

    void onWake() override;
    void onTap() override;

    // Dresses the tile with its type's picture.
    void Prep();
    void flipTileUp();
    void flipTileDown();
};
