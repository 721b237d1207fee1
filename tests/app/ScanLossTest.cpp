/*
 * Plays scripted tracking reports against a set of pages and checks what becomes of the page
 * scene, the time scale, the banner and the pause menu. Finding a page shows its scene alone with
 * time running. Losing a tracked page may freeze time and start a countdown, and from there the
 * page is either found again, replaced by another page, canceled or hidden when the time runs out.
 * The checks read shared engine and settings state, so the order of find, lose and run calls
 * within a test is part of what it tests.
 */
#include "tests/app/PageTrackingFixture.h"

using tracking::TrackingState;

namespace {

using PageFoundTest = PageTrackingFixture;
using ScanLossTest = PageTrackingFixture;

TEST_F(PageFoundTest, FindingAPageShowsOnlyItsScene) {
    find("PageA");
    EXPECT_TRUE(shown("PageA"));
    find("PageB");
    EXPECT_FALSE(shown("PageA"));
    EXPECT_TRUE(shown("PageB"));
    EXPECT_FALSE(shown("Game"));
    EXPECT_FALSE(banner->activeSelf());
    EXPECT_EQ(timeScale(), 1);
}

TEST_F(PageFoundTest, DetectedCountsAsFoundAndARepeatedReportLeavesTheSceneAlone) {
    state("PageA", TrackingState::Detected);
    EXPECT_TRUE(shown("PageA"));
    state("PageA", TrackingState::Tracked);
    EXPECT_EQ(timesShown("PageA"), 1);
}

// Only a loss that comes straight from Tracked counts. PageA goes Tracked, Limited, NoPose and
// then Tracked, ExtendedTracked, NoPose, and in both rounds the scene stays up with time at 1.
TEST_F(PageFoundTest, ChangesThatAreNeitherFoundNorLostFromTrackedDoNothing) {
    const TrackingState ignoredAfterTracked[] = {TrackingState::Limited, TrackingState::ExtendedTracked};
    for (TrackingState next : ignoredAfterTracked) {
        find("PageA");
        state("PageA", next);
        EXPECT_TRUE(shown("PageA")) << tracking::toString(next);
        EXPECT_EQ(timeScale(), 1);
        EXPECT_FALSE(banner->activeSelf());
        state("PageA", TrackingState::NoPose);  // a loss that does not come from tracked
        EXPECT_TRUE(shown("PageA")) << "lost from " << tracking::toString(next);
        EXPECT_EQ(timeScale(), 1);
        EXPECT_FALSE(banner->activeSelf());
    }
    // Detected shows a page, yet a loss straight from Detected is ignored as well, so PageB stays
    // on screen.
    state("PageB", TrackingState::Detected);
    state("PageB", TrackingState::NoPose);
    EXPECT_TRUE(shown("PageB"));
    EXPECT_FALSE(banner->activeSelf());
}

TEST_F(PageFoundTest, ANewlyShownGamePageStartsWithTimeRunningBeforeItsSceneStopsIt) {
    sceneOf("Game").addComponent<StopsTimeWhenShown>();
    // Time starts at 0 and also ends at 0, but for a different reason: the shown scene stops it.
    // If time were set running after the scene appears instead of before, the scene's stop would
    // be overwritten and the scale would read 1.
    player.engine().time().setTimeScale(0);
    find("Game");
    EXPECT_TRUE(shown("Game"));
    EXPECT_EQ(timeScale(), 0);
}

TEST_F(ScanLossTest, FoundAgainWithinTheCountdownKeepsTheScene) {
    find("PageA");
    lose("PageA");
    EXPECT_EQ(timeScale(), 0);
    EXPECT_TRUE(ApplicationPauseHandler::isPaused);
    EXPECT_TRUE(banner->activeSelf());
    EXPECT_TRUE(shown("PageA"));
    EXPECT_TRUE(listenerPaused());

    player.runSeconds(1.0);
    find("PageA");
    EXPECT_FALSE(listenerPaused());
    EXPECT_FALSE(banner->activeSelf());
    EXPECT_EQ(timeScale(), 1);
    EXPECT_FALSE(ApplicationPauseHandler::isPaused);
    EXPECT_TRUE(shown("PageA"));
    EXPECT_EQ(timesShown("PageA"), 1);

    player.runSeconds(3.0);  // the old countdown ends without touching the scene
    EXPECT_TRUE(shown("PageA"));
    EXPECT_FALSE(banner->activeSelf());
}

TEST_F(ScanLossTest, TheCountdownRunsOnUnscaledTimeAndHidesTheSceneWhenItRunsOut) {
    find("PageA");
    lose("PageA");
    const double lostAt = player.engine().time().unscaledTime();
    // The time scale is 0 here, so a countdown on scaled time would never end. The checks at 2.4 s
    // and 2.6 s bracket the moment at which the scene is hidden.
    player.runSeconds(2.4);
    EXPECT_TRUE(shown("PageA"));
    EXPECT_EQ(timeScale(), 0);
    player.runSeconds(0.2);
    EXPECT_FALSE(shown("PageA"));
    EXPECT_EQ(timeScale(), 1);
    EXPECT_FALSE(banner->activeSelf());
    EXPECT_NEAR(player.engine().time().unscaledTime() - lostAt, 2.6, 0.03);

    player.runSeconds(0.4);
    find("PageA");  // 3 s after the loss: shown afresh
    EXPECT_TRUE(shown("PageA"));
    EXPECT_EQ(timesShown("PageA"), 2);
}

TEST_F(ScanLossTest, PauseTimeSetsTheCountdownLength) {
    SettingsManager::appSettings.pauseTime = 1.0f;
    find("PageA");
    lose("PageA");
    // With a pause time of 1 s the page must survive 0.9 s and be gone at 1.1 s.
    player.runSeconds(0.9);
    EXPECT_TRUE(shown("PageA"));
    player.runSeconds(0.2);
    EXPECT_FALSE(shown("PageA"));
}

// One row of the switch table: the two settings as they are put in, then whether a loss is
// expected to pause a plain page and a game page.
struct SwitchCase {
    const char* name;
    bool pausePageAlways;
    bool pauseGamesOnly;
    bool plainPagePauses;
    bool gamePagePauses;
};

// A plain page pauses only when pausePageAlways is on, while a game page pauses when either switch
// is on. With "games only", losing PageA therefore hides it at once, but losing Game starts the
// countdown.
TEST_F(ScanLossTest, ThePauseSwitchesDecideWhichPagesPause) {
    const SwitchCase cases[] = {
        {"both on", true, true, true, true},
        {"always only", true, false, true, true},
        {"games only", false, true, false, true},
        {"both off", false, false, false, false},
    };
    for (const SwitchCase& c : cases) {
        SettingsManager::appSettings.pausePageAlways = c.pausePageAlways;
        SettingsManager::appSettings.pauseGamesOnly = c.pauseGamesOnly;
        for (const char* page : {"PageA", "Game"}) {
            const bool expectPause = std::string(page) == "Game" ? c.gamePagePauses : c.plainPagePauses;
            find(page);
            lose(page);
            EXPECT_EQ(banner->activeSelf(), expectPause) << c.name << ", " << page;
            EXPECT_EQ(timeScale(), expectPause ? 0 : 1) << c.name << ", " << page;
            // Without a pause there is no countdown, so the scene is already hidden right after
            // the loss.
            EXPECT_EQ(shown(page), expectPause) << c.name << ", " << page;
            player.runSeconds(2.6);  // let any countdown run out
            EXPECT_FALSE(shown(page)) << c.name << ", " << page;
            EXPECT_EQ(timeScale(), 1);
            // Closes the menu that a loss may have opened, so that the next row does not begin
            // with it still open.
            sceneOf("Game").find("PauseMenu")->setActive(false);
        }
    }
}

TEST_F(ScanLossTest, ARunningGameKeepsItsPauseMenuAndStaysPausedWhenFoundAgain) {
    find("Game");
    lose("Game");
    engine::SceneObject& pauseMenu = *sceneOf("Game").find("PauseMenu");
    EXPECT_TRUE(pauseMenu.activeSelf());
    player.runSeconds(1.0);
    find("Game");
    EXPECT_FALSE(banner->activeSelf());
    EXPECT_TRUE(pauseMenu.activeSelf());
    // Unlike a plain page, which goes back to a scale of 1 when found again, a game stays stopped
    // behind its open pause menu. Only the banner goes away.
    EXPECT_EQ(timeScale(), 0);
    EXPECT_TRUE(shown("Game"));
    player.runSeconds(3.0);
    EXPECT_TRUE(shown("Game"));
    EXPECT_EQ(timeScale(), 0);
}

TEST_F(ScanLossTest, AGameThatIsNotRunningOpensNoPauseMenuButCountsDown) {
    find("Game");
    player.engine().time().setTimeScale(0);  // waiting in its start menu
    lose("Game");
    EXPECT_FALSE(sceneOf("Game").find("PauseMenu")->activeSelf());
    EXPECT_TRUE(banner->activeSelf());
    player.runSeconds(2.6);
    EXPECT_FALSE(shown("Game"));
    // The scale was 0 before the loss, but it is not put back to that value: once the scene is
    // hidden, time runs at 1.
    EXPECT_EQ(timeScale(), 1);
    EXPECT_FALSE(banner->activeSelf());
}

TEST_F(ScanLossTest, AnotherPageFoundDuringTheCountdownReplacesTheLostOne) {
    find("PageA");
    lose("PageA");
    player.runSeconds(1.0);
    find("Game");
    EXPECT_FALSE(shown("PageA"));
    EXPECT_TRUE(shown("Game"));
    EXPECT_EQ(timeScale(), 1);  // even though it is a game page
    EXPECT_FALSE(banner->activeSelf());
    // Together with the first second this passes the end of PageA's countdown, which must not hide
    // the page that replaced it.
    player.runSeconds(3.0);
    EXPECT_TRUE(shown("Game"));
}

TEST_F(ScanLossTest, ACanceledCountdownEndsAtItsNextStep) {
    find("PageA");
    lose("PageA");
    // Canceling does not hide the scene by itself. The countdown notices at its next step, so one
    // frame lies between the call and the cleanup.
    handler->UnpauseFromScanGain(true);
    EXPECT_TRUE(shown("PageA"));
    player.step();
    EXPECT_FALSE(shown("PageA"));
    EXPECT_EQ(timeScale(), 1);
    EXPECT_FALSE(banner->activeSelf());
}

}  // namespace
