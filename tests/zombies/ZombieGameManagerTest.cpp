/*
 * Plays zombie runs to their game over and checks how the best time is judged, shown and kept in a
 * JSON file. Lower times are better and 0 stands for no record. The tests plant a file, hide the
 * page and show it or start a run again, so that the planted record is the one in force; GameOver
 * then settles the record, picks the heading and writes the file.
 */
#include "engine/io/FileAccess.h"
#include "tests/zombies/ZombiePageFixture.h"

namespace {

class ZombieGameManagerTest : public ZombiePageFixture {
protected:
    // A run of `seconds` that reaches its game over.
    void finishRunAfter(double seconds) {
        // GameOver is called directly, so the run ends at the chosen time whatever happened in
        // play.
        startRun();
        runSeconds(seconds);
        manager.GameOver();
    }
};

TEST_F(ZombieGameManagerTest, ARunIsANewRecordWhenItIsNoSlowerThanTheOldOneOrThereIsNone) {
    // Against a run of 41.7, a stored 45 is beaten and an equal 41.7 still counts as new, while 30
    // stands. A stored 0 would be unbeatable if taken as a time, so it must count as none.
    const struct {
        const char* stored;
        float expectedRecord;
        const char* heading;
    } cases[] = {{"{\"highScore\":45.0}", 41.7f, "NewHighScore"},
                 {"{\"highScore\":41.7}", 41.7f, "NewHighScore"},
                 {"{\"highScore\":30.0}", 30, "GameOver"},
                 {"{\"highScore\":0.0}", 41.7f, "NewHighScore"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        data.write("pumpkinZombiesSaveData.json", c.stored);
        hidePage();
        startRun();
        // The run's time as its timer last computed it.
        layer.timeValue = 41.7f;
        manager.GameOver();
        EXPECT_FLOAT_EQ(manager.score.highScore, c.expectedRecord);
        EXPECT_FLOAT_EQ(layer.highScore, c.expectedRecord);
        EXPECT_EQ(manager.TransScript->plaintextKey, c.heading);
        EXPECT_TRUE(layer.gameOverWindow->activeSelf());
        // A file that can't be read or parsed becomes -1, which matches no expected record and so
        // fails the check. The comparison is exact: the float must survive being written as text
        // and read back.
        EXPECT_EQ(
            engine::fromJsonText<PumpkinZombiesSaveData>(engine::FileAccess::readAll(file()).value_or(""))
                .value_or(PumpkinZombiesSaveData{-1})
                .highScore,
            c.expectedRecord);
    }
}

TEST_F(ZombieGameManagerTest, TheRecordFileIsOneCompactObjectRewrittenAtEveryGameOver) {
    finishRunAfter(2);
    const float first = manager.score.highScore;
    // The number is formatted by the engine's own writer, so this pins the single member and the
    // lack of spaces, not the count of digits.
    EXPECT_EQ(engine::FileAccess::readAll(file()).value_or(""),
              "{\"highScore\":" + engine::writeJsonValue(first)->dump() + "}");

    // A record of one second can't be beaten by the three-second run below.
    data.write("pumpkinZombiesSaveData.json", "{\"highScore\":1.0}");
    layer.ResetGame();
    hidePage();
    finishRunAfter(3);
    EXPECT_EQ(engine::FileAccess::readAll(file()).value_or(""), "{\"highScore\":1.0}")
        << "written again, unchanged, although the run was slower";
    EXPECT_EQ(manager.TransScript->plaintextKey, "GameOver");
}

TEST_F(ZombieGameManagerTest, ShowingThePageLoadsTheRecordOntoTheBestLabel) {
    data.write("pumpkinZombiesSaveData.json", "{\"highScore\":125.5}");
    showPage();
    EXPECT_EQ(manager.saveDataPath, file());
    EXPECT_FLOAT_EQ(layer.highScore, 125.5f);
    // 125.5 seconds are 2 minutes and 5.5 seconds; the label drops the fraction and does not round
    // up to 2:06.
    EXPECT_EQ(text(layer.highScoreDisplay), "2:05");
    EXPECT_FALSE(engine.log().contains("playing without a best time"));
}

TEST_F(ZombieGameManagerTest, AFileThatIsNotARecordCountsAsNoRecordAndIsReplacedAtTheNextGameOver) {
    // The first two are not JSON at all; the last two are valid JSON but not an object.
    for (const char* damaged : {"", "{\"highScore\":", "[1, 2]", "\"fast\""}) {
        SCOPED_TRACE(damaged);
        data.write("pumpkinZombiesSaveData.json", damaged);
        hidePage();
        showPage();
        EXPECT_EQ(manager.score.highScore, 0);
        EXPECT_EQ(text(layer.highScoreDisplay), "0:00");
    }
    // The log is read after the loop, so one case giving each message is enough.
    EXPECT_TRUE(engine.log().contains("pumpkinZombiesSaveData.json is not JSON"));
    EXPECT_TRUE(engine.log().contains("playing without a best time"));
    hidePage();
    // With the record at 0, even this first short run is a new best.
    finishRunAfter(2);
    EXPECT_EQ(manager.TransScript->plaintextKey, "NewHighScore");
    EXPECT_TRUE(
        engine::fromJsonText<PumpkinZombiesSaveData>(engine::FileAccess::readAll(file()).value_or("")));
}

TEST_F(ZombieGameManagerTest, AMemberOfTheWrongKindOrNoneLeavesNoRecord) {
    // Both are sound objects, but one lacks the member and the other holds text, which is not
    // converted to 41.
    for (const char* stored : {"{}", "{\"highScore\":\"41\"}"}) {
        data.write("pumpkinZombiesSaveData.json", stored);
        hidePage();
        showPage();
        EXPECT_EQ(manager.score.highScore, 0) << stored;
    }
}

TEST_F(ZombieGameManagerTest, NoFileMeansNoRecordAndLoadingWritesNothing) {
    showPage();
    EXPECT_EQ(text(layer.highScoreDisplay), "0:00");
    // A few more frames would bring out a write that came later than the loading itself.
    frames(5);
    EXPECT_FALSE(engine::FileAccess::exists(file()));
    // An explicit save writes the empty record too, as 0.0, which the next load again takes as
    // none.
    manager.Save();
    EXPECT_EQ(engine::FileAccess::readAll(file()).value_or(""), "{\"highScore\":0.0}");
}

}  // namespace
