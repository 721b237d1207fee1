/*
 * Checks that starting the achievement store also sets up the save files of five games: a missing
 * file is created with fresh values, and an existing one is read and written back in that game's
 * own form. The store reaches the games through pointers that must be set before it wakes, and a
 * game whose pointer is not set gets a warning and no file. Whole file texts are compared, so both
 * values and formatting count.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "matchit/MatchItGameManager.h"
#include "partypopper/GameManagePie.h"
#include "platformer/RanchGameControllerScript.h"
#include "stickers/StickerGameScript.h"
#include "tests/progress/ProgressFixture.h"
#include "zombies/ZombieGameManager.h"

namespace {

// The store with every game controller it sets up, as the main scene wires them.
class SaveFileSetUpTest : public ProgressFixture {
protected:
    // Takes the player as an argument so that a second one, pointed at the same data folder, can
    // be wired the same way and act as the next launch.
    void start(engine::HeadlessPlayer& run) {
        engine::Scene& scene = run.createScene("Main");
        engine::SceneObject& games = scene.createObject("Games");
        games.setActive(false);  // their pages are not shown
        // Wired before it wakes, as the main scene's builder does.
        engine::SceneObject& store = scene.createObject("AchievementsManager");
        store.setActive(false);
        auto& manager = store.addComponent<AchievementsManager>();
        manager.stickerSaveSource = &games.createChild("Stickers").addComponent<StickerGameScript>();
        manager.matchItSaveSource = &games.createChild("MatchIt").addComponent<MatchItGameManager>();
        manager.ranchSaveSource = &games.createChild("Ranch").addComponent<RanchGameControllerScript>();
        manager.pieSaveSource = &games.createChild("PartyPopper").addComponent<GameManagePie>();
        manager.zombieSaveSource = &games.createChild("Zombies").addComponent<ZombieGameManager>();
        // Only now may the store wake: it uses the five pointers during its set-up and would skip
        // a game whose pointer is still null.
        store.setActive(true);
        run.step();
    }

    // A missing file appears as the text "<no file>", so the map has all six names in any case.
    std::map<std::string, std::string> files() const {
        std::map<std::string, std::string> out;
        for (const char* name : kFiles) out[name] = fileText(name);
        return out;
    }

    static constexpr const char* kFiles[] = {"stickerSaveData.json",        "matchItSaveData.json",
                                             "ranchSaveData.json",          "pieSaveData.json",
                                             "pumpkinZombiesSaveData.json", "achievements.json"};
};

TEST_F(SaveFileSetUpTest, AFirstStartWritesEveryGamesFreshRecordAndASecondStartRewritesThemUnchanged) {
    start(player);
    const auto first = files();
    // Each game keeps its own form: Divaz-Iz pretty-printed, the others compact.
    EXPECT_EQ(first.at("matchItSaveData.json").substr(0, 2), "{\n");
    EXPECT_EQ(first.at("ranchSaveData.json").find('\n'), std::string::npos);
    EXPECT_EQ(first.at("stickerSaveData.json").find('\n'), std::string::npos);
    // The type of the score shows in the text: a whole number is written as 0, a float as 0.0.
    EXPECT_EQ(first.at("pieSaveData.json"), R"({"highScore":0})");
    EXPECT_EQ(first.at("pumpkinZombiesSaveData.json"), R"({"highScore":0.0})");
    // Needed before the comparison below, where a file missing after both starts would count as
    // unchanged.
    for (const auto& [name, text] : first) EXPECT_NE(text, "<no file>") << name;

    engine::HeadlessPlayer second;
    second.engine().setPersistentDataPath(data.path());
    start(second);
    EXPECT_EQ(files(), first);
}

TEST_F(SaveFileSetUpTest, AStoredGameRecordIsReadAndWrittenBackInItsOwnForm) {
    // Both inputs are spaced differently from what the games write, so the compact text below
    // proves a rewrite, while 61.5 and 12 prove that the values were read first.
    data.write("pumpkinZombiesSaveData.json", "{\n    \"highScore\": 61.5\n}");
    data.write("pieSaveData.json", R"({"highScore": 12})");
    start(player);
    EXPECT_EQ(fileText("pumpkinZombiesSaveData.json"), R"({"highScore":61.5})");
    EXPECT_EQ(fileText("pieSaveData.json"), R"({"highScore":12})");
    // Passing true includes inactive objects, which is needed because the games' pages are hidden.
    EXPECT_EQ(player.engine().findObjectOfType<ZombieGameManager>(true)->saveDataPath,
              data.path() + "/pumpkinZombiesSaveData.json");
}

TEST_F(SaveFileSetUpTest, AGameWithoutItsControllerIsSkippedWithAWarning) {
    player.createScene("Main").createObject("AchievementsManager").addComponent<AchievementsManager>();
    player.step();
    for (const char* warning :
         {"No Sticker save source found", "No Divaz-Iz save source found", "No Ranch save source found",
          "No Pie save source found", "No Zombie save source found"})
        EXPECT_TRUE(player.engine().log().contains(warning, engine::LogLevel::Warning)) << warning;
    EXPECT_FALSE(engine::FileAccess::exists(data.file("pumpkinZombiesSaveData.json")));
    // Skipping the games does not keep the store from writing its own record.
    EXPECT_TRUE(engine::FileAccess::exists(data.file("achievements.json")));
}

}  // namespace
