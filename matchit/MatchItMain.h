#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "matchit/MatchItTile.h"

// An early, fixed 5 × 5 board controller kept with the game. No tile reports to it and no page
// uses it: the boards of the book are MatchItGameManager.
class MatchItMain : public engine::Component {
public:
    static constexpr int gameSize = 25;
    std::array<engine::Ref<MatchItTile>, gameSize> tileScript;
    std::array<int, gameSize> randomTileArray{};

    // The deal of a fixed board before shuffling: the principal, then twelve pairs.
    void onWake() override;
};
