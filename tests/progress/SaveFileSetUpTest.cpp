#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/SettingsFile.h"
#include "engine/io/RecordFile.h"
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

namespace {

// Every text of the record's JSON `extra` characters longer, and every list outside a list
// `extra` entries longer (copies of its last).
void grow(engine::Json& json, std::size_t extra, bool inList = false) {
    if (json.is_string()) json = json.get<std::string>() + std::string(extra, '9');
    if (json.is_array() || json.is_object())
        for (engine::Json& inner : json) grow(inner, extra, inList || json.is_array());
    if (json.is_array() && !json.empty() && !inList)
        for (std::size_t i = 0; i < extra; ++i) json.push_back(json.back());
}

// The largest file a loader takes, made from a record's text: its lists and texts grown as far as
// they go within the size limit, the rest of the limit filled with spaces.
std::string grownToTheLimit(const std::string& text) {
    const engine::Json fresh = engine::Json::parse(text);
    const auto sizeWith = [&](std::size_t extra) {
        engine::Json grown = fresh;
        grow(grown, extra);
        return grown.dump().size();
    };
    std::size_t above = 1;
    while (sizeWith(above) <= engine::RecordFile::kMaxBytes && above < engine::RecordFile::kMaxBytes) above *= 2;
    std::size_t fits = 0;
    for (std::size_t step = above / 2; step > 0; step /= 2) {
        if (sizeWith(fits + step) <= engine::RecordFile::kMaxBytes) fits += step;
    }
    engine::Json grown = fresh;
    grow(grown, fits);
    std::string largest = grown.dump();
    largest.append(engine::RecordFile::kMaxBytes - largest.size(), ' ');
    return largest;
}

// Loading and saving agree: whatever a loader takes is fitted to what the game uses before it is
// written, so the file a save writes is always one the next start reads, unchanged.
TEST_F(SaveFileSetUpTest, TheLargestFileEachLoaderTakesIsSavedAsOneTheNextStartReads) {
    start(player);
    const auto fresh = files();
    for (const auto& [name, text] : fresh) data.write(name, grownToTheLimit(text));
    engine::HeadlessPlayer grown;
    grown.engine().setPersistentDataPath(data.path());
    start(grown);
    const auto saved = files();
    for (const auto& [name, text] : saved) {
        EXPECT_LE(text.size(), engine::RecordFile::kMaxBytes) << name;
        EXPECT_LT(text.size(), 8 * fresh.at(name).size()) << name << " is fitted to what the game uses";
    }
    engine::HeadlessPlayer again;
    again.engine().setPersistentDataPath(data.path());
    start(again);
    EXPECT_EQ(files(), saved);
    EXPECT_FALSE(again.engine().log().contains("read in part"));

    // The settings, which the set-up does not write, the same way.
    Settings settings("Chinese", -3, -4);
    const std::string largest = grownToTheLimit(engine::toJsonText(settings));
    data.write("settings.json", largest);
    const std::optional<Settings> read = SettingsFile::read(data.file("settings.json"), player.engine().log());
    ASSERT_TRUE(read);
    const std::string written = engine::toJsonText(*read);
    EXPECT_LE(written.size(), engine::RecordFile::kMaxBytes);
    EXPECT_EQ(engine::toJsonText(*engine::fromJsonText<Settings>(written)), written);
}

// A best that cannot be a time or a score (below 0, not a number) counts as no best, per field
// and per Divaz-Iz level, and the log names the field; the other levels keep their times.
TEST_F(SaveFileSetUpTest, ABestThatCannotBeOneCountsAsNoBestAndTheLogNamesIt) {
    data.write("pieSaveData.json", R"({"highScore":-5})");
    data.write("ranchSaveData.json", R"({"score":"12"})");
    data.write("pumpkinZombiesSaveData.json", R"({"highScore":-0.5})");
    data.write("matchItSaveData.json",
               R"({"bestTimeString":["0:-5","x",""],"bestTimeFloat":[-5,"fast",123.25]})");
    start(player);
    EXPECT_EQ(fileText("pieSaveData.json"), R"({"highScore":0})");
    EXPECT_EQ(fileText("ranchSaveData.json"), R"({"score":0})");
    EXPECT_EQ(fileText("pumpkinZombiesSaveData.json"), R"({"highScore":0.0})");
    const auto times = engine::fromJsonText<MatchItSaveDataClass>(fileText("matchItSaveData.json"));
    ASSERT_TRUE(times);
    EXPECT_EQ(times->bestTimeString, (std::vector<std::string>{"0:00", "", "2:03"}));
    EXPECT_EQ(times->bestTimeFloat, (std::vector<float>{0, 0, 123.25f}));
    for (const char* named : {"pieSaveData.json read in part (the rest keeps its defaults): highScore is -5",
                              "ranchSaveData.json read in part (the rest keeps its defaults): score is \"12\"",
                              "pumpkinZombiesSaveData.json read in part (the rest keeps its defaults): highScore is -0.5",
                              "matchItSaveData.json read in part (the rest keeps its defaults): bestTimeFloat[1] is "
                              "\"fast\", not a number; bestTimeFloat[0] is -5.0, which cannot be a best"})
        EXPECT_TRUE(player.engine().log().contains(named, engine::LogLevel::Warning)) << named;
}

}  // namespace
