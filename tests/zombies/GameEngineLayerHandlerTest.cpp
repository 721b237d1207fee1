/*
 * Checks how the zombie page's game layer moves between start menu, run, pause and game over,
 * calling its methods directly where a player would press buttons. The time scale ties the states
 * together: it is 0 in the menu, while paused and after the game over, and 1 during a run, so the
 * timer and the ambience's hand-over stand still with it. Windows, labels and icons are then read
 * back from the objects the fixture wired up.
 */
#include "tests/zombies/ZombiePageFixture.h"

namespace {

using GameEngineLayerHandlerTest = ZombiePageFixture;

TEST_F(GameEngineLayerHandlerTest, ShowingThePageWaitsInTheStartMenuWithTimeStopped) {
    showPage();
    EXPECT_FALSE(menuButton.activeSelf());
    EXPECT_TRUE(layer.gameInitMenu->activeSelf());
    EXPECT_FALSE(layer.gameOverWindow->activeSelf());
    EXPECT_TRUE(timerWindow.activeSelf());
    EXPECT_FALSE(lives.activeSelf());
    EXPECT_EQ(timeScale(), 0);
    EXPECT_EQ(text(layer.timerText), "0:00");
    EXPECT_EQ(text(layer.highScoreDisplay), "0:00") << "no record yet";
    // The labels above are expected as soon as the page is shown, while the points label is read
    // only after a frame has run.
    frames(1);
    EXPECT_EQ(text(layer.pointsDisplay), "0");

    // The choice between timer and hearts is made each time the page is shown, so the changed flag
    // needs a hide and a show to take effect.
    layer.usesTimer = false;
    hidePage();
    EXPECT_TRUE(menuButton.activeSelf());
    showPage();
    EXPECT_TRUE(lives.activeSelf()) << "a game scored by lives shows its hearts";
    EXPECT_FALSE(timerWindow.activeSelf());
}

TEST_F(GameEngineLayerHandlerTest, TheTimerRunsWithTheGameAndStandsStillWhilePaused) {
    startRun();
    EXPECT_EQ(timeScale(), 1);
    EXPECT_FALSE(layer.gameInitMenu->activeSelf());
    EXPECT_TRUE(layer.isPlaying);
    EXPECT_EQ(layer.lives, 3);
    runSeconds(65.4);
    EXPECT_EQ(text(layer.timerText), "1:05");
    // The clock adds up whole frames, hence the tolerance; the text drops the fraction, so 65.4
    // seconds read 1:05.
    EXPECT_NEAR(layer.timeValue, 65.4, 0.05);

    layer.Pause();
    EXPECT_TRUE(GameEngineLayerHandler::isPaused);
    EXPECT_TRUE(layer.pauseWindow->activeSelf());
    EXPECT_EQ(timeScale(), 0);
    const float atPause = layer.timeValue;
    runSeconds(30);
    // Exact equality is meant here: with the time scale at 0 the thirty seconds add nothing at
    // all.
    EXPECT_EQ(layer.timeValue, atPause);
    EXPECT_EQ(text(layer.timerText), "1:05");

    layer.Unpause();
    EXPECT_FALSE(GameEngineLayerHandler::isPaused);
    EXPECT_FALSE(layer.pauseWindow->activeSelf());
    runSeconds(1);
    EXPECT_NEAR(layer.timeValue, atPause + 1, 0.05) << "resumes from where it stood";
}

TEST_F(GameEngineLayerHandlerTest, TheCounterShowsTheGoalOnlyWhileARunScores) {
    startRun();
    layer.points = 7;
    layer.UpdatePoints();
    EXPECT_EQ(text(layer.pointsDisplay), "7/25");
    layer.GameOver();
    EXPECT_EQ(text(layer.pointsDisplay), "0");
    EXPECT_EQ(layer.points, 0);
    // GameOver has already cleared the points, so a new value is set to show that ResetGame clears
    // them by itself.
    layer.points = 3;
    layer.ResetGame();
    EXPECT_EQ(text(layer.pointsDisplay), "0");
    EXPECT_EQ(layer.points, 0);
}

TEST_F(GameEngineLayerHandlerTest, LivesShowAsManyIconsAsAreLeftAndIgnoreImpossibleCounts) {
    showPage();
    const struct {
        int lives;
        bool one, two, three;
    } cases[] = {{3, true, true, true},    {2, true, true, false},    {1, true, false, false},
                 {0, false, false, false}, {-1, false, false, false}, {5, false, false, false}};
    // The rows share one layer and their order matters: -1 and 5 come after 0, when all icons are
    // off, and must not switch any on. A count of 5 is not cut down to three hearts.
    for (const auto& c : cases) {
        layer.lives = c.lives;
        layer.UpdateLives();
        EXPECT_EQ(layer.life1->activeSelf(), c.one) << c.lives;
        EXPECT_EQ(layer.life2->activeSelf(), c.two) << c.lives;
        EXPECT_EQ(layer.life3->activeSelf(), c.three) << c.lives;
    }
}

TEST_F(GameEngineLayerHandlerTest, GameOverCopiesTheRunAndThePreviousBestThenResetShowsTheNewBest) {
    layer.highScore = 45;
    startRun();
    EXPECT_EQ(text(layer.highScoreDisplay), "0:00") << "the manager put the (missing) record on the label";
    // Showing the page loaded the empty record over the 45 set earlier, so it is set again and
    // written to the label as 0:45 before the run ends.
    layer.highScore = 45;
    layer.TransformHighScore();
    runSeconds(41.7);
    // The field holds about 41.7 before GameOver is called, so the 0:45 expected in the window has
    // to be the earlier best and not the field's current value.
    layer.highScore = layer.timeValue;  // the manager's new record
    layer.GameOver();
    EXPECT_TRUE(layer.gameOverWindow->activeSelf());
    EXPECT_EQ(text(layer.gameOverScoreValue), "0:41");
    EXPECT_EQ(text(layer.gameOverBestValue), "0:45") << "the best as it stood before the run";
    EXPECT_EQ(timeScale(), 0);
    const std::string frozen = text(layer.timerText);
    runSeconds(5);
    EXPECT_EQ(text(layer.timerText), frozen);

    layer.ResetGame();
    EXPECT_FALSE(layer.gameOverWindow->activeSelf());
    EXPECT_TRUE(layer.gameInitMenu->activeSelf());
    EXPECT_FALSE(layer.isPlaying);
    EXPECT_EQ(text(layer.highScoreDisplay), "0:41");
    EXPECT_EQ(timeScale(), 0) << "the start menu waits with time stopped";

    layer.BeginGame();
    frames(1);
    EXPECT_EQ(text(layer.timerText), "0:00") << "a new run's clock starts from zero";
}

TEST_F(GameEngineLayerHandlerTest, BestScoresShowAsTimeOrAsAPlainNumber) {
    showPage();
    layer.highScore = 12.5f;
    layer.TransformHighScore();
    EXPECT_EQ(text(layer.highScoreDisplay), "0:12");
    // UpdateHighScore writes the bare number even while time is the score; TransformHighScore
    // follows timeIsScore.
    layer.UpdateHighScore();
    EXPECT_EQ(text(layer.highScoreDisplay), "12.5");
    layer.timeIsScore = false;
    layer.TransformHighScore();
    EXPECT_EQ(text(layer.highScoreDisplay), "12.5");
}

TEST_F(GameEngineLayerHandlerTest, ComingBackToThePageAfterLeavingARunWaitsAgain) {
    startRun();
    layer.points = 12;
    layer.UpdatePoints();
    layer.Pause();
    hidePage();
    EXPECT_FALSE(layer.pauseWindow->activeSelf());
    EXPECT_FALSE(layer.isPlaying);
    engine.time().setTimeScale(1);  // a newly found page starts with time running
    showPage();
    EXPECT_EQ(timeScale(), 0);
    EXPECT_TRUE(layer.gameInitMenu->activeSelf());
    EXPECT_EQ(layer.points, 0) << "the unfinished run's hits do not count towards the next";
    EXPECT_EQ(text(layer.pointsDisplay), "0");

    // Leaving the game-over window stops time as well.
    layer.BeginGame();
    layer.GameOver();
    // GameOver has already stopped time, so it is set running again; otherwise the check after
    // hiding would pass without hidePage doing anything.
    engine.time().setTimeScale(1);
    hidePage();
    EXPECT_EQ(timeScale(), 0);
}

TEST_F(GameEngineLayerHandlerTest, TheOpeningAmbiencePlaysItsFullLengthThenTheSecondClip) {
    startRun();
    engine::AudioSource& ambience = *layer.ambientSounds;
    EXPECT_EQ(ambience.clip, layer.gameAmbience[0]);
    EXPECT_TRUE(ambience.isPlaying());
    runSeconds(1);
    layer.Pause();
    EXPECT_FALSE(ambience.isPlaying());
    runSeconds(5);
    layer.Unpause();
    EXPECT_TRUE(ambience.isPlaying());
    EXPECT_EQ(ambience.clip, layer.gameAmbience[0]) << "the pause lengthens the opening";
    // The opening clip lasts 2 seconds of game time. One second before the pause plus 0.9 makes
    // 1.9, still the opening; another 0.2 makes 2.1 and the second clip has taken over.
    runSeconds(0.9);
    EXPECT_EQ(ambience.clip, layer.gameAmbience[0]);
    runSeconds(0.2);
    EXPECT_EQ(ambience.clip, layer.gameAmbience[1]);
    EXPECT_TRUE(ambience.isPlaying());

    // After the game over the player stops handing on, but what plays goes on sounding.
    layer.GameOver();
    EXPECT_TRUE(ambience.isPlaying());
}

TEST_F(GameEngineLayerHandlerTest, TheGameOverStopsTheAmbienceHandOver) {
    startRun();
    runSeconds(1);
    layer.GameOver();
    layer.ResetGame();
    // ResetGame leaves time stopped, which alone would hold back the hand-over. With time running,
    // 1 + 3 seconds pass the opening's 2, so an unchanged clip shows that the hand-over was really
    // cancelled.
    engine.time().setTimeScale(1);
    runSeconds(3);
    EXPECT_EQ(layer.ambientSounds->clip, layer.gameAmbience[0]);
}

}  // namespace
