/*
 * Builds the zombie page in a headless player and checks both its layout and its menu buttons. The
 * fixture creates a page target with an inactive scene below it and lets the page builder fill
 * that scene; a test then activates it. The layout test follows the references between movements,
 * bodies and trigger volumes and compares their positions in the world. The menu test presses
 * buttons by path and watches the windows, the layer's state and the engine's time scale, which is
 * how the game is frozen and resumed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/UIPageTargetBehavior.h"
#include "content/pages/ZombiePage.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/HeadlessPlayer.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "tests/app/TempDataFolder.h"
#include "zombies/GameEngineLayerHandler.h"
#include "zombies/TriggerHandler.h"
#include "zombies/ZombieController.h"
#include "zombies/ZombieMovement.h"

namespace {

// The zombie page under its page target, built as the main scene builds it, in a headless player.
class ZombiePageTest : public ::testing::Test {
protected:
    // The data path is set before the page is built, so whatever the page stores goes to the
    // temporary folder. The scene is switched off first, which leaves it to each test to choose
    // when the page becomes active.
    ZombiePageTest() {
        engine.setPersistentDataPath(data.path());
        pageScene.setActive(false);
        content::pages::buildPumpkinZombies({target, pageScene});
    }

    // Throws when the path leads nowhere, so a renamed object ends the test with its path in the
    // message and not with a null dereference.
    engine::SceneObject& at(const std::string& path) const {
        engine::SceneObject* found = pageScene.find(path);
        if (!found) throw std::runtime_error("no " + path);
        return *found;
    }
    // The object at the path must carry a Button. A refused click is reported with its path, but
    // the test goes on.
    void click(const std::string& path) const {
        EXPECT_TRUE(at(path).getComponent<engine::Button>()->click()) << path;
    }
    std::vector<ZombieMovement*> zombies() const {
        return pageScene.getComponentsInChildren<ZombieMovement>(true);
    }

    // The world box of a collider along the page's z axis (across the lanes).
    static std::pair<float, float> depthOf(const engine::BoxCollider& box) {
        // The box size is in local units, so the world scale is applied before halving; the centre
        // is already in world space. A size of 2 at scale 0.5 around z = 3 gives 2.5 to 3.5.
        // Rotation is not considered, so the range fits boxes aligned with the world axes.
        const float half = box.size().z * box.transform().lossyScale().z / 2;
        const float z = box.worldCenter().z;
        return {z - half, z + half};
    }

    // Declared before the player so that it is destroyed after it: the folder exists for as long
    // as the engine does. The references below are each taken from a member above them and must
    // keep this order.
    TempDataFolder data;
    engine::HeadlessPlayer player{99};
    engine::Engine& engine = player.engine();
    engine::SceneObject& targetObject = player.createScene("Main").createObject("Page13");
    UIPageTargetBehavior& target = targetObject.addComponent<UIPageTargetBehavior>();
    engine::SceneObject& pageScene = targetObject.createChild("Scene");
};

TEST_F(ZombiePageTest, EveryZombieWalksItsOwnLaneBetweenTwoFlaggedVolumes) {
    pageScene.setActive(true);
    const auto all = zombies();
    // Without a minimum the loops below would pass on a page that has no zombies.
    ASSERT_GE(all.size(), 8u);
    for (ZombieMovement* movement : all) {
        SCOPED_TRACE(movement->object().name());
        engine::SceneObject& body = *movement->zombieBody;
        EXPECT_EQ(body.tag(), "zombie");
        auto* controller = body.getComponent<ZombieController>();
        ASSERT_TRUE(controller);
        EXPECT_TRUE(controller->zombieCollider && controller->zombieSkin && controller->zombieGrunt &&
                    controller->zombieGrunt->clip && controller->zombieParticle && controller->GameManager &&
                    controller->ZombieGameManager);
        EXPECT_EQ(controller->pointsToAdd, 1);
        EXPECT_GT(controller->timeToRespawn, 0);
        // The link has to run both ways: the movement names its body, and the body's controller
        // names this same movement.
        EXPECT_EQ(controller->ZombieMovementScript.get(), movement);

        int ones = 0, twos = 0;
        for (TriggerHandler* volume : movement->object().getComponentsInChildren<TriggerHandler>(true)) {
            EXPECT_EQ(volume->ZombController.get(), movement);
            EXPECT_EQ(volume->object().layer(), engine::Layers::IgnoreRaycast)
                << "taps pass through to the zombies";
            const auto* box = volume->getComponent<engine::BoxCollider>();
            ASSERT_TRUE(box && box->isTrigger());
            // The flag decides which point the volume is measured against: a volume with pos1 set
            // must enclose initialPos, another one secondPos.
            const engine::SceneObject& marked = volume->pos1 ? *movement->initialPos : *movement->secondPos;
            const engine::Vec3 offset = marked.transform().position() - box->worldCenter();
            const engine::Vec3 half = box->size() * 0.5f;
            // A point may lie exactly on the top or bottom face, hence the <= for y, but must be
            // strictly inside along x and z.
            EXPECT_TRUE(std::abs(offset.x) < half.x && std::abs(offset.y) <= half.y &&
                        std::abs(offset.z) < half.z)
                << "each volume holds its point";
            // The flags are bools and add 0 or 1, so the sums count the volumes that mark each end
            // of the lane.
            ones += volume->pos1;
            twos += volume->pos2;
        }
        EXPECT_EQ(ones, 1);
        EXPECT_EQ(twos, 1);
        EXPECT_LT((body.transform().position() - movement->initialPos->transform().position()).length(),
                  1e-4f)
            << "starts on point one";
    }

    // A body never reaches into another zombie's volumes: they would turn that zombie round.
    for (ZombieMovement* walker : all) {
        const auto bodyDepth = depthOf(*walker->zombieBody->getComponent<engine::BoxCollider>());
        for (ZombieMovement* other : all) {
            // A zombie has to reach its own volumes, so these are left out. The loops still visit
            // both orders of a pair, because one zombie's body against the other's volumes is a
            // different check from the reverse.
            if (other == walker) continue;
            for (TriggerHandler* volume : other->object().getComponentsInChildren<TriggerHandler>(true)) {
                const auto volumeDepth = depthOf(*volume->getComponent<engine::BoxCollider>());
                // Two ranges are apart when one ends before the other begins, and ranges that
                // merely touch count as meeting. Being apart in z is enough wherever the body is
                // along its lane.
                EXPECT_TRUE(bodyDepth.second < volumeDepth.first || volumeDepth.second < bodyDepth.first)
                    << walker->object().name() << " meets " << other->object().name();
            }
        }
    }
}

TEST_F(ZombiePageTest, TheWindowsButtonsStartPauseResumeAndRestartTheGame) {
    // These links on the page target are checked before the scene is activated, so building alone
    // must have set them.
    EXPECT_TRUE(target.isGame);
    EXPECT_EQ(target.pauseMenu.get(), &at("GameCanvas/PauseWindow"));
    pageScene.setActive(true);
    player.step();
    auto& layer = *pageScene.getComponentInChildren<GameEngineLayerHandler>();
    EXPECT_TRUE(layer.usesTimer && layer.timeIsScore);
    EXPECT_EQ(layer.gameAmbience.size(), 2u);
    EXPECT_TRUE(at("GameCanvas/StartMenu").activeSelf());
    // The page opens with time stopped, so the game stands still until the play button sets the
    // scale to 1.
    EXPECT_EQ(engine.time().timeScale(), 0);

    click("GameCanvas/StartMenu/Panel/PlayButton");
    EXPECT_TRUE(layer.isPlaying);
    EXPECT_EQ(engine.time().timeScale(), 1);
    EXPECT_FALSE(at("GameCanvas/StartMenu").activeSelf());
    click("GameCanvas/Hud/Bar/PauseButton");
    EXPECT_TRUE(at("GameCanvas/PauseWindow").activeSelf());
    EXPECT_EQ(engine.time().timeScale(), 0);
    click("GameCanvas/PauseWindow/Panel/ResumeButton");
    EXPECT_EQ(engine.time().timeScale(), 1);
    // Restarting from a pause leads back to the start menu with the game not playing, rather than
    // straight into a new round.
    click("GameCanvas/Hud/Bar/PauseButton");
    click("GameCanvas/PauseWindow/Panel/RestartButton");
    EXPECT_FALSE(layer.isPlaying);
    EXPECT_TRUE(at("GameCanvas/StartMenu").activeSelf());

    // Ends the game directly, without playing it out, to reach the other window that has a restart
    // button. That button must close its own window and lead to the same start menu.
    layer.GameOver();
    click("GameCanvas/GameOverWindow/Panel/RestartButton");
    EXPECT_FALSE(at("GameCanvas/GameOverWindow").activeSelf());
    EXPECT_TRUE(at("GameCanvas/StartMenu").activeSelf());
}

}  // namespace
