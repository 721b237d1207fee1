/*
 * Builds the zombie page under a page target and tests its wiring, its lanes and its window
 * buttons in a headless player. The lane tests rely on one layout: an object with ZombieMovement
 * holds two points, a body, and trigger volumes that mark where the points are. One test checks
 * that layout, another sweeps the bodies along it by hand and records what the volumes meet, and a
 * seeded one lets the game walk by itself. The page stays inactive until a test switches it on,
 * and the running tests step once before they begin play.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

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
    // The seed goes to the player, which lets a derived fixture repeat the same page with other
    // random sequences.
    explicit ZombiePageTest(std::uint32_t seed = 99) : player(seed) {
        engine.setPersistentDataPath(data.path());
        pageScene.setActive(false);
        content::pages::buildPumpkinZombies({target, pageScene});
    }

    // Throws on a wrong path, so the test fails with the path in its message instead of crashing
    // on a null pointer.
    engine::SceneObject& at(const std::string& path) const {
        engine::SceneObject* found = pageScene.find(path);
        if (!found) throw std::runtime_error("no " + path);
        return *found;
    }
    // The object must carry a Button. The effects are checked straight after the call, without a
    // frame in between.
    void click(const std::string& path) const {
        EXPECT_TRUE(at(path).getComponent<engine::Button>()->click()) << path;
    }
    std::vector<ZombieMovement*> zombies() const {
        return pageScene.getComponentsInChildren<ZombieMovement>(true);
    }

    // The order of these members matters: each is initialised from ones above it, and in reverse
    // order the player is destroyed before the data folder it was given.
    TempDataFolder data;
    engine::HeadlessPlayer player;
    engine::Engine& engine = player.engine();
    engine::SceneObject& targetObject = player.createScene("Main").createObject("Page13");
    UIPageTargetBehavior& target = targetObject.addComponent<UIPageTargetBehavior>();
    engine::SceneObject& pageScene = targetObject.createChild("Scene");
};

TEST_F(ZombiePageTest, EveryZombieWalksItsOwnLaneBetweenTwoFlaggedVolumes) {
    pageScene.setActive(true);
    const auto all = zombies();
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
        // The links are checked in both directions, because movement, controller and volumes each
        // reach the others through their own references.
        EXPECT_EQ(controller->ZombieMovementScript.get(), movement);

        int ones = 0, twos = 0;
        for (TriggerHandler* volume : movement->object().getComponentsInChildren<TriggerHandler>(true)) {
            EXPECT_EQ(volume->ZombController.get(), movement);
            EXPECT_EQ(volume->object().layer(), engine::Layers::IgnoreRaycast)
                << "taps pass through to the zombies";
            const auto* box = volume->getComponent<engine::BoxCollider>();
            ASSERT_TRUE(box && box->isTrigger());
            // The volume's flag tells which of the two points it is meant to surround.
            const engine::SceneObject& marked = volume->pos1 ? *movement->initialPos : *movement->secondPos;
            const engine::Vec3 offset = marked.transform().position() - box->worldCenter();
            const engine::Vec3 half = box->size() * 0.5f;
            // With a box size of 6 the half size is 3: an offset of 2.9 passes and 3 fails across
            // x or z, but 3 is still accepted in height, so a point may lie on the top or bottom
            // face.
            EXPECT_TRUE(std::abs(offset.x) < half.x && std::abs(offset.y) <= half.y &&
                        std::abs(offset.z) < half.z)
                << "each volume holds its point";
            // The flags add up as 0 or 1, so the totals show that a lane has exactly one volume
            // for either point.
            ones += volume->pos1;
            twos += volume->pos2;
        }
        EXPECT_EQ(ones, 1);
        EXPECT_EQ(twos, 1);
        EXPECT_LT((body.transform().position() - movement->initialPos->transform().position()).length(),
                  1e-4f)
            << "starts on point one";
    }

}

// Watches which colliders enter a lane's volume.
class VolumeWatch : public engine::Component {
public:
    // A body that comes in again is listed again; the checks only ask who is in the list, so
    // repeats do no harm.
    std::vector<const engine::SceneObject*> entered;
    void onTriggerEnter(engine::Collider& other) override { entered.push_back(&other.object()); }
};

TEST_F(ZombiePageTest, NoBodyReachesAnotherLanesVolumesAnywhereOnItsPath) {
    // The bodies stand tilted up the page, so a body's collider reaches across the lane towards
    // the next one; the physics world itself says what each volume meets. Every body is swept
    // along its whole path in both facings, the walking routines switched off.
    pageScene.setActive(true);
    player.step();
    pageScene.getComponentInChildren<GameEngineLayerHandler>()->BeginGame();
    const auto all = zombies();
    std::vector<VolumeWatch*> watches;
    for (ZombieMovement* movement : all) {
        // A movement left enabled could shift the body away from the position that the sweep sets.
        movement->setEnabled(false);
        for (TriggerHandler* volume : movement->object().getComponentsInChildren<TriggerHandler>(true))
            watches.push_back(&volume->object().addComponent<VolumeWatch>());
    }
    constexpr int kSteps = 60;
    for (const engine::Vec3 facing : {ZombieMovement::kFacingRight, ZombieMovement::kFacingLeft}) {
        // Both ends are included, which makes 61 positions per facing. With points at x = -12 and
        // 12, step 15 is a quarter of the way and puts the body at -6.
        for (int step = 0; step <= kSteps; ++step) {
            for (ZombieMovement* movement : all) {
                const engine::Vec3 one = movement->initialPos->transform().position();
                const engine::Vec3 two = movement->secondPos->transform().position();
                engine::Transform& body = movement->zombieBody->transform();
                body.setLocalEulerAngles(facing);
                body.setPosition(engine::Vec3::lerp(one, two, static_cast<float>(step) / kSteps));
            }
            // One physics step after all the bodies have moved, so that the volumes meet them at
            // their new places.
            player.step();
        }
    }
    for (VolumeWatch* watch : watches) {
        // The volume has to be a direct child of the object with ZombieMovement, or the lookup
        // that follows finds no movement.
        const engine::SceneObject& lane = *watch->object().parent();
        const engine::SceneObject* own = lane.getComponent<ZombieMovement>()->zombieBody.get();
        // Proves that the watch works at all: a volume that noticed nothing would have an empty
        // list and pass the check against strangers.
        EXPECT_NE(std::find(watch->entered.begin(), watch->entered.end(), own), watch->entered.end())
            << lane.name() << "'s own body never enters " << watch->object().name();
        for (const engine::SceneObject* body : watch->entered)
            EXPECT_EQ(body, own) << body->parent()->parent()->name() << " reaches " << lane.name() << "/"
                                 << watch->object().name();
    }
}

// With no taps, a running game's zombies go on walking: a minute in, every one of them still
// reaches both of its points, whatever the seed.
class ZombieWalkTest : public ZombiePageTest, public ::testing::WithParamInterface<std::uint32_t> {
protected:
    // The base fixture is built with the seed of this run, so each seed gets its own player and
    // page.
    ZombieWalkTest() : ZombiePageTest(GetParam()) {}
};

TEST_P(ZombieWalkTest, EveryZombieStillWalksBetweenBothPointsAfterAMinute) {
    pageScene.setActive(true);
    player.step();
    pageScene.getComponentInChildren<GameEngineLayerHandler>()->BeginGame();
    // The minute is passed before counting starts, so that visits made early in the game can't
    // hide a zombie that got stuck later.
    player.runSeconds(60);
    const auto all = zombies();
    // Near a point: within the distance at which the body enters that point's volume.
    const auto near = [](const engine::SceneObject& body, const engine::SceneObject& point) {
        // Only x is compared, the direction in which the lanes run.
        return std::abs(body.transform().position().x - point.transform().position().x) < 3.f;
    };
    std::vector<int> reachedOne(all.size()), reachedTwo(all.size());
    // Another 1050 frames are watched, and a single frame near a point is enough to count as
    // reaching it.
    for (int frame = 0; frame < 35 * 30; ++frame) {
        player.step();
        for (std::size_t i = 0; i < all.size(); ++i) {
            const engine::SceneObject& body = *all[i]->zombieBody;
            reachedOne[i] += near(body, *all[i]->initialPos);
            reachedTwo[i] += near(body, *all[i]->secondPos);
        }
    }
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_GT(reachedOne[i], 0) << all[i]->object().name() << " never comes back to point one";
        EXPECT_GT(reachedTwo[i], 0) << all[i]->object().name() << " never reaches point two";
    }
}

// Several seeds, because a zombie may get stuck under one random sequence and not under another.
INSTANTIATE_TEST_SUITE_P(Seeds, ZombieWalkTest, ::testing::Values(1u, 7u, 99u, 2024u, 31337u));

TEST_F(ZombiePageTest, TheWindowsButtonsStartPauseResumeAndRestartTheGame) {
    EXPECT_TRUE(target.isGame);
    EXPECT_EQ(target.pauseMenu.get(), &at("GameCanvas/PauseWindow"));
    pageScene.setActive(true);
    player.step();
    auto& layer = *pageScene.getComponentInChildren<GameEngineLayerHandler>();
    EXPECT_TRUE(layer.usesTimer && layer.timeIsScore);
    EXPECT_EQ(layer.gameAmbience.size(), 2u);
    EXPECT_TRUE(at("GameCanvas/StartMenu").activeSelf());
    // Time stands still while the start menu is open, and the play button sets it going.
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
    click("GameCanvas/Hud/Bar/PauseButton");
    click("GameCanvas/PauseWindow/Panel/RestartButton");
    // Restarting leads back to the start menu and doesn't begin a new round by itself.
    EXPECT_FALSE(layer.isPlaying);
    EXPECT_TRUE(at("GameCanvas/StartMenu").activeSelf());

    // Called directly, because waiting for a round to end would make the test depend on play. The
    // window's restart button must lead to the same start menu as the one in the pause window.
    layer.GameOver();
    click("GameCanvas/GameOverWindow/Panel/RestartButton");
    EXPECT_FALSE(at("GameCanvas/GameOverWindow").activeSelf());
    EXPECT_TRUE(at("GameCanvas/StartMenu").activeSelf());
}

}  // namespace
