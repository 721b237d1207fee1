/*
 * Plays the matching game through its fixture: the layout and contents of a deal, picking and
 * matching, the principal that undoes the finds, pausing, and starting over. A round goes from
 * StartRound() through a deal with a preview and a countdown to gamePlaying, and taps count from
 * that point on. Tile positions are dealt, so tests find tiles by type with pair() and principal()
 * instead of fixed ids. Many checks depend on frames or game time, so the lengths of the steps
 * between them matter.
 */
#include <algorithm>
#include <map>
#include <set>

#include "tests/matchit/MatchItFixture.h"

namespace {

// One board size with what it should hold: width × height = 2 × pairs, plus one tile when there is
// a principal. 3 × 3 gives 4 pairs and the principal, 4 × 4 gives 8 pairs and none.
struct DealCase {
    int width, height;
    int pairs;
    bool principal;
};

class MatchItDealTest : public ::testing::TestWithParam<DealCase> {};

TEST_P(MatchItDealTest, DealsPairsAndAtMostOnePrincipalOnAGridCentredOnTheBoard) {
    const DealCase c = GetParam();
    MatchItPage board(c.width, c.height);
    board.show();
    MatchItGameManager& manager = *board.manager;
    ASSERT_EQ(manager.gameSize, c.width * c.height);
    EXPECT_EQ(manager.matchesNeededToWin, c.pairs);
    EXPECT_EQ(manager.evenGameSize, !c.principal);

    // Tile k sits in row k / width and column k % width, three units apart, around the board.
    for (int k : {0, c.width - 1, manager.gameSize - 1}) {
        const engine::SceneObject& tileObject = *manager.tileObject[static_cast<std::size_t>(k)];
        EXPECT_EQ(tileObject.name(), "Tile_" + std::to_string(k));
        EXPECT_EQ(tileObject.parent(), &manager.object());
        const engine::Vec3 at = tileObject.transform().position();
        // The half-width term centres the grid on x = 1. On a 3 × 3 board tile 0 is at 1 + 0 - 3 =
        // -2 and tile 8 at 1 + 6 - 3 = 4; in z the same sums run around 2.
        EXPECT_NEAR(at.x, 1 + 3 * (k % c.width) - 1.5f * (c.width - 1), 1e-4f) << k;
        EXPECT_NEAR(at.y, 0.5f, 1e-4f);
        EXPECT_NEAR(at.z, 2 + 3 * (k / c.width) - 1.5f * (c.height - 1), 1e-4f) << k;
        EXPECT_NEAR(tileObject.transform().rotation().eulerAngles().y, 180, 1e-3f);
    }

    board.startGame();
    std::map<int, int> dealt;
    // Counts the tiles by type, because their order may differ from deal to deal while the totals
    // may not.
    for (int id = 0; id < manager.gameSize; ++id) ++dealt[board.tile(id).tileType];
    std::map<int, int> expected;
    for (int type = 1; type <= c.pairs; ++type) expected[type] = 2;
    // Type 0 is the principal and pairs start at 1. On an even board the key has to be missing
    // altogether, since a zero entry would make the maps differ.
    if (c.principal) expected[0] = 1;
    EXPECT_EQ(dealt, expected);

    // Each tile wears its type's picture over its back.
    const MatchItTile& first = board.tile(0);
    const auto& slots = first.rend->sharedMaterials();
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_EQ(slots[0], first.backMaterial);
    // The type doubles as the index into the tile's materials, so the order of those materials
    // decides which picture a pair shows.
    EXPECT_EQ(slots[1], first.material[static_cast<std::size_t>(first.tileType)]);
}

INSTANTIATE_TEST_SUITE_P(Boards, MatchItDealTest,
                         ::testing::Values(DealCase{3, 3, 4, true}, DealCase{4, 4, 8, false},
                                           DealCase{5, 5, 12, true}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

class MatchItBoardTest : public MatchItFixture {};

TEST_F(MatchItBoardTest, TheDealPreviewsEveryTileThenTurnsThemDownBeforeTapsCount) {
    show();
    manager->StartRound();
    EXPECT_FALSE(manager->gamePlaying);
    int mostUp = 0;
    // Steps frame by frame to catch the moment with the most tiles up, and taps each time to show
    // that no pick gets through during the deal.
    while (!manager->gamePlaying) {
        tap(0);  // ignored while dealing
        EXPECT_EQ(manager->clickCount, 0);
        player.step();
        mostUp = std::max(mostUp, faceUpCount());
    }
    // All nine tiles of the 3 × 3 board are up together at some point, so the preview shows the
    // full board before it is turned down.
    EXPECT_EQ(mostUp, 9);
    EXPECT_EQ(faceUpCount(), 0);
    EXPECT_TRUE(manager->allTilesFacingDown);
    EXPECT_TRUE(player.engine().log().contains("FlipAllUp done and complete"));
}

TEST_F(MatchItBoardTest, ASecondTapOnAPickTakesItBackAndLockedPairsStayUp) {
    show();
    startGame();
    const std::vector<int> ones = pair(1);
    tap(ones[0]);
    EXPECT_FALSE(tile(ones[0]).faceDown);
    EXPECT_EQ(manager->clickCount, 1);
    EXPECT_EQ(manager->tileIdA, ones[0]);
    tap(ones[0]);
    EXPECT_TRUE(tile(ones[0]).faceDown);
    EXPECT_EQ(manager->clickCount, 0);

    findPair(1);
    EXPECT_EQ(manager->matchedPairs, 1);
    EXPECT_TRUE(tile(ones[0]).tileLocked && tile(ones[1]).tileLocked);
    EXPECT_TRUE(manager->matchFoundSound->isPlaying());
    // The pitch may vary a little from one match to the next, so a range is checked and not a
    // single value.
    EXPECT_GE(manager->matchFoundSound->pitch, 0.9f);
    EXPECT_LE(manager->matchFoundSound->pitch, 1.1f);
    tap(ones[1]);
    EXPECT_FALSE(tile(ones[1]).faceDown) << "a found pair cannot be taken back";
    // Long enough for a delayed turn-down to have happened; the two tiles still up are the locked
    // pair.
    player.runSeconds(1);
    EXPECT_EQ(faceUpCount(), 2);
}

TEST_F(MatchItBoardTest, AThirdTileDuringAMismatchBecomesTheNextPick) {
    show();
    startGame();
    const int a = pair(1)[0], b = pair(2)[0], c = pair(3)[0];
    tap(a);
    tap(b);
    EXPECT_TRUE(manager->wrongMatchSound->isPlaying());
    // The picks are cleared as soon as the second tile turns out wrong, while both tiles are still
    // showing. That is what lets the next tap start a new pick.
    EXPECT_EQ(manager->clickCount, 0);
    EXPECT_EQ(manager->tileIdA, -1);
    // Three frames are fewer than the mismatch needs to turn its tiles down, so the third tap
    // lands while they are still up.
    player.step(3);
    tap(c);
    EXPECT_EQ(manager->clickCount, 1);
    EXPECT_EQ(manager->tileIdA, c);
    EXPECT_FALSE(tile(a).faceDown);
    player.runSeconds(0.5);
    EXPECT_TRUE(tile(a).faceDown);
    EXPECT_TRUE(tile(b).faceDown);
    // The delayed turn-down must touch the two mismatched tiles and leave the new pick alone, so
    // it cannot simply turn down whatever is up.
    EXPECT_FALSE(tile(c).faceDown);
    tap(pair(3)[1]);
    EXPECT_EQ(manager->matchedPairs, 1);
}

TEST_F(MatchItBoardTest, ThePrincipalTurnsEverythingDownOnePerFrameAndLastHimself) {
    show();
    startGame();
    for (int type : {1, 2, 3}) findPair(type);
    ASSERT_EQ(manager->matchedPairs, 3);
    // Leaves one unmatched pick showing beside the three found pairs, so that the principal has
    // both kinds to turn down.
    tap(pair(4)[0]);
    player.runSeconds(1);
    const float runningFor = stopwatch->totalTime;

    const int barnaby = principal();
    const std::uint64_t soundPlays = manager->barnabySound->playId();
    tap(barnaby);
    // The counters are reset at once, while the tiles follow over the next frames.
    EXPECT_EQ(manager->matchedPairs, 0);
    EXPECT_EQ(manager->clickCount, 0);
    // Six tiles of the found pairs, the single pick and the principal himself: 6 + 1 + 1 = 8.
    EXPECT_EQ(faceUpCount(), 8);

    // Which frame each face-up tile turned down in.
    std::map<int, std::int64_t> turnedDownAt;
    for (int i = 0; i < 40; ++i) {
        player.step();
        // Notes the first frame in which a tile is seen face down. The second tile of type 4 is
        // left out because it was never up and would otherwise be recorded straight away, making
        // nine.
        for (int id = 0; id < manager->gameSize; ++id)
            if (tile(id).faceDown && !turnedDownAt.contains(id) &&
                (id == barnaby || tile(id).tileType != 4 || id == pair(4)[0]))
                turnedDownAt[id] = player.engine().time().frameCount();
    }
    ASSERT_EQ(turnedDownAt.size(), 8u);
    std::set<std::int64_t> otherFrames;
    std::int64_t lastOther = 0;
    for (auto [id, at] : turnedDownAt)
        if (id != barnaby) {
            otherFrames.insert(at);
            lastOther = std::max(lastOther, at);
        }
    // A set drops repeated frame numbers, so seven entries mean that no two of these tiles turned
    // in the same frame.
    EXPECT_EQ(otherFrames.size(), 7u) << "one tile per frame, found pairs included";
    // Frames times the frame length gives seconds. The principal follows the last other tile after
    // 0.15 s, and the upper bound leaves two frames for rounding to whole frames.
    const double gap = double(turnedDownAt[barnaby] - lastOther) * player.frameDuration();
    EXPECT_GE(gap, 0.15);
    EXPECT_LT(gap, 0.15 + 2 * player.frameDuration());
    EXPECT_EQ(faceUpCount(), 0);
    // A new play id shows the sound was started again; whether it is still playing after 40 frames
    // would say less.
    EXPECT_NE(manager->barnabySound->playId(), soundPlays);
    EXPECT_TRUE(manager->allTilesFacingDown);
    EXPECT_TRUE(manager->gamePlaying);
    EXPECT_TRUE(stopwatch->playing);
    // The principal costs the finds but not the clock: the stopwatch runs on from the time already
    // spent.
    EXPECT_GT(stopwatch->totalTime, runningFor);

    // The pictures stay where they were dealt: the same pairs must be found again.
    for (int type = 1; type <= 4; ++type) findPair(type);
    EXPECT_FALSE(manager->gamePlaying);
    EXPECT_TRUE(ui->wonUI->activeSelf());
}

TEST_F(MatchItBoardTest, APauseDuringTheCountdownResumesToTheCountdownWithTapsStillWaiting) {
    show();
    manager->StartRound();
    player.runSeconds(1);
    manager->PauseRound();
    EXPECT_EQ(player.engine().time().timeScale(), 0);
    EXPECT_TRUE(ui->pauseUI->activeSelf());
    // The player's frames go on while the time scale is 0, so a countdown measured in real time
    // would end during these three seconds.
    player.runSeconds(3);
    EXPECT_FALSE(manager->gamePlaying) << "the countdown waits in game time";

    manager->ResumeRound();
    EXPECT_FALSE(ui->pauseUI->activeSelf());
    EXPECT_EQ(player.engine().time().timeScale(), 1);
    EXPECT_FALSE(manager->gamePlaying) << "the game is not under way before its countdown ends";
    player.runSeconds(0.9);  // the deal and preview are over; the countdown is not
    tap(pair(1)[0]);
    EXPECT_EQ(manager->clickCount, 0);
    EXPECT_EQ(faceUpCount(), 0);
    // Together with the 1 s before the pause and the 0.9 s after it this makes 2.6 s of game time,
    // enough for the countdown to finish.
    player.runSeconds(0.7);
    EXPECT_TRUE(manager->gamePlaying);
    EXPECT_TRUE(stopwatch->playing);
    tap(pair(1)[0]);
    EXPECT_EQ(manager->clickCount, 1);
}

TEST_F(MatchItBoardTest, APauseBeforeAGameOrAfterAWinResumesToTheSamePanelAndTapsWait) {
    show();
    // Before any game, as when the page is shown again after a game was left mid-way.
    startGame();
    // Hiding the page abandons the running game, and showing it again goes back to the pre-game
    // panel.
    page->setActive(false);
    show();
    manager->PauseRound();
    EXPECT_FALSE(ui->preGame->activeSelf());
    // Resuming must bring back the panel that was up before the pause and must not start play,
    // since no round is running.
    manager->ResumeRound();
    EXPECT_TRUE(ui->preGame->activeSelf()) << "the pre-game panel and its Play button come back";
    EXPECT_FALSE(manager->gamePlaying);
    tap(pair(1)[0]);
    EXPECT_EQ(faceUpCount(), 0) << "the old deal cannot be played";

    startGame();
    for (int type = 1; type <= 4; ++type) findPair(type);
    ASSERT_TRUE(ui->wonUI->activeSelf());
    manager->PauseRound();
    manager->ResumeRound();
    // After a win the panel to return to is the winning one, so resuming cannot always choose the
    // pre-game panel.
    EXPECT_TRUE(ui->wonUI->activeSelf());
    EXPECT_FALSE(ui->preGame->activeSelf());
    EXPECT_FALSE(manager->gamePlaying);
}

TEST(MatchItBigBoard, NoPickCountsUntilADealThatOutlastsTheCountdownIsOver) {
    // After a win a 5 × 5 board turns every tile down, deals, shows and turns them down again,
    // one tile a frame: longer than the countdown.
    MatchItPage board(5, 5);
    board.show();
    board.startGame();
    // With all 12 pairs found, the next round has to begin by turning those tiles down, which is
    // what makes the deal longer than the countdown.
    for (int type = 1; type <= 12; ++type) board.findPair(type);
    ASSERT_TRUE(board.ui->wonUI->activeSelf());
    board.manager->StartRound();
    board.player.runSeconds(2.55);
    ASSERT_TRUE(board.stopwatch->playing) << "the countdown is over";
    ASSERT_GT(board.faceUpCount(), 0) << "the deal is still turning tiles down";
    // The stopwatch starts with the end of the countdown, but gamePlaying also waits for the deal,
    // so the two can differ for a while.
    EXPECT_FALSE(board.manager->gamePlaying);
    board.tap(board.pair(1)[0]);
    EXPECT_EQ(board.manager->clickCount, 0);
    while (!board.manager->gamePlaying) board.player.step();
    EXPECT_EQ(board.faceUpCount(), 0);
}

TEST_F(MatchItBoardTest, ShowingThePageAgainReturnsToWaitingWithEveryTileDown) {
    show();
    EXPECT_FALSE(hamburger->activeSelf());
    startGame();
    findPair(1);
    tap(pair(2)[0]);
    page->setActive(false);
    EXPECT_TRUE(hamburger->activeSelf());
    // Simulates leaving the page while time is stopped; showing it must set the scale back to 1 or
    // the next game would stand still.
    player.engine().time().setTimeScale(0);

    show();
    EXPECT_FALSE(hamburger->activeSelf());
    EXPECT_EQ(faceUpCount(), 0);
    EXPECT_TRUE(manager->allTilesFacingDown);
    EXPECT_FALSE(manager->gamePlaying);
    EXPECT_EQ(manager->matchedPairs, 0);
    EXPECT_EQ(manager->clickCount, 0);
    EXPECT_EQ(player.engine().time().timeScale(), 1);
    EXPECT_TRUE(player.engine().log().contains("changed to 1"));
    EXPECT_TRUE(ui->preGame->activeSelf());
    tap(pair(2)[1]);
    EXPECT_EQ(faceUpCount(), 0) << "taps wait for the next game";
}

TEST_F(MatchItBoardTest, AGameAfterAWinTurnsTheFoundPairsDownBeforeTheNextDeal) {
    show();
    startGame();
    for (int type = 1; type <= 4; ++type) findPair(type);
    ASSERT_TRUE(ui->wonUI->activeSelf());
    // The found tiles stay up after a win. The next round has to see this and turn them down
    // first, or the new deal would start with tiles showing.
    EXPECT_FALSE(manager->allTilesFacingDown);

    manager->StartRound();
    EXPECT_TRUE(ui->topBar->activeSelf());
    EXPECT_FALSE(ui->wonUI->activeSelf());
    while (!manager->gamePlaying) player.step();
    EXPECT_EQ(faceUpCount(), 0);
    EXPECT_EQ(manager->matchedPairs, 0);
    // A tile of a pair found in the last game can be picked but no longer taken back.
    const int once = pair(1)[0];
    tap(once);
    tap(once);
    EXPECT_FALSE(tile(once).faceDown);
}

}  // namespace
