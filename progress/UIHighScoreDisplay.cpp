#include "progress/UIHighScoreDisplay.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/io/FileAccess.h"
#include "engine/io/JsonValue.h"
#include "engine/ui/Label.h"
#include "matchit/MatchItGameManager.h"
#include "partypopper/GameManagePie.h"
#include "platformer/RanchGameControllerScript.h"
#include "progress/AchievementsManager.h"
#include "zombies/TimeText.h"
#include "zombies/ZombieGameManager.h"

namespace {

struct GameFile {
    const char* fileName;
    const char* key;
    const char* withoutFile;
};

// The file of each game, the key of its best score, and what shows before there is one.
GameFile fileOf(UIHighScoreDisplay::Game game) {
    switch (game) {
        case UIHighScoreDisplay::Game::PumpkinZombies:
            return {ZombieGameManager::kFileName, "highScore", "0:00"};
        case UIHighScoreDisplay::Game::PartyPopper:
            return {"/pieSaveData.json", "highScore", "0"};
        case UIHighScoreDisplay::Game::MatchIt:
            return {"/matchItSaveData.json", "bestTimeString", "0:00"};
        case UIHighScoreDisplay::Game::DariosAdventure:
            return {"/ranchSaveData.json", "score", "0"};
    }
    return {"", "", ""};
}

// A stored time as a float; a damaged record may hold a number beyond a float's range, which a plain
// conversion would leave undefined.
float secondsOf(const engine::Json& value) {
    if (!value.is_number()) return 0.0f;
    const double seconds = value.get<double>();
    if (std::isnan(seconds)) return 0.0f;
    return static_cast<float>(std::clamp(seconds, static_cast<double>(-FLT_MAX), static_cast<double>(FLT_MAX)));
}

std::string integerText(const engine::Json& value) {
    if (value.is_number_integer()) return std::to_string(value.get<long long>());
    return "0";
}

}  // namespace

void UIHighScoreDisplay::onWake() {
    scoreDisplay = getComponent<engine::Label>();
}

void UIHighScoreDisplay::onEnable() {
    saveDataLocation = GameFilePath();
    const std::optional<std::string> text = engine::FileAccess::exists(saveDataLocation)
                                                ? engine::FileAccess::readAll(saveDataLocation)
                                                : std::nullopt;
    if (scoreDisplay) scoreDisplay->text = ScoreText(game, text ? &*text : nullptr);
}

std::string UIHighScoreDisplay::GameFilePath() const {
    // The path the game's controller was given at start; the same data-folder path while a game's
    // controller is not in the scene.
    if (achievementsManager) {
        if (game == Game::PumpkinZombies && achievementsManager->zombieSaveSource)
            return achievementsManager->zombieSaveSource->saveDataPath;
        if (game == Game::PartyPopper && achievementsManager->pieSaveSource)
            return achievementsManager->pieSaveSource->saveDataPath;
        if (game == Game::MatchIt && achievementsManager->matchItSaveSource)
            return achievementsManager->matchItSaveSource->saveDataPath;
        if (game == Game::DariosAdventure && achievementsManager->ranchSaveSource)
            return achievementsManager->ranchSaveSource->saveDataLocation;
    }
    return engine().persistentDataPath() + fileOf(game).fileName;
}

std::string UIHighScoreDisplay::ScoreText(Game game, const std::string* fileText) {
    const GameFile file = fileOf(game);
    if (!fileText) return file.withoutFile;
    const engine::Json json = engine::Json::parse(*fileText, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return file.withoutFile;
    const auto value = json.find(file.key);
    // A record without the key holds its game's default: no best score yet.
    if (value == json.end())
        return game == Game::MatchIt || game == Game::PumpkinZombies ? file.withoutFile : "0";
    switch (game) {
        case Game::PumpkinZombies:
            return minutesAndSecondsText(secondsOf(*value));
        case Game::MatchIt:
            return value->is_array() && !value->empty() && (*value)[0].is_string()
                       ? (*value)[0].get<std::string>()
                       : file.withoutFile;
        case Game::PartyPopper:
        case Game::DariosAdventure:
            return integerText(*value);
    }
    return file.withoutFile;
}
