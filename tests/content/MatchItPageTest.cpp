/*
 * Builds the three tile-matching board pages from their content builders and checks the result,
 * then checks the generated pictures and sounds by themselves. The page test runs once per entry
 * in a table of target, board size and level: it builds the page while hidden, inspects the links,
 * and only then shows it and steps a frame to inspect the tiles. The asset tests need no player,
 * because they compare raw pixels and samples.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "app/MatchItPauseController.h"
#include "app/UIPageTargetBehavior.h"
#include "content/PageTargets.h"
#include "content/assets/MatchItAssets.h"
#include "engine/core/HeadlessPlayer.h"
#include "matchit/MatchItGameManager.h"
#include "matchit/MatchItTile.h"
#include "matchit/Stopwatch.h"

namespace {

// The size is the length of one side, so a size of 5 stands for a board of 25 places.
struct BoardPage {
    const char* target;
    int size;
    int level;
};

class MatchItPageTest : public ::testing::TestWithParam<BoardPage> {
protected:
    // The player must be declared before the scene, since members are initialised in order and the
    // scene is created through it.
    engine::HeadlessPlayer player;
    engine::Scene& scene = player.createScene("Main");
};

// Each board page: a game page whose pause menu stops the board, with every part of the display
// and every sound wired, and a tile for each place once the page is shown.
TEST_P(MatchItPageTest, TheBoardIsWiredToItsDisplaySoundsAndPauseMenu) {
    const BoardPage page = GetParam();
    engine::SceneObject& target = scene.createObject(page.target);
    auto& behaviour = target.addComponent<UIPageTargetBehavior>();
    engine::SceneObject& pageScene = target.createChild("Scene");
    // The page is hidden before the builder fills it, so the links can be inspected before the
    // board comes to life.
    pageScene.setActive(false);
    content::pageBuilder(page.target)({behaviour, pageScene});

    // The argument asks for inactive objects as well; without it nothing would be found in the
    // hidden page.
    auto* manager = pageScene.getComponentInChildren<MatchItGameManager>(true);
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->gameSizeWidth, page.size);
    EXPECT_EQ(manager->gameSizeHeight, page.size);
    EXPECT_EQ(manager->currentLevel, page.level);
    EXPECT_TRUE(behaviour.isGame);
    ASSERT_TRUE(behaviour.pauseMenu);
    EXPECT_EQ(behaviour.pauseMenu->getComponent<MatchItPauseController>()->manager.get(), manager);

    MatchItUI& ui = *manager->matchItUI;
    EXPECT_EQ(ui.pauseUI.get(), behaviour.pauseMenu.get());
    for (bool wired :
         {bool(ui.preGame), bool(ui.wonUI), bool(ui.topBar), bool(ui.bestTimeDisplayText),
          bool(ui.bestTimeWindowText), bool(ui.endRoundTimeText), bool(ui.GameOverText), bool(ui.countDown)})
        EXPECT_TRUE(wired);
    EXPECT_EQ(ui.countDown->countDownText, (std::vector<std::string>{"3", "2", "1", "MatchItGo"}));
    EXPECT_NE(ui.object().getComponentInChildren<Stopwatch>(true), nullptr);
    // The list holds addresses of the manager's own fields, hence the double dereference: once to
    // the reference, once to the sound source.
    for (const auto* sound : {&manager->barnabySound, &manager->gameWonSound, &manager->highScoreSound,
                              &manager->matchFoundSound, &manager->wrongMatchSound}) {
        ASSERT_TRUE(*sound);
        EXPECT_TRUE((*sound)->clip);
        // A source that plays on awake would sound as soon as the page is shown, not when the game
        // calls for it.
        EXPECT_FALSE((*sound)->playOnAwake);
    }

    pageScene.setActive(true);
    player.step();
    // The total is checked after the step: sides of 3, 4 and 5 must give 9, 16 and 25.
    ASSERT_EQ(manager->gameSize, page.size * page.size);
    for (const auto& tile : manager->tileScript) {
        ASSERT_TRUE(tile);
        EXPECT_TRUE(tile->TwoMatsOnTile);
        EXPECT_TRUE(tile->rend);
        EXPECT_EQ(tile->rend->sharedMaterials().size(), 2u);
    }
    EXPECT_TRUE(ui.preGame->activeSelf());
}

// The last argument names each run after its page, so a failure reads Page25 and not a bare index.
// GoogleTest requires these names to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Boards, MatchItPageTest,
                         ::testing::Values(BoardPage{"Page09", 3, 0}, BoardPage{"Page25", 4, 1},
                                           BoardPage{"Page31", 5, 2}),
                         [](const auto& info) { return std::string(info.param.target); });

TEST(MatchItAssetsTest, EveryTileTypeHasAPictureOfItsOwnAndTheBackDiffersFromAll) {
    std::vector<std::vector<engine::Color32>> pictures;
    for (int type = 0; type < content::kMatchItPictureCount; ++type) {
        const auto picture = content::makeMatchItPicture(type);
        EXPECT_EQ(picture->width(), picture->height());
        pictures.push_back(picture->getPixels32());
    }
    // The back joins the same list, so the pairwise comparison below covers it without a check of
    // its own.
    pictures.push_back(content::makeMatchItBack()->getPixels32());
    // Starting b at a + 1 visits each pair once and never compares a picture with itself: three
    // pictures give 0-1, 0-2 and 1-2.
    for (std::size_t a = 0; a < pictures.size(); ++a)
        for (std::size_t b = a + 1; b < pictures.size(); ++b)
            EXPECT_NE(pictures[a], pictures[b]) << a << " " << b;
}

TEST(MatchItAssetsTest, TheBoardSoundsAreAudibleAndDistinct) {
    using content::MatchItSound;
    std::set<std::vector<float>> sounds;
    for (MatchItSound sound : {MatchItSound::Barnaby, MatchItSound::GameWon, MatchItSound::HighScore,
                               MatchItSound::MatchFound, MatchItSound::WrongMatch}) {
        const auto clip = content::makeMatchItSound(sound);
        EXPECT_GT(clip->length(), 0.3);
        float peak = 0;
        // Samples swing both ways, so the size counts and not the sign: -0.7 and 0.2 give a peak
        // of 0.7.
        for (float s : clip->samples()) peak = std::max(peak, std::abs(s));
        EXPECT_GT(peak, 0.5f);
        sounds.insert(clip->samples());
    }
    // The set drops a clip whose samples equal those of another, so one repeated sound would leave
    // four.
    EXPECT_EQ(sounds.size(), 5u);
}

}  // namespace
