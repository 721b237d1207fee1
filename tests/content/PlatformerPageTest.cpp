#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/UIPageTargetBehavior.h"
#include "content/PageTargets.h"
#include "content/pages/PageBuilders.h"
#include "engine/core/HeadlessPlayer.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "platformer/RanchDarioScript.h"
#include "platformer/RanchGameControllerScript.h"
#include "platformer/RanchPlatformScript.h"

namespace {

// The real page 15 played by a simple player: hold to jump when a cloud is about to leave or when
// falling with the air jump left, let go after a while; restart after every fall.
class PlatformerPageTest : public ::testing::Test {
protected:
    PlatformerPageTest() {
        player.engine().setPersistentDataPath(::testing::TempDir());
        scene.setActive(false);
        content::pages::buildDariosAdventure({target.addComponent<UIPageTargetBehavior>(), scene});
        scene.setActive(true);
        player.step(2);
        game = scene.getComponentInChildren<RanchGameControllerScript>();
    }
    void start() {
        game->ResetGame();
        game->gameStartWindow->setActive(false);
        player.engine().time().setTimeScale(1);
        game->StartGame();
    }
    void playOneFrame(int frameOfRun) {
        const RanchDarioScript& hero = *game->darioScript;
        const float rise = game->darioRigidbody->velocity().z;
        const bool wantsJump =
            (hero.isGrounded && frameOfRun % 50 == 49) || (!hero.isGrounded && rise < -6 && hero.canAirJump);
        if (!holding_ && wantsJump) {
            input().pressFinger(1, {540, 900});
            holding_ = true;
        } else if (holding_ && frameOfRun % 12 == 11) {
            input().releaseFinger(1);
            holding_ = false;
        }
        player.step();
    }
    bool running() { return player.engine().time().timeScale() > 0; }
    engine::Input& input() { return player.engine().system<engine::Input>(); }

    engine::HeadlessPlayer player{8};  // a seed whose clouds come round at Dario's height
    engine::SceneObject& target = player.createScene("Main").createObject("Page15");
    engine::SceneObject& scene = target.createChild("Scene");
    RanchGameControllerScript* game = nullptr;

private:
    bool holding_ = false;
};

TEST_F(PlatformerPageTest, CloudsInPlayNeverStallAgainstDario) {
    std::vector<int> slowFrames(game->platforms.size(), 0);
    int runs = 0;
    for (int frame = 0; frame < 35 * 60;) {
        start();
        ++runs;
        std::fill(slowFrames.begin(), slowFrames.end(), 0);
        for (int frameOfRun = 0; running() && frame < 35 * 60; ++frameOfRun, ++frame) {
            playOneFrame(frameOfRun);
            for (std::size_t i = 0; i < game->platforms.size(); ++i) {
                const RanchPlatformScript& cloud = *game->platformScripts[i];
                const bool launched = cloud.isMoving && game->platformsReadyToLaunch[i];
                const bool slow = cloud.platformRB->velocity().x > -game->launchSpeed / 2;
                slowFrames[i] = launched && slow ? slowFrames[i] + 1 : 0;
                // A launched cloud waits one frame for its push; more than that means it hit Dario.
                ASSERT_LE(slowFrames[i], 1) << "cloud " << i << " in run " << runs;
            }
        }
    }
    EXPECT_GT(runs, 3) << "the player falls now and then, so restarts are covered too";
}

}  // namespace
