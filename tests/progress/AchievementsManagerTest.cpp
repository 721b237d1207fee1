/*
 * Checks how the achievement record passes between memory and achievements.json: written fresh on
 * a first start, fitted and corrected when read, and saved by Save() or by hiding an object that
 * carries SaveOnDisableScript. The record is static, so a second engine within a test shares it
 * with the first, and only the file and the log are separate matters. A manager loads during the
 * first step after it is added, so a file under test must be in place before that.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/io/KeptCopies.h"

#include "progress/SaveOnDisableScript.h"
#include "tests/progress/ProgressFixture.h"

namespace {

using AchievementsManagerTest = ProgressFixture;

// Entries joined by commas with none at either end, so the result fits between list brackets; a
// count of 0 gives an empty text.
std::string freshEntries(int count) {
    std::string out;
    for (int i = 0; i < count; ++i)
        out += std::string(i ? "," : "") + R"({"collected":false,"showcased":false})";
    return out;
}

// The expected file, built from the inside out: 3 tiers of 5 trophy types with 3 star positions
// each, 45 stars in all, then 15 stickers. It is compared as text, so key order and the absence of
// spaces count. As it does not use the serializer, a change in the record's shape or form shows up
// here.
std::string freshRecordText() {
    std::string type = R"({"starPosition":[)";
    // A star position holds a single entry under saveData, not a list, hence a count of 1 and no
    // brackets.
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

    // Tier and type count from 0 but the position from 1, so this is the middle star of the last
    // type in the second tier.
    record().Star(1, 4, 2).collected = true;
    AchievementsManager::Save();
    const std::string saved = fileText("achievements.json");

    engine::HeadlessPlayer second;
    second.engine().setPersistentDataPath(data.path());
    second.createScene("Main").createObject("AchievementsManager").addComponent<AchievementsManager>();
    second.step();
    EXPECT_EQ(fileText("achievements.json"), saved);
    EXPECT_TRUE(record().Star(1, 4, 2).collected);
    // The neighbouring star stays uncollected, so the find came back in its own place.
    EXPECT_FALSE(record().Star(1, 4, 1).collected);
}

TEST_F(AchievementsManagerTest, UnlockFlagsAreCorrectedAtStartButOnlyWrittenByTheNextSave) {
    record() = AchievementSaveDataClass();
    // Completes the first tier without touching the flags: silver should now be unlocked but is
    // stored as false, and gold is stored as true, so both are wrong in the file.
    collectTier(0);
    record().goldTierUnlocked = true;  // silver is not complete, so this is wrong too
    data.write("achievements.json", engine::toJsonText(record(), false));
    // Cleared after writing, so that what is found after the start comes from the file.
    record() = AchievementSaveDataClass();

    startManager();
    EXPECT_TRUE(record().silverTierUnlocked);
    EXPECT_FALSE(record().goldTierUnlocked);
    // The file still holds both wrong flags: starting corrects them in memory only.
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

    // Takes away one star at a time, from the first, middle and last type and at each position,
    // and puts it back so that exactly one is missing in each pass. The tier below must not be
    // affected.
    for (const auto& [type, position] : {std::pair{0, 1}, {2, 2}, {4, 3}}) {
        record().Star(1, type, position).collected = false;
        EXPECT_FALSE(AchievementsManager::VerifyTrophyTierUnlocked(1)) << type << " #" << position;
        EXPECT_TRUE(AchievementsManager::VerifyTrophyTierUnlocked(0));
        record().Star(1, type, position).collected = true;
    }
}

// What another version might write, or a hand edit: every list is fitted to the record's size and
// a tier out of range becomes bronze, so the finds in the file stay found.
TEST_F(AchievementsManagerTest, AFileOfAnotherShapeIsFittedAndKeepsItsFinds) {
    record() = AchievementSaveDataClass();
    collectTier(0);
    record().Star(1, 2, 3).collected = true;
    // The last sticker, 14, has to stay uncollected, because lastSticker below looks for its text
    // at the end of the record.
    for (int sticker : {0, 3, 6, 9, 12}) record().stickersCollectedSaveData[sticker].collected = true;
    const std::string collected = engine::toJsonText(record(), false);
    // Changes only the first match in a fresh copy of the text. The text looked for must occur, or
    // replace() throws; the fourth star position therefore lands in the first type of the first
    // tier, as its field path says.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = collected;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    const std::string lastSticker = R"({"collected":false,"showcased":false}]})";
    // One altered file. field is the path the log must name; copyKept tells whether the original
    // is set aside, which happens when fitting drops or changes something stored, and not when a
    // short list is merely filled up.
    const struct {
        const char* what;
        std::string text;
        const char* field;
        bool copyKept;
    } cases[] = {
        {"a tier beyond gold", replaced(R"("currentTrophyTier":0)", R"("currentTrophyTier":7)"), "currentTrophyTier",
         true},
        {"two stickers short", replaced("," + lastSticker, "]}"), "stickersCollectedSaveData", false},
        {"a sixteenth sticker", replaced(lastSticker, R"({"collected":false,"showcased":false},{"collected":true}]})"),
         "stickersCollectedSaveData", true},
        {"a fourth star position",
         replaced(R"("showcased":false}}]})", R"("showcased":false}},{"saveData":{"collected":false}}]})"),
         "trophyTier[0].trophyType[0].starPosition", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Copies kept in earlier cases would spoil the count checked below.
        for (const std::string& kept : engine::KeptCopies::of(data.file("achievements.json")))
            std::filesystem::remove(kept);
        // An engine for each case, so that the log holds only this case's messages.
        engine::HeadlessPlayer run;
        run.engine().setPersistentDataPath(data.path());
        data.write("achievements.json", c.text);
        run.createScene("Main").createObject("AchievementsManager").addComponent<AchievementsManager>();
        run.step();
        ASSERT_TRUE(record().HasExpectedShape());
        EXPECT_EQ(record().currentTrophyTier, 0);
        EXPECT_TRUE(AchievementsManager::VerifyTrophyTierUnlocked(0));
        EXPECT_TRUE(record().Star(1, 2, 3).collected);
        EXPECT_EQ(record().stickersCollectedSaveData[12].collected, true);
        EXPECT_TRUE(run.engine().log().contains(std::string("achievements.json read in part (the rest keeps its defaults): ") + c.field));
        const auto kept = engine::KeptCopies::of(data.file("achievements.json"));
        ASSERT_EQ(kept.size(), c.copyKept ? 1u : 0u);
        if (c.copyKept) {
            EXPECT_EQ(engine::FileAccess::readAll(kept[0]), c.text) << "the file as it was";
        }
    }
}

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
    // The script has to be awake and enabled before hiding its object can disable it.
    player.step();
    record().stickersCollectedSaveData[6].showcased = true;
    // Changing the record in memory does not touch the file yet.
    EXPECT_EQ(fileText("achievements.json"), freshRecordText());
    menu.setActive(false);
    // No step is needed after hiding. A fresh record has no entry showcased, so this pair can only
    // be sticker 6.
    EXPECT_NE(fileText("achievements.json").find(R"({"collected":false,"showcased":true})"),
              std::string::npos);
}

}  // namespace
