/*
 * Plays the balloon page in a headless player and checks how balloons spawn, hover, answer taps,
 * burst and cast shadows. The helpers build objects under the hidden page and fill their fields; a
 * test then shows the page, may call SpawnBalloon to skip the wait, and steps frames before it
 * reads the results. Balloons, shadows and confetti end up as children of the spawner, so its
 * child count tells how much is alive. The shadow test at the end does without a spawner and pairs
 * one shadow with a bare caster.
 */
#include <algorithm>

#include "engine/input/Input.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/Tags.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "page/BalloonController.h"
#include "page/BalloonSpawner.h"
#include "page/BlobMechanics.h"
#include "page/CactusDancingBehavior.h"
#include "tests/page/PageFixture.h"

using engine::SceneObject;
using engine::Vec3;

namespace {

// The balloon page's parts: a camera at the origin looking along +z, a spawner on the page with
// balloon, shadow and confetti templates like the page's own, and a cactus.
class BalloonPageTest : public PageFixture {
protected:
    // The camera belongs to the scene and not to the page, so hiding the page leaves it active.
    BalloonPageTest() {
        SceneObject& cameraObject = scene.createObject("Camera");
        cameraObject.setTag("MainCamera");
        camera = &cameraObject.addComponent<engine::Camera>();
    }

    static engine::Prefab balloonTemplate() {
        return {"Balloon", [](SceneObject& balloon) {
                    balloon.setLayer(engine::Layers::Balloons);
                    auto& body = balloon.addComponent<engine::Rigidbody>();
                    body.setUseGravity(false);
                    body.setDrag(1);
                    balloon.addComponent<engine::SphereCollider>().setRadius(0.3f);
                    // The tap test takes isPlaying() as the sign of a boop, so the source must not
                    // start by itself.
                    balloon.addComponent<engine::AudioSource>().playOnAwake = false;
                    balloon.createChild("Skin").addComponent<engine::MeshRenderer>();
                    auto& controller = balloon.addComponent<BalloonController>();
                    // At 0.3 s the clip outlasts the two frames (about 0.06 s) between a tap and
                    // the check that it is playing.
                    controller.boopSounds = {engine::AudioClip::silent("Boop", 0.3)};
                    controller.confettiPrefab = {"Confetti", [](SceneObject&) {}};
                }};
    }
    static engine::Prefab shadowTemplate() {
        return {"Shadow", [](SceneObject& shadow) {
                    shadow.addComponent<engine::ParticleSystemRenderer>();
                    shadow.addComponent<BlobMechanics>();
                }};
    }

    // Call this while the page is hidden: the fields are filled after addComponent, and the
    // spawner should meet its first enabling with all of them set.
    BalloonSpawner& spawner(int maxBalloons = 6) {
        SceneObject& o = child("Spawner");
        o.transform().setPosition({0, 0, 10});
        auto& s = o.addComponent<BalloonSpawner>();
        s.sceneCamera = camera;
        s.balloonPrefab = balloonTemplate();
        s.shadowPrefab = shadowTemplate();
        s.balloonColors = {std::make_shared<engine::Material>("Red"),
                           std::make_shared<engine::Material>("Blue"),
                           std::make_shared<engine::Material>("Yellow")};
        s.maxBalloons = maxBalloons;
        return s;
    }

    // The controller has one state and no transitions, so nothing uses up a trigger and an action
    // set by a tap can still be read frames later. The idles are bools, which the dancing
    // behaviour holds on one at a time.
    SceneObject& cactus(Vec3 at) {
        SceneObject& o = child("Cactus");
        o.setTag(std::string(engine::Tags::Cactus));
        o.setLayer(engine::Layers::Cactus);
        o.transform().setPosition(at);
        o.addComponent<engine::SphereCollider>().setRadius(0.5f);
        auto& animator = o.addComponent<engine::Animator>();
        engine::AnimatorController controller;
        for (const char* idle : {"Idle0", "Idle1", "Idle2"})
            controller.parameters.push_back({idle, engine::AnimatorParameterType::Bool});
        for (const char* action : {"Action0", "Action1", "Action2"})
            controller.parameters.push_back({action});
        controller.states.push_back({.name = "Idle"});
        animator.setController(std::move(controller));
        o.addComponent<CactusDancingBehavior>().sceneCamera = camera;
        return o;
    }

    // Finds the balloons alive at the time of the call. The pointers do not outlive their
    // balloons, so fetch them again after a burst or a page hide.
    static std::vector<BalloonController*> balloons(const BalloonSpawner& s) {
        return s.object().getComponentsInChildren<BalloonController>();
    }
    // Counts how many of the named parameters are on, so a test can ask for exactly one of a group
    // without knowing which one was picked.
    static int setCount(const engine::Animator& animator, std::initializer_list<const char*> names,
                        bool trigger) {
        return static_cast<int>(std::count_if(names.begin(), names.end(), [&](const char* name) {
            return trigger ? animator.isTriggerSet(name) : animator.getBool(name);
        }));
    }
    // Goes through the input system instead of calling onTap, so the ray from the camera decides
    // whether the cactus or the balloon receives the tap.
    void tapScreenCentre() {
        engine.system<engine::Input>().tap({540, 960});
        frames(2);
    }

    engine::Camera* camera = nullptr;
};

TEST_F(BalloonPageTest, TheSpawnerFillsUpToItsLimitCountingBurstEffectsAsPlaces) {
    struct Case {
        int burstEffects;
        std::size_t balloons;
    };
    // A balloon and its shadow are two children of the spawner, while a burst effect is one. Two
    // effects therefore take up one of the six places and leave room for five balloons.
    for (const Case c : {Case{0, 6}, Case{2, 5}}) {
        SCOPED_TRACE(c.burstEffects);
        BalloonSpawner& s = spawner();
        for (int i = 0; i < c.burstEffects; ++i) s.object().createChild("Confetti" + std::to_string(i));
        showPage();
        // This is 180 frames, or 5.14 s: the fifth balloon is out and a sixth is not yet due. The
        // five further seconds below show whether the limit holds.
        frames(kFps * 5 + 5);
        EXPECT_EQ(balloons(s).size(), std::min<std::size_t>(5, c.balloons)) << "one a second";
        frames(kFps * 5);
        EXPECT_EQ(balloons(s).size(), c.balloons);
        for (const BalloonController* balloon : balloons(s)) {
            EXPECT_TRUE(balloon->balloonShadow);
            EXPECT_EQ(balloon->confettiParent.get(), &s.object());
            EXPECT_EQ(balloon->sceneCamera.get(), camera);
        }
        hidePage();
        // The old spawner has to be gone before the next case shows the page again, or both would
        // spawn. The page is already hidden, as spawner() needs.
        engine.destroy(s.object());
        frames(1);
    }
}

TEST_F(BalloonPageTest, HidingThePageClearsItsBalloonsAndShowingItStartsAfresh) {
    BalloonSpawner& s = spawner(3);
    showPage();
    frames(kFps * 4);
    ASSERT_EQ(s.object().childCount(), 6u);
    hidePage();
    frames(1);
    EXPECT_EQ(s.object().childCount(), 0u);
    showPage();
    // Counting from the new showing, 17 frames are about 0.49 s, short of the first spawn. With 35
    // more it is 1.49 s, and one balloon with its shadow makes two children.
    frames(kFps / 2);
    EXPECT_EQ(s.object().childCount(), 0u) << "the first new balloon waits its delay";
    frames(kFps);
    EXPECT_EQ(s.object().childCount(), 2u);
}

TEST_F(BalloonPageTest, FloatForceStaysWithinItsBounds) {
    BalloonSpawner& s = spawner();
    showPage();
    // Spawns at once instead of waiting a second. No frame runs in this test, so this stays the
    // one balloon and nothing but setPosition moves it.
    s.SpawnBalloon();
    BalloonController& balloon = *balloons(s).front();
    struct Case {
        float height;
        bool rise;
        float bobSide;
        float force;
    };
    // The values fit a hover height of 1 with bobSide added to give the aim. Rising from 0, the
    // aim is 1.1 and the force 1.1 / 1.1 = 1. Sinking from 1.5, the aim is 0.9 and the force -(1.5
    // - 0.9) / (2 - 0.9) = -0.6 / 1.1. The size is then held between 0.1 and 1, so the 0.01 left
    // at 1.09 or 0.91 still gives 0.1.
    const Case cases[] = {
        {0, true, 0.1f, 1},                  // far below: the whole force
        {-3, true, 0.1f, 1},                 // further still: no more than that
        {1.09f, true, 0.1f, 0.1f},           // just below the top of the band: the least force
        {1.5f, false, -0.1f, -0.6f / 1.1f},  // above: against the distance to twice the hover height
        {10, false, -0.1f, -1},
        {0.91f, false, -0.1f, -0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        balloon.balloonRigidbody->setPosition({0, c.height, 10});
        EXPECT_NEAR(balloon.CalculateFloatForce(c.rise, c.bobSide), c.force, 1e-5);
    }
}

TEST_F(BalloonPageTest, ABalloonBobsBetweenTheEdgesOfItsBand) {
    BalloonSpawner& s = spawner(1);
    showPage();
    s.SpawnBalloon();
    engine::Rigidbody& body = *balloons(s).front()->balloonRigidbody;
    // Rising inside the band it still aims at the top; sinking inside it, at the bottom.
    body.setPosition({0, 1.05f, 10});
    body.setVelocity({0, 0.01f, 0});
    frames(1);
    EXPECT_GT(body.velocity().y, 0.01f);
    body.setPosition({0, 1.05f, 10});
    body.setVelocity({0, -0.01f, 0});
    frames(1);
    EXPECT_LT(body.velocity().y, -0.01f);

    body.setPosition({0, 0.4f, 10});
    body.setVelocity({});
    // Ten seconds let the climb from 0.4 die down, so the extremes measured next belong to the
    // steady bobbing. The limit of one balloon keeps the spawner from adding others meanwhile.
    frames(kFps * 10);
    float low = 10, high = -10;
    for (int i = 0; i < kFps * 10; ++i) {
        frames(1);
        low = std::min(low, body.position().y);
        high = std::max(high, body.position().y);
    }
    EXPECT_LT(low, 1.f);
    EXPECT_GT(high, 1.f);
    EXPECT_GT(low, 0.5f);
    EXPECT_LT(high, 1.5f);
}

TEST_F(BalloonPageTest, ATapBatsTheBalloonAwayUnlessTheCactusIsInFront) {
    BalloonSpawner& s = spawner(1);
    SceneObject& plant = cactus({0, 0, 5});
    showPage();
    s.SpawnBalloon();
    BalloonController& balloon = *balloons(s).front();
    balloon.balloonRigidbody->setPosition({0, 0, 10});
    frames(1);
    const engine::Animator& dancer = *plant.getComponent<engine::Animator>();
    ASSERT_EQ(setCount(dancer, {"Idle0"}, false), 1) << "the starting idle";

    tapScreenCentre();
    EXPECT_EQ(setCount(dancer, {"Action0", "Action1", "Action2"}, true), 1);
    EXPECT_EQ(setCount(dancer, {"Idle0", "Idle1", "Idle2"}, false), 1);
    EXPECT_NEAR(balloon.balloonRigidbody->velocity().z, 0, 1e-4) << "shielded by the cactus";
    EXPECT_FALSE(balloon.balloonAudio->isPlaying());

    // At x = 5 the cactus, with its radius of 0.5, is well clear of the central ray. The balloon
    // has been climbing from y = 0 for a few frames only, so the ray still meets its sphere of
    // radius 0.3.
    plant.transform().setPosition({5, 0, 5});
    frames(1);
    tapScreenCentre();
    EXPECT_GT(balloon.balloonRigidbody->velocity().z, 0.5f) << "pushed away from the camera";
    EXPECT_TRUE(balloon.balloonAudio->isPlaying());
}

TEST_F(BalloonPageTest, ABalloonTouchingTheCactusBurstsIntoConfettiWithItsShadow) {
    BalloonSpawner& s = spawner(1);
    cactus({3, 1, 10});
    showPage();
    s.SpawnBalloon();
    BalloonController& balloon = *balloons(s).front();
    // A Ref turns empty when its object is destroyed, so the shadow's end can be seen after the
    // balloon that pointed to it has gone.
    const engine::Ref<SceneObject> shadow = balloon.balloonShadow;
    // The centres are 0.4 apart and the radii add up to 0.8, so the two colliders overlap from the
    // first step.
    balloon.balloonRigidbody->setPosition({2.6f, 1, 10});
    frames(3);
    EXPECT_FALSE(shadow);
    EXPECT_TRUE(balloons(s).empty());
    ASSERT_EQ(s.object().childCount(), 1u);
    const SceneObject& confetti = s.object().child(0);
    EXPECT_EQ(confetti.name(), "Confetti");
    // The confetti template sets no rotation, so the 270 degrees about x come from the burst.
    EXPECT_NEAR(confetti.transform().eulerAngles().x, 270, 0.01);
}

// A shadow under a caster, with the defaults: alpha 128 on the ground, 0 at height 2.
class BlobShadowTest : public PageFixture {
protected:
    SceneObject& caster = child("Caster");
    SceneObject& shadowObject = child("Shadow");
    engine::ParticleSystemRenderer& renderer = shadowObject.addComponent<engine::ParticleSystemRenderer>();
    BlobMechanics& blob = shadowObject.addComponent<BlobMechanics>();

    // The members above are built in the order of their declaration, so the renderer is on the
    // object before the blob. The page is still hidden here, which lets these fields be set before
    // the first enabling.
    BlobShadowTest() {
        blob.shadowMaterial = std::make_shared<engine::Material>("Shadow");
        blob.minScale = {2, 1, 2};
    }
    // Valid only while the blob holds its own material copy: hiding the page drops it.
    float alpha() const { return blob.shadowMaterialCopy->getColor(engine::Material::kTintColor).a; }
    float scaleX() const { return shadowObject.transform().localScale().x; }
    void casterAt(float height) {
        caster.transform().setPosition({3, height, -4});
        frames(1);
    }
};

TEST_F(BlobShadowTest, TheShadowFadesAndGrowsWithHeightAndKeepsItsLookOutsideTheRange) {
    caster.transform().setPosition({3, 1, -4});
    showPage();
    EXPECT_FALSE(renderer.enabled()) << "hidden until it has a caster and a first look";
    frames(2);
    EXPECT_FALSE(renderer.enabled());
    blob.shadowCaster = &caster;
    // At height 1 of 2 the alpha is half of 128, which is 64, and the scale is 1.2 times minScale.
    frames(3);
    EXPECT_TRUE(renderer.enabled());
    EXPECT_EQ(renderer.renderMode, engine::ParticleRenderMode::HorizontalBillboard);
    EXPECT_NE(blob.shadowMaterialCopy, blob.shadowMaterial) << "a copy of its own";
    EXPECT_EQ(renderer.sharedMaterial(), blob.shadowMaterialCopy);
    EXPECT_NEAR(shadowObject.transform().position().x, 3, 1e-5);
    EXPECT_NEAR(shadowObject.transform().position().y, 0.01f, 1e-5);
    EXPECT_NEAR(alpha(), 64.f / 255, 1e-4) << "halfway up";
    EXPECT_NEAR(scaleX(), 2 * 1.2f, 1e-4);

    // Above the range the alpha goes to 0 but the scale is not worked out again, so it stays at
    // the 1.2 from height 1.
    casterAt(3);
    EXPECT_NEAR(alpha(), 0, 1e-5) << "above the top";
    EXPECT_NEAR(scaleX(), 2 * 1.2f, 1e-4) << "at the scale it last had";
    casterAt(0);
    EXPECT_NEAR(alpha(), 128.f / 255, 1e-4);
    EXPECT_NEAR(scaleX(), 2, 1e-4);
    casterAt(-1);
    EXPECT_NEAR(alpha(), 128.f / 255, 1e-4) << "below the ground: its last look";
    EXPECT_NEAR(shadowObject.transform().position().y, 0.01f, 1e-5);

    hidePage();
    EXPECT_FALSE(blob.shadowMaterialCopy);
}

}  // namespace
