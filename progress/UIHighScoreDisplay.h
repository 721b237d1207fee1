#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
}
class AchievementsManager;

// A best score in the achievements menu, read from its game's save file each time it is shown.
class UIHighScoreDisplay : public engine::Component {
public:
    enum class Game { PumpkinZombies = 0, PartyPopper = 1, MatchIt = 2, DariosAdventure = 3 };

    Game game = Game::PumpkinZombies;
    engine::Ref<AchievementsManager> achievementsManager;
    engine::Ref<engine::Label> scoreDisplay;
    // The file read last.
    std::string saveDataLocation;

    void onWake() override;
    void onEnable() override;

    // The text shown for a game's file contents (nothing: no file, or not the game's record).
    static std::string ScoreText(Game game, const std::string* fileText);

private:
    std::string GameFilePath() const;
};
