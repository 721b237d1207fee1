/*
 * Plays the matching game against a real record file and checks what is shown, heard and written.
 * A record goes to recordPath() through storeRecord() or data.write(), show() brings up the page
 * and loads it, and winAfter() plays to a win at a chosen time. storedRecord() then reads the file
 * back for comparison with the manager and the UI. A record meant to be loaded with the page has
 * to be on disk before show(); one written later stands for a change made by another board.
 */
#include "engine/core/Log.h"
#include "engine/io/FileAccess.h"
#include "engine/io/JsonValue.h"
#include "tests/matchit/MatchItFixture.h"

namespace {

class MatchItRecordTest : public MatchItFixture {
protected:
    // A failed ASSERT here leaves only this helper; the calling test still runs on.
    void storeRecord(const MatchItSaveDataClass& record) { ASSERT_TRUE(record.writeFile(recordPath(), player.engine().log())); }
    // A missing or unreadable record fails the test, yet a default record is returned so that the
    // caller's checks do not touch an empty optional.
    MatchItSaveDataClass storedRecord() {
        auto record = MatchItSaveDataClass::readFile(recordPath(), player.engine().log());
        EXPECT_TRUE(record.has_value());
        return record.value_or(MatchItSaveDataClass());
    }

    // Plays a whole game that ends `seconds` after the stopwatch started.
    void winAfter(double seconds) {
        startGame();
        for (int type = 1; type <= 3; ++type) findPair(type);
        player.setFrameDuration(0.1);
        // For 44.8 seconds the loop stops 44.7 after the time read here, and the extra step adds
        // the last 0.1. The 1e-6 slack keeps rounding in the summed frames from costing one frame
        // too many.
        const double end = player.engine().time().timeSinceLevelLoad() + seconds - 0.1;
        while (player.engine().time().timeSinceLevelLoad() + 1e-6 < end) player.step();
        player.step();
        findPair(4);
    }
};

TEST_F(MatchItRecordTest, AFreshInstallWritesTheDefaultRecordInKeyOrder) {
    show();
    manager->SaveData();
    const std::optional<std::string> text = engine::FileAccess::readAll(recordPath());
    ASSERT_TRUE(text);
    const engine::Json json = engine::Json::parse(*text);
    EXPECT_EQ(json, engine::Json::parse(R"({"bestTimeString":["0:00","",""],"bestTimeFloat":[0,0,0]})"));
    // Parsed values say nothing about layout, so the line break and indent are looked for in the
    // raw text.
    EXPECT_NE(text->find("\n    \"bestTimeFloat\""), std::string::npos) << "pretty-printed";
    EXPECT_EQ(manager->saveDataPath, data.path() + "/matchItSaveData.json");
}

struct WinCase {
    const char* name;
    // Zero means that no record is written before the page is shown.
    float storedBest;
    double played;
    bool newBest;
    const char* heading;
};

class MatchItWinTest : public MatchItRecordTest, public ::testing::WithParamInterface<WinCase> {};

TEST_P(MatchItWinTest, AWinStoresTheTimeOnlyWhenItBeatsTheBest) {
    const WinCase c = GetParam();
    MatchItSaveDataClass stored;
    if (c.storedBest > 0) {
        stored.bestTimeFloat[0] = c.storedBest;
        stored.bestTimeString[0] = Stopwatch::timeText(0, std::trunc(c.storedBest));
        storeRecord(stored);
    }
    const std::optional<std::string> before = engine::FileAccess::readAll(recordPath());
    show();
    winAfter(c.played);

    EXPECT_FALSE(manager->gamePlaying);
    EXPECT_NEAR(manager->currentRoundTimeFloat, c.played, 1e-3);
    // 75.5 seconds gives 1 whole minute and 15 whole seconds; fractions are cut, not rounded.
    const auto played = static_cast<float>(c.played);
    const std::string shown =
        Stopwatch::timeText(std::trunc(played / 60), std::trunc(std::fmod(played, 60.f)));
    EXPECT_EQ(manager->currentRoundTimeString, shown);
    EXPECT_EQ(ui->endRoundTimeText->text, shown);
    EXPECT_EQ(heading(), c.heading);
    EXPECT_EQ(stopwatch->watchString, "0:00") << "read first, then reset";
    EXPECT_TRUE(ui->wonUI->activeSelf());
    EXPECT_FALSE(ui->topBar->activeSelf());
    if (c.newBest) {
        const MatchItSaveDataClass record = storedRecord();
        EXPECT_NEAR(record.bestTimeFloat[0], c.played, 1e-3);
        EXPECT_EQ(record.bestTimeString[0], shown);
        EXPECT_EQ(ui->bestTimeDisplayText->text, shown);
        EXPECT_TRUE(manager->highScoreSound->isPlaying());
        EXPECT_FALSE(manager->gameWonSound->isPlaying());
    } else {
        EXPECT_EQ(engine::FileAccess::readAll(recordPath()), before) << "the file is left alone";
        EXPECT_TRUE(manager->gameWonSound->isPlaying());
        EXPECT_FALSE(manager->highScoreSound->isPlaying());
    }
}

// In SameSecondButFaster both times fall within second 45, so 45.3 beats 45.7 only if the floats
// are compared and not the texts.
INSTANTIATE_TEST_SUITE_P(
    Wins, MatchItWinTest,
    ::testing::Values(WinCase{"Faster", 45.2f, 44.8, true, "New High Score!"},
                      WinCase{"Slower", 45.2f, 45.6, false, "Congratulations!"},
                      WinCase{"SameSecondButFaster", 45.7f, 45.3, true, "New High Score!"},
                      WinCase{"FirstWinOnAFreshRecord", 0, 75.5, true, "New High Score!"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MatchItRecordTest, ANewBestKeepsTheBestsOtherBoardsStoredSinceThisOneLoaded) {
    show();
    // The 4 × 4 and 5 × 5 boards win while this page's record is already loaded.
    MatchItSaveDataClass others;
    others.bestTimeString = {"0:00", "1:10", "2:03"};
    others.bestTimeFloat = {0, 70.5f, 123.25f};
    storeRecord(others);

    winAfter(30);
    // Only slot 0 may change: saving the record as it was loaded would put empty entries back over
    // 1:10 and 2:03.
    const MatchItSaveDataClass record = storedRecord();
    EXPECT_EQ(record.bestTimeString, (std::vector<std::string>{"0:30", "1:10", "2:03"}));
    EXPECT_FLOAT_EQ(record.bestTimeFloat[1], 70.5f);
    EXPECT_FLOAT_EQ(record.bestTimeFloat[2], 123.25f);
    EXPECT_NEAR(record.bestTimeFloat[0], 30, 1e-3);
}

TEST_F(MatchItRecordTest, UnreadableOrShortRecordsStartAfreshWithoutCrashing) {
    data.write("matchItSaveData.json", "{ not json");
    show();
    EXPECT_EQ(manager->matchItSaveData.bestTimeString[0], "0:00");
    EXPECT_TRUE(
        player.engine().log().contains("matchItSaveData.json is not JSON", engine::LogLevel::Warning));

    data.write("matchItSaveData.json", R"({"bestTimeString": ["0:40"], "bestTimeFloat": [40.5]})");
    // The one-entry lists are filled up to three slots, keeping 40.5 in the first.
    manager->LoadData();
    ASSERT_EQ(manager->matchItSaveData.bestTimeFloat.size(), 3u);
    EXPECT_FLOAT_EQ(manager->matchItSaveData.bestTimeFloat[0], 40.5f);
    EXPECT_EQ(manager->matchItSaveData.bestTimeString[2], "");
}

// The other two boards of the book use the later slots of the same record.
TEST(MatchItLevelTest, ABoardReadsAndWritesOnlyItsOwnLevel) {
    // Level 1 is the second slot, hence 1:20 below, and a 4 by 4 board of 16 cards needs 8
    // matches.
    MatchItPage page(4, 4, 1);
    MatchItSaveDataClass stored;
    stored.bestTimeString = {"0:50", "1:20", ""};
    stored.bestTimeFloat = {50.5f, 80.5f, 0};
    engine::Log log;
    ASSERT_TRUE(stored.writeFile(page.recordPath(), log));
    page.show();
    EXPECT_EQ(page.ui->bestTimeWindowText->text, "1:20");
    EXPECT_EQ(page.manager->matchesNeededToWin, 8);
}

}  // namespace
