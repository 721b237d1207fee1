/*
 * Plays the party-favour game from start menu to game over in a headless player and checks the
 * windows, hearts, scores, sounds, save file and time scale that the controller leaves behind. A
 * test that needs a record writes the save file first, then shows the page and drives the
 * controller directly or through launched and tapped favours. Much depends on the time scale: the
 * start menu, pause and game over hold it at 0, so waits counted in game time end there while
 * frames still pass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Tags.h"
#include "tests/partypopper/PartyPopperFixture.h"

namespace {

class GameManagePieTest : public PartyPopperFixture {
protected:
    // The translation key is read rather than the label's text, so the checks do not depend on the
    // active language.
    std::string bannerKey() const { return manager->readyGoText->plaintextKey; }
    std::string headingKey() const { return manager->gameOverText->plaintextKey; }
    // Call this before the page is shown, since the record is read at that moment.
    void storeBest(int best) const {
        data.write(kSaveFile, "{\"highScore\":" + std::to_string(best) + "}");
    }
    // Plays from Play to the moment the favours start flying.
    void startGameAndWaitForFavours() {
        startGame();
        // Launching begins when the two-second banner ends, so the emitter is playing once this
        // returns.
        runGameSeconds(2);
    }
    bool anyFavourFlying() const {
        for (const std::string_view tag : {engine::Tags::pie, engine::Tags::life, engine::Tags::barnaby})
            if (!tagged(tag).empty()) return true;
        return false;
    }
    // Ends the game by an untapped favour, as a child would lose the last life.
    void loseLastLife() {
        // With one life left, the first favour missed ends the game. Game over sets the time scale
        // to 0, which cuts the 1.35-second wait short.
        manager->lives = 1;
        manager->UpdateLives();
        launchFavour(0);
        runGameSeconds(1.35);
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(manager->gameOverWindow->activeSelf());
    }
};

TEST_F(GameManagePieTest, ShowingThePageOpensTheStartMenuWithTimeStopped) {
    storeBest(7);
    showPage();
    EXPECT_TRUE(manager->gameInitMenu->activeSelf());
    EXPECT_FALSE(manager->gameOverWindow->activeSelf());
    EXPECT_FALSE(manager->pauseWindow->activeSelf());
    EXPECT_FALSE(hamburger.activeSelf());
    EXPECT_EQ(manager->score.highScore, 7);
    EXPECT_EQ(engine.time().timeScale(), 0);
    EXPECT_EQ(manager->saveDataPath, data.file("pieSaveData.json"));

    // Frames still pass at time scale 0, so a launch driven by frames instead of game time would
    // show up here.
    frames(70);
    EXPECT_FALSE(anyFavourFlying());
    hidePage();
    EXPECT_TRUE(hamburger.activeSelf());
    EXPECT_EQ(engine.time().timeScale(), 0);
}

TEST_F(GameManagePieTest, LoadsTheBestScoreOrStartsFromNothing) {
    struct Case {
        const char* fileText;  // nullptr: no file
        int best;
    };
    for (const Case c : {Case{nullptr, 0}, Case{"{\"highScore\":42}", 42}, Case{"not a record", 0},
                         Case{"{\"highScore\":\"lots\"}", 0}, Case{"{}", 0}}) {
        SCOPED_TRACE(c.fileText ? c.fileText : "no file");
        // Clears the previous case's record, so that a case without a file really has none
        // wherever it stands in the list.
        std::filesystem::remove(data.file(kSaveFile));
        if (c.fileText) data.write(kSaveFile, c.fileText);
        showPage();
        EXPECT_EQ(manager->score.highScore, c.best);
        // The record is read as the page opens, so the page must be hidden before the next round
        // can open it again.
        hidePage();
    }
    // The last case left {} on disk and 0 in memory; a save would have turned the text into
    // {"highScore":0}.
    EXPECT_EQ(fileText(), "{}");  // loading never writes
}

TEST_F(GameManagePieTest, PlayShowsGetReadyThenGoThenLaunches) {
    startGame();
    EXPECT_FALSE(manager->gameInitMenu->activeSelf());
    EXPECT_EQ(engine.time().timeScale(), 1);
    EXPECT_TRUE(manager->isPlaying);
    EXPECT_EQ(manager->lives, 3);
    EXPECT_TRUE(heartShown(0) && heartShown(1) && heartShown(2));
    EXPECT_EQ(bannerKey(), "GetReady");
    runGameSeconds(1);
    EXPECT_EQ(bannerKey(), "Go");
    // A restart during the banner starts the two seconds over.
    manager->ResetGame();
    EXPECT_EQ(bannerKey(), "GetReady");
    // This wait ends 2.95 seconds after Play but 1.95 after the restart. Were the first countdown
    // still running, it would have started the launchers 1 second into the wait.
    runGameSeconds(1.95);
    EXPECT_FALSE(emitter->isPlaying);
    EXPECT_FALSE(anyFavourFlying());
    runGameSeconds(0.1);
    EXPECT_EQ(bannerKey(), "Empty");
    EXPECT_TRUE(emitter->isPlaying);
    // The first frame takes an animator into its launch state, the second reaches the event that
    // makes the favour.
    frames(2);
    EXPECT_TRUE(anyFavourFlying());
}

TEST_F(GameManagePieTest, HeartsFollowTheLives) {
    showPage();
    struct Case {
        int lives;
        bool hearts[3];
    };
    // The order matters: a count of 4 leaves the hearts as the case before set them, so it is
    // expected to look like 1.
    for (const Case c : {Case{3, {true, true, true}}, Case{2, {true, true, false}},
                         Case{1, {true, false, false}}, Case{4, {true, false, false}}}) {
        SCOPED_TRACE(c.lives);
        manager->lives = c.lives;
        manager->UpdateLives();
        for (int i = 0; i < 3; ++i) EXPECT_EQ(heartShown(i), c.hearts[i]);
    }
    EXPECT_FALSE(manager->gameOverWindow->activeSelf());
    manager->lives = 0;
    manager->UpdateLives();
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(heartShown(i));
    EXPECT_TRUE(manager->gameOverWindow->activeSelf());
}

TEST_F(GameManagePieTest, GameOverKeepsTheBestScoreAndTellsWhetherItIsNew) {
    startGameAndWaitForFavours();
    engine::SceneObject& tapped = launchFavour(4);
    tap(tapped);  // five points and a hit burst
    // Overwrites what the tap scored, so the final score is known exactly.
    manager->points = 12;
    loseLastLife();

    EXPECT_EQ(engine.time().timeScale(), 0);
    // There was no save file, so the best was 0 and 12 beats it.
    EXPECT_EQ(headingKey(), "NewHighScore");
    EXPECT_TRUE(sound(&GameManagePie::highScoreSound).isPlaying());
    EXPECT_FALSE(sound(&GameManagePie::gameOverSound).isPlaying());
    EXPECT_EQ(fileText(), "{\"highScore\":12}");
    EXPECT_EQ(manager->gameOverScoreValue->text, "12");
    EXPECT_EQ(manager->gameOverBestValue->text, "12");
    EXPECT_EQ(manager->highScoreDisplay->text, "12");
    EXPECT_FALSE(heartShown(0));
    EXPECT_FALSE(manager->pauseWindow->activeSelf());
    EXPECT_FALSE(emitter->isPlaying);
    for (const engine::Animator* animator : animators) EXPECT_FALSE(animator->enabled());
    EXPECT_TRUE(tagged(engine::Tags::pie).empty());
    // Only the burst of the last pop is left; the earlier hit burst went with the field.
    EXPECT_EQ(burstNames(), std::vector<std::string>{"Missed"});
    // Game over clears the emitter's isPlaying but leaves the manager's own flag set.
    EXPECT_TRUE(manager->isPlaying);

    // The window's restart button: a second game with the same points is no new best.
    sound(&GameManagePie::highScoreSound).stop();
    manager->ResetGame();
    EXPECT_FALSE(manager->gameOverWindow->activeSelf());
    EXPECT_EQ(manager->points, 0);
    EXPECT_TRUE(heartShown(2));
    runGameSeconds(2);
    // Equal to the best, not above it: a score has to exceed 12 to count as new.
    manager->points = 12;
    loseLastLife();
    EXPECT_EQ(headingKey(), "GameOver");
    EXPECT_TRUE(sound(&GameManagePie::gameOverSound).isPlaying());
    EXPECT_FALSE(sound(&GameManagePie::highScoreSound).isPlaying());
    EXPECT_EQ(fileText(), "{\"highScore\":12}");
}

TEST_F(GameManagePieTest, RestartingFromPauseRaisesTheBestInMemoryOnly) {
    storeBest(20);
    startGameAndWaitForFavours();
    manager->points = 30;
    manager->Pause();
    EXPECT_EQ(engine.time().timeScale(), 0);
    EXPECT_TRUE(manager->isPaused);
    EXPECT_TRUE(manager->pauseWindow->activeSelf());

    manager->ResetGame();
    // The restart takes the 30 points of the abandoned game as the best, yet the file keeps 20
    // until a game over saves.
    EXPECT_EQ(manager->highScoreDisplay->text, "30");
    EXPECT_EQ(manager->pointsDisplay->text, "0");
    EXPECT_FALSE(manager->pauseWindow->activeSelf());
    EXPECT_EQ(fileText(), "{\"highScore\":20}");

    runGameSeconds(2);
    loseLastLife();
    // The second game ends below the 30 held in memory, so it is no new best, but game over saves
    // the best all the same.
    EXPECT_EQ(headingKey(), "GameOver");
    EXPECT_EQ(fileText(), "{\"highScore\":30}");
}

TEST_F(GameManagePieTest, PausingFreezesTheFavoursAndResumingFiresALaunch) {
    startGameAndWaitForFavours();
    runGameSeconds(0.3);
    ASSERT_TRUE(anyFavourFlying());
    struct Seen {
        // The reference tests false once its object is destroyed, so a favour lost during the
        // pause is noticed before its position is read.
        engine::Ref<engine::SceneObject> favour;
        engine::Vec3 position;
    };
    std::vector<Seen> seen;
    for (const std::string_view tag : {engine::Tags::pie, engine::Tags::life, engine::Tags::barnaby})
        for (engine::SceneObject* favour : tagged(tag))
            seen.push_back({favour, favour->transform().position()});

    manager->Pause();
    // runGameSeconds would return at once while time is stopped, so the player itself is run for
    // these seconds.
    player.runSeconds(3);
    for (const Seen& s : seen) {
        ASSERT_TRUE(s.favour);
        EXPECT_EQ(s.favour->transform().position(), s.position);
    }
    EXPECT_EQ(manager->lives, 3);

    // Triggers left from before the pause are dropped, so whatever is set further down comes from
    // Resume.
    for (engine::Animator* animator : animators) {
        animator->resetTrigger(PieEmitter::kLaunchTrigger);
        animator->resetTrigger(PieEmitter::kExtraLaunchTrigger);
    }
    manager->Resume();
    EXPECT_EQ(engine.time().timeScale(), 1);
    EXPECT_FALSE(manager->isPaused);
    EXPECT_FALSE(manager->pauseWindow->activeSelf());
    // No frame runs after Resume, so the animators have not consumed the triggers yet. A single
    // choice sets one or two normal launches; extra launches are not counted here.
    int launches = 0;
    for (int i = 0; i < kLauncherCount; ++i) launches += fired(i, PieEmitter::kLaunchTrigger);
    EXPECT_GE(launches, 1);
    EXPECT_LE(launches, 2);
}

TEST_F(GameManagePieTest, HidingThePageMidGameStopsTheLaunchersAndClearsItsField) {
    startGameAndWaitForFavours();
    runGameSeconds(0.3);
    launchFavour(1);
    tap(launchFavour(0));
    ASSERT_FALSE(burstNames().empty());
    manager->Pause();
    hidePage();
    // Lets pending destruction finish, because anyFavourFlying does not skip objects waiting to be
    // destroyed as burstNames does.
    frames(1);
    EXPECT_TRUE(hamburger.activeSelf());
    EXPECT_FALSE(emitter->isPlaying);
    EXPECT_TRUE(burstNames().empty());
    EXPECT_FALSE(anyFavourFlying());
    EXPECT_TRUE(manager->pauseWindow->activeSelf());  // a game was under way
    EXPECT_EQ(engine.time().timeScale(), 0);

    // Time running on another page costs this game nothing.
    engine.time().setTimeScale(1);
    player.runSeconds(2);
    EXPECT_EQ(manager->lives, 3);
    showPage();
    EXPECT_TRUE(manager->gameInitMenu->activeSelf());
    EXPECT_FALSE(manager->pauseWindow->activeSelf());
}

TEST_F(GameManagePieTest, FrozenFavoursStillAnswerTapsAfterGameOver) {
    startGameAndWaitForFavours();
    emitter->isPlaying = false;  // only the favours of this test
    manager->points = 4;
    manager->lives = 1;
    launchFavour(0);
    runGameSeconds(0.2);  // the principal and the heart fly a little later, so they outlive the game
    engine::Ref<engine::SceneObject> barnaby = &launchFavour(kBarnabyType);
    engine::Ref<engine::SceneObject> heart = &launchFavour(kHeartType);
    runGameSeconds(1.2);
    ASSERT_TRUE(manager->gameOverWindow->activeSelf());
    EXPECT_EQ(headingKey(), "NewHighScore");
    player.runSeconds(2);
    ASSERT_TRUE(barnaby);
    ASSERT_TRUE(heart);

    // The heart lifts lives from 0 to 1 and is shown again, but the game stays over.
    tap(*heart);
    EXPECT_EQ(manager->lives, 1);
    EXPECT_TRUE(heartShown(0));
    EXPECT_TRUE(manager->gameOverWindow->activeSelf());

    // With the file gone, finding it again below proves that the second game over saves once more.
    std::filesystem::remove(data.file(kSaveFile));
    // Takes the life just won, 1 to 0, so the game ends a second time. The best is already 4 and 4
    // points do not exceed it, hence the plain heading.
    tap(*barnaby);
    EXPECT_EQ(manager->lives, 0);
    EXPECT_FALSE(heartShown(0));
    EXPECT_EQ(headingKey(), "GameOver");
    EXPECT_TRUE(sound(&GameManagePie::gameOverSound).isPlaying());
    EXPECT_EQ(fileText(), "{\"highScore\":4}");
}

}  // namespace
