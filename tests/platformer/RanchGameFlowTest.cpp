/*
 * Follows a platformer run from the page being shown, through start, scoring and game over or
 * leaving, and checks the windows, labels, positions and the record in ranchSaveData.json. Showing
 * the page reads the file and stops the clock at once, but the reset follows a frame later. Tests
 * that look in between therefore call page.setActive(true) themselves, while the others use
 * showPage() and then startRun(). A file meant to be read has to be written before the page is
 * shown, and hiding the page writes it again.
 */
#include <array>

#include "tests/platformer/PlatformerFixture.h"

namespace platformer_test {
namespace {

using RanchGameFlowTest = PlatformerFixture;

TEST_F(RanchGameFlowTest, ShowingThePageStopsTimeShowsTheStartWindowAndResetsOneFrameLater) {
    // Both windows start the wrong way round, so the checks below cannot pass on the scene's
    // initial state.
    controller.gameStartWindow->setActive(false);
    controller.gameOverWindow->setActive(true);
    page.setActive(true);
    EXPECT_EQ(clock().timeScale(), 0);
    EXPECT_FALSE(hamburger.activeSelf());
    // The first frame drawn already shows the windows of the reset, which itself waits a frame.
    EXPECT_TRUE(controller.gameStartWindow->activeSelf());
    EXPECT_FALSE(controller.gameOverWindow->activeSelf());
    // A marker: the reset clears this flag, so finding it false after the step proves that the
    // reset ran in that frame and not earlier.
    darioScript->canAirJump = true;
    steps();
    EXPECT_FALSE(darioScript->canAirJump) << "the reset came a frame later";
    EXPECT_TRUE(controller.gameStartWindow->activeSelf());
    EXPECT_FALSE(controller.gamePauseWindow->activeSelf());
    EXPECT_FALSE(controller.gameOverWindow->activeSelf());
    EXPECT_FALSE(controller.isPlaying);
    // Positions are offset by the origin of the scene; platform 0, for one, rests at (-3, 3, 5)
    // from it.
    EXPECT_EQ(darioPosition(), kOrigin + kDarioStart);
    EXPECT_EQ(platform(0).transform().position(), kOrigin + Vec3(-3, 3, 5));
    EXPECT_EQ(platform(0).transform().localScale().x, platformScript(0).maxWidth);
    EXPECT_EQ(bottle->transform().position(), kOrigin + kBottleEntry);
    EXPECT_EQ(labelAt("Hud/Score").text, "0");
    EXPECT_EQ(labelAt("Hud/Best").text, "0");
}

TEST_F(RanchGameFlowTest, HeightBoundsAreShiftedByTheOriginOnce) {
    showPage();
    hidePage();
    // The second showing is the point: a shift made on each showing would give -4 + 2 * kOrigin.z
    // for the lowest height. The test can tell the two apart only while kOrigin.z is not 0.
    showPage();
    EXPECT_FLOAT_EQ(controller.ranchMinHeight, -4 + kOrigin.z);
    EXPECT_FLOAT_EQ(controller.ranchMaxHeight, 4 + kOrigin.z);
    EXPECT_FLOAT_EQ(controller.platformMinHeight, -9 + kOrigin.z);
    EXPECT_FLOAT_EQ(controller.platformMaxHeight, 6.5f + kOrigin.z);
    EXPECT_FLOAT_EQ(platformScript(1).minHeight, -5 + kOrigin.z);
    EXPECT_FLOAT_EQ(platformScript(1).maxHeight, 5 + kOrigin.z);
    EXPECT_EQ(controller.darioStartingPosition, kOrigin + kDarioStart);
}

// One way for a run to end. The bottles caught are also the expected score. bestLine is what the
// game over window shows as best, bestLabel what the HUD shows, and the two differ when the record
// is beaten.
struct RunEnding {
    const char* name;
    const char* storedFile;  // nullptr: no file
    int bottles;
    const char* heading;
    const char* bestLine;
    const char* bestLabel;
    const char* savedFile;
};

TEST_F(RanchGameFlowTest, GameOverHeadingBestLinesAndTheFile) {
    // With 2 stored and 3 caught, the window still shows the old best, 2, beside the new score,
    // while the HUD and the file already hold 3. Equalling the best, 2 against 2, is no new high
    // score, and neither is 0 without a file. An unreadable file counts as 0, so a single bottle
    // beats it.
    const std::array<RunEnding, 4> endings{{
        {"first run, nothing caught", nullptr, 0, "Game Over", "0", "0", R"({"score":0})"},
        {"three against a best of two", R"({"score":2})", 3, "New High Score!", "2", "3", R"({"score":3})"},
        {"two against a best of two", R"({"score":2})", 2, "Game Over", "2", "2", R"({"score":2})"},
        {"a broken file counts as none", "{score: lots", 1, "New High Score!", "0", "1", R"({"score":1})"},
    }};
    for (const RunEnding& ending : endings) {
        SCOPED_TRACE(ending.name);
        // The pass before left its own record, so the file is replaced or removed before the page
        // reads it.
        if (ending.storedFile)
            data.write("ranchSaveData.json", ending.storedFile);
        else
            engine::FileAccess::remove(data.file("ranchSaveData.json"));
        showPage();
        startRun();
        for (int i = 0; i < ending.bottles; ++i) controller.AddScore();
        controller.GameOver();
        steps();
        EXPECT_EQ(clock().timeScale(), 0);
        EXPECT_TRUE(controller.gameOverWindow->activeSelf());
        EXPECT_EQ(labelAt("GameOverWindow/Heading").text, ending.heading);
        EXPECT_EQ(labelAt("GameOverWindow/ScoreValue").text, std::to_string(ending.bottles));
        EXPECT_EQ(labelAt("GameOverWindow/BestValue").text, ending.bestLine);
        EXPECT_EQ(labelAt("Hud/Best").text, ending.bestLabel);
        EXPECT_EQ(savedText(), ending.savedFile);
        // Hidden so that the next pass shows the page anew and reads its own file.
        hidePage();
    }
}

TEST_F(RanchGameFlowTest, LeavingThePageRewritesTheFileAndGivesTheMenuButtonBack) {
    // Stored with line breaks, so that the compact text found later can only come from a rewrite.
    data.write("ranchSaveData.json", "{\n    \"score\": 4\n}");
    showPage();
    hidePage();
    EXPECT_EQ(savedText(), R"({"score":4})") << "rewritten even without a run";
    EXPECT_TRUE(hamburger.activeSelf());

    showPage();
    startRun();
    for (int i = 0; i < 6; ++i) controller.AddScore();
    steps(3);
    // GameOver() is not called; hiding the page alone has to bring the 6 into the file, over the 4
    // stored there.
    hidePage();
    EXPECT_EQ(savedText(), R"({"score":6})") << "a run cut short still keeps its score";
    showPage();
    EXPECT_EQ(controller.highScore, 6);
    EXPECT_EQ(labelAt("Hud/Best").text, "6");
    EXPECT_EQ(labelAt("Hud/Score").text, "0");
}

TEST_F(RanchGameFlowTest, AnEarlierVisitsScoreDoesNotComeBackAfterTheRecordWasReset) {
    showPage();
    startRun();
    for (int i = 0; i < 5; ++i) controller.AddScore();
    hidePage();
    // The controller object lives on between visits, so its old score of 5 must give way to the 0
    // in the file.
    data.write("ranchSaveData.json", R"({"score":0})");  // the parents deleted the data meanwhile
    showPage();
    EXPECT_EQ(labelAt("Hud/Best").text, "0");
    hidePage();
    // Had the 5 been kept, hiding the page would have written it back over the deleted record.
    EXPECT_EQ(savedText(), R"({"score":0})");
}

TEST_F(RanchGameFlowTest, TheFirstFrameOfAReturnShowsTheRecordAsRead) {
    data.write("ranchSaveData.json", R"({"score":7})");
    showPage();
    startRun();
    for (int i = 0; i < 3; ++i) controller.AddScore();
    hidePage();
    data.write("ranchSaveData.json", R"({"score":0})");  // the parents deleted the data meanwhile
    // No frame runs after this, so the labels show what showing the page set by itself: neither
    // the 7 read earlier nor the 3 scored then.
    page.setActive(true);
    EXPECT_EQ(labelAt("Hud/Best").text, "0") << "before the reset a frame later";
    EXPECT_EQ(labelAt("Hud/Score").text, "0");
}

TEST_F(RanchGameFlowTest, RestartPutsEverythingBackAndStopsPendingLaunches) {
    showPage();
    startRun();
    steps(40);
    controller.AddScore();
    // Called in the middle of a run, with time running and a score of 1 not yet saved by a game
    // over.
    controller.ResetGame();
    const Vec3 bottleAtReset = bottle->transform().position();
    // Long enough for a launch still waiting to go off and move the bottle or a platform.
    steps(200);
    EXPECT_TRUE(controller.gameStartWindow->activeSelf());
    EXPECT_FALSE(controller.isPlaying);
    EXPECT_EQ(controller.score, 0);
    // The score goes back to 0 but still counts towards the best, which rises from 0 to 1.
    EXPECT_EQ(labelAt("Hud/Best").text, "1");
    EXPECT_EQ(bottle->transform().position(), bottleAtReset) << "no launch survives the reset";
    for (std::size_t i = 0; i < controller.platforms.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(platformScript(static_cast<int>(i)).isMoving);
        EXPECT_EQ(controller.platformScripts[i]->platformRB->velocity(), Vec3{});
    }
    for (const auto& tile : controller.bGTiles) EXPECT_EQ(tile->velocity(), Vec3{});
}

TEST_F(RanchGameFlowTest, TheFirstPlatformLeavesFromUnderTheHeroWithTheBackground) {
    showPage();
    startRun();
    const Vec3 restingAt = platform(0).transform().position();
    steps(5);
    // Platforms travel towards lower x at the launch speed and keep their height; the background
    // tiles go the same way at a speed of their own.
    EXPECT_FLOAT_EQ(platform(0).getComponent<engine::Rigidbody>()->velocity().x, -controller.launchSpeed);
    EXPECT_LT(platform(0).transform().position().x, restingAt.x);
    EXPECT_FLOAT_EQ(platform(0).transform().position().z, restingAt.z);
    for (const auto& tile : controller.bGTiles)
        EXPECT_FLOAT_EQ(tile->velocity().x, -controller.bGScrollSpeed);
}

TEST_F(RanchGameFlowTest, FourPlatformsEnterAtZeroZeroOneAndTwoSeconds) {
    showPage();
    // The hero is not steered here, so a fall must not end the run before the last platform has
    // entered.
    deathPlane->getComponent<RanchDeathPlaneScript>()->shouldKill = false;
    const std::vector<double> entered = entryTimesAfterStart();
    // The first two enter together and the others one second apart: platform i at i - 1 seconds,
    // so platform 3 at 2.
    const std::array<double, 4> expected{0, 0, 1, 2};
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(entered[i], expected[i], 0.021) << "platform " << i;
}

// The same game with a fifth platform; the count has to reach the fixture's constructor, so an
// alias will not do.
class FivePlatformGameTest : public PlatformerFixture {
protected:
    FivePlatformGameTest() : PlatformerFixture(5) {}
};

TEST_F(FivePlatformGameTest, FivePlatformsEnterAtZeroZeroOneTwoAndThreeSeconds) {
    showPage();
    deathPlane->getComponent<RanchDeathPlaneScript>()->shouldKill = false;
    const std::vector<double> entered = entryTimesAfterStart();
    // One more platform lengthens the sequence and leaves the spacing alone: platform 4 follows at
    // 3 seconds.
    const std::array<double, 5> expected{0, 0, 1, 2, 3};
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(entered[i], expected[i], 0.021) << "platform " << i;
}

TEST_F(RanchGameFlowTest, APausedRunStandsStill) {
    showPage();
    startRun();
    // Gets the run moving first, as standing still would prove nothing about a run that had not
    // begun.
    steps(30);
    clock().setTimeScale(0);
    const Vec3 platformAt = platform(0).transform().position();
    const Vec3 darioAt = darioPosition();
    // Frames go on while the time scale is 0, and the exact comparisons allow no drift at all.
    steps(100);
    EXPECT_EQ(platform(0).transform().position(), platformAt);
    EXPECT_EQ(darioPosition(), darioAt);
}

}  // namespace
}  // namespace platformer_test
