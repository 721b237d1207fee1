/*
 * Checks the achievement store against its file on disk: what a start writes, how it treats a file
 * it cannot use, when wrong unlock flags are corrected and what triggers a save. The record is
 * static, so it outlives any one manager or player; tests fill or reset it directly, and a start
 * then loads the file over it. The expected text is put together by hand instead of by the
 * serializer, so a change in key order, spacing or list length makes a comparison fail.
 */
#include <gtest/gtest.h>

#include <string>

#include "progress/SaveOnDisableScript.h"
#include "tests/progress/ProgressFixture.h"

namespace {

using AchievementsManagerTest = ProgressFixture;

// Gives bare entries with commas between them and no brackets, so the same helper fills a star's
// single saveData value and the fifteen-entry sticker list.
std::string freshEntries(int count) {
    std::string out;
    for (int i = 0; i < count; ++i)
        out += std::string(i ? "," : "") + R"({"collected":false,"showcased":false})";
    return out;
}

// Built from the inside out: 3 star positions make a type, 5 types a tier and 3 tiers the trophy
// list, which gives 45 star entries before the 15 stickers. There is no whitespace because the
// file is compared byte for byte.
std::string freshRecordText() {
    std::string type = R"({"starPosition":[)";
    for (int p = 0; p < 3; ++p) type += std::string(p ? "," : "") + R"({"saveData":)" + freshEntries(1) + "}";
    type += "]}";
    std::string tier = R"({"trophyType":[)";
    for (int t = 0; t < 5; ++t) tier += (t ? "," : "") + type;
    tier += "]}";
    std::string tiers;
    for (int t = 0; t < 3; ++t) tiers += (t ? "," : "") + tier;
    return R"({"currentTrophyTier":0,"silverTierUnlocked":false,"goldTierUnlocked":false,"trophyTier":[)" +
           tiers + R"(],"stickersCollectedSaveData":[)" + freshEntries(15) + "]}";
}

TEST_F(AchievementsManagerTest, AFirstStartWritesAFreshCompactRecordAndASecondStartRewritesItUnchanged) {
    startManager();
    EXPECT_EQ(AchievementsManager::saveDataLocation, data.path() + "/achievements.json");
    EXPECT_EQ(fileText("achievements.json"), freshRecordText());
    EXPECT_TRUE(record().HasExpectedShape());

    // With one star collected the file differs from a fresh one, so a second start that wrote
    // defaults over it would be noticed.
    record().Star(1, 4, 2).collected = true;
    AchievementsManager::Save();
    const std::string saved = fileText("achievements.json");

    engine::HeadlessPlayer second;
    second.engine().setPersistentDataPath(data.path());
    second.createScene("Main").createObject("AchievementsManager").addComponent<AchievementsManager>();
    second.step();
    EXPECT_EQ(fileText("achievements.json"), saved);
    EXPECT_TRUE(record().Star(1, 4, 2).collected);
    EXPECT_FALSE(record().Star(1, 4, 1).collected);
}

TEST_F(AchievementsManagerTest, UnlockFlagsAreCorrectedAtStartButOnlyWrittenByTheNextSave) {
    record() = AchievementSaveDataClass();
    collectTier(0);
    record().goldTierUnlocked = true;  // silver is not complete, so this is wrong too
    data.write("achievements.json", engine::toJsonText(record(), false));
    // Emptying the record in memory means that whatever the start shows below came from the file.
    record() = AchievementSaveDataClass();

    startManager();
    EXPECT_TRUE(record().silverTierUnlocked);
    EXPECT_FALSE(record().goldTierUnlocked);
    // The file still holds the wrong pair: the start corrected the flags in memory only.
    EXPECT_NE(fileText("achievements.json").find(R"("silverTierUnlocked":false,"goldTierUnlocked":true)"),
              std::string::npos);

    AchievementsManager::Save();
    EXPECT_NE(fileText("achievements.json").find(R"("silverTierUnlocked":true,"goldTierUnlocked":false)"),
              std::string::npos);
}

TEST_F(AchievementsManagerTest, ATierCountsAsCompleteOnlyWithEveryOneOfItsStarPositions) {
    collectTier(0);
    collectTier(1);
    collectTier(2);
    EXPECT_TRUE(AchievementsManager::VerifyTrophyTierUnlocked(0));
    EXPECT_TRUE(AchievementsManager::VerifyTrophyTierUnlocked(1));

    // Types count from 0 and positions from 1. The three pairs touch the first, a middle and the
    // last of both ranges, so a check that stops short at either end fails here. Tier 0 has to
    // stay complete throughout, as each tier is judged by its own stars.
    for (const auto& [type, position] : {std::pair{0, 1}, {2, 2}, {4, 3}}) {
        record().Star(1, type, position).collected = false;
        EXPECT_FALSE(AchievementsManager::VerifyTrophyTierUnlocked(1)) << type << " #" << position;
        EXPECT_TRUE(AchievementsManager::VerifyTrophyTierUnlocked(0));
        record().Star(1, type, position).collected = true;
    }
}

TEST_F(AchievementsManagerTest, AFileThatCannotBeIndexedLikeTheRecordCountsAsMissing) {
    const std::string fresh = freshRecordText();
    // Changes the first match only, and the searched text must occur, since replace throws when
    // find returns npos. Fifteen entries in a row exist only in the sticker list, while the
    // starPosition key first occurs in tier 0, type 0.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = fresh;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"not JSON", "{\"currentTrophyTier\":"},
        {"not an object", "[1,2,3]"},
        {"two stickers short", replaced(freshEntries(15), freshEntries(13))},
        {"no tiers", R"({"currentTrophyTier":1,"trophyTier":[],"stickersCollectedSaveData":[]})"},
        {"a fourth star position", replaced(R"({"starPosition":[)", R"({"starPosition":[{"saveData":{}},)")},
        {"a tier beyond gold", replaced(R"("currentTrophyTier":0)", R"("currentTrophyTier":3)")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A player per case gives each its own log, so the message looked for below cannot come
        // from an earlier case.
        engine::HeadlessPlayer run;
        run.engine().setPersistentDataPath(data.path());
        data.write("achievements.json", c.text);
        run.createScene("Main").createObject("AchievementsManager").addComponent<AchievementsManager>();
        run.step();
        EXPECT_TRUE(record().HasExpectedShape());
        EXPECT_EQ(record().currentTrophyTier, 0);
        EXPECT_EQ(fileText("achievements.json"), fresh);
        EXPECT_TRUE(run.engine().log().contains("could not be read as the achievement record"));
    }
}

// One bad key does not spoil the others: tier 2 is taken from the file, while the number 7 in
// place of the sticker list leaves the default list, so the shape still holds.
TEST_F(AchievementsManagerTest, AKeyMissingOrOfTheWrongTypeKeepsItsDefault) {
    data.write("achievements.json",
               R"({"currentTrophyTier":2,"goldTierUnlocked":true,"stickersCollectedSaveData":7})");
    startManager();
    EXPECT_EQ(record().currentTrophyTier, 2);
    EXPECT_TRUE(record().HasExpectedShape());
    EXPECT_FALSE(record().goldTierUnlocked);  // recomputed: silver is not complete
}

TEST_F(AchievementsManagerTest, ASaveOnDisableScriptWritesTheRecordWhenItsObjectIsHidden) {
    startManager();
    engine::SceneObject& menu = player.createScene("Menu").createObject("AchievementsMenu");
    menu.addComponent<SaveOnDisableScript>();
    player.step();
    record().stickersCollectedSaveData[6].showcased = true;
    // A change in memory does not reach the file until something saves.
    EXPECT_EQ(fileText("achievements.json"), freshRecordText());
    menu.setActive(false);
    EXPECT_NE(fileText("achievements.json").find(R"({"collected":false,"showcased":true})"),
              std::string::npos);
}

}  // namespace
