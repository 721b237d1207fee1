/*
 * Builds the book's pages one by one under a Master object and checks how they behave when shown,
 * seen from the camera and tapped. The helpers form a chain: build() creates a hidden page and
 * runs its content builder, show() also activates it and steps one frame, at() finds a figure in
 * it, and tap() calls the figure's components directly, without a ray. The tests then let
 * simulated time pass and read animator states, sound sources and child objects. Some tests go
 * through every page target, others follow single figures through their own sequence. Pages from
 * one test stay in the same scene, so the looping tests hide each before the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/UIPageTargetBehavior.h"
#include "content/PageTargets.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/HeadlessPlayer.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "page/BalloonController.h"
#include "page/SceneClickRandomizeDelayArray.h"

namespace {

// One page target with its (hidden) page scene, filled by the content builder, in a headless player.
class PageContentTest : public ::testing::Test {
protected:
    // The fixed seed makes random choices come out the same in every run. The members below each
    // use the one before, so their order must stay.
    engine::HeadlessPlayer player{1234};
    engine::Engine& engine = player.engine();
    engine::Scene& scene = player.createScene("Main");
    // A reference member has to be bound when it is initialised, so the object is created and
    // tagged inside a lambda that is called at once.
    engine::SceneObject& master = [this]() -> engine::SceneObject& {
        engine::SceneObject& m = scene.createObject("Master");
        m.setTag("Master");
        return m;
    }();

    engine::SceneObject& build(const std::string& target) {
        engine::SceneObject& pageTarget = master.createChild(target);
        auto& behaviour = pageTarget.addComponent<UIPageTargetBehavior>();
        engine::SceneObject& pageScene = pageTarget.createChild("Scene");
        pageScene.setActive(false);
        const content::PageBuilder builder = content::pageBuilder(target);
        // The fatal ASSERT macros work only in functions that return void. This check therefore
        // records the failure and carries on, and the caller still gets a valid, empty page.
        EXPECT_TRUE(builder) << target;
        if (builder) builder({behaviour, pageScene});
        return pageScene;
    }
    // The frame stepped after activation gives components the chance to start before a test looks
    // at them.
    engine::SceneObject& show(const std::string& target) {
        engine::SceneObject& pageScene = build(target);
        pageScene.setActive(true);
        player.step();
        return pageScene;
    }
    // Throws because it has no null to return: GoogleTest reports the exception as a failure of
    // the running test, with the path in its message.
    static engine::SceneObject& at(engine::SceneObject& pageScene, const std::string& path) {
        engine::SceneObject* found = pageScene.find(path);
        if (!found) throw std::runtime_error("no " + path);
        return *found;
    }
    // What the engine does for a touch whose ray meets the object's collider.
    static void tap(engine::SceneObject& object) {
        // The receivers are copied first, because a tap may change the object's component list
        // while it is being walked. Each reference is tested again before its call, in case an
        // earlier receiver removed or disabled it.
        std::vector<engine::Ref<engine::Component>> receivers;
        for (const auto& c : object.components()) receivers.emplace_back(c.get());
        for (const auto& c : receivers)
            if (c && c->isActiveAndEnabled()) c->onTap();
    }
    // Looks at sources on the object itself and not on its children.
    static bool anyPlaying(const engine::SceneObject& object) {
        for (auto* source : object.getComponents<engine::AudioSource>())
            if (source->isPlaying()) return true;
        return false;
    }
    // Gives an empty name when there is no animator, so callers can compare without checking
    // first.
    static std::string stateOf(const engine::SceneObject& object) {
        auto* animator = object.getComponent<engine::Animator>();
        return animator ? animator->getCurrentAnimatorStateInfo().name : "";
    }
    // Everything above plain information counts, warnings as well as errors.
    bool loggedErrors() const {
        for (const auto& entry : engine.log().entries())
            if (entry.level != engine::LogLevel::Info) return true;
        return false;
    }
};

TEST_F(PageContentTest, EveryPageBuildsShowsHidesAndShowsAgainWithoutComplaint) {
    for (const std::string& target : content::pageTargetNames()) {
        SCOPED_TRACE(target);
        engine::SceneObject& pageScene = build(target);
        for (engine::SceneObject* figure : pageScene.children()) {
            // Only the page's direct children are measured, by their local position. The limits
            // match a sheet 20 units wide and 28 deep, centred on the origin, with 8 units of
            // height above it.
            const engine::Vec3 p = figure->transform().localPosition();
            EXPECT_TRUE(p.x >= -10 && p.x <= 10 && p.z >= -14 && p.z <= 14 && p.y >= 0 && p.y <= 8)
                << figure->name() << " stands off the page";
        }
        pageScene.setActive(true);
        // Time passes in both shown phases, so timers and coroutine-like sequences are interrupted
        // by the hiding and have to cope with being started a second time.
        player.runSeconds(2);
        pageScene.setActive(false);
        player.step(3);
        pageScene.setActive(true);
        player.runSeconds(1);
        pageScene.setActive(false);
    }
    EXPECT_FALSE(loggedErrors());
    for (const auto& entry : engine.log().entries())
        if (entry.level != engine::LogLevel::Info) ADD_FAILURE() << entry.message;
}

TEST_F(PageContentTest, OnlyPagesOfTheBookHaveBuilders) {
    // An unknown or empty name gives an empty builder, which is what build() tests before it calls
    // one.
    EXPECT_EQ(content::pageBuilder("NoSuchPage"), nullptr);
    EXPECT_EQ(content::pageBuilder(""), nullptr);
}

// From where the reader's camera looks down at the page, every collider is the first thing its
// ray meets: no tappable figure hides behind another.
TEST_F(PageContentTest, EveryTappableFigureCanBeReachedFromTheCamera) {
    const engine::Vec3 camera{0, 27.72f, -16.f};
    for (const std::string& target : content::pageTargetNames()) {
        SCOPED_TRACE(target);
        engine::SceneObject& pageScene = show(target);
        for (auto* collider : pageScene.getComponentsInChildren<engine::Collider>()) {
            if (collider->object().layer() == engine::Layers::IgnoreRaycast) continue;  // taps never meet it
            const engine::Vec3 centre = collider->worldCenter();
            // The ray is aimed at the collider's centre, so a figure whose edge is covered still
            // passes as long as its middle is clear.
            const auto hit = engine.system<engine::PhysicsWorld>().raycast({camera, centre - camera});
            ASSERT_TRUE(hit) << collider->object().name();
            EXPECT_EQ(hit->collider.get(), collider)
                << collider->object().name() << " is hidden behind " << hit->collider->object().name();
        }
        // All pages stand in the same place. One left active would put its colliders in the way of
        // the next page's rays.
        pageScene.setActive(false);
    }
}

// The share of a segment's sight line (camera to a point on the paper) that passes through a
// primitive mesh's local box: the slab test against the unit box (the cylinder is two units tall).
bool blocks(const engine::MeshRenderer& mesh, engine::Vec3 from, engine::Vec3 to) {
    const engine::Transform& t = mesh.object().transform();
    // Moving both ends into the mesh's own space turns a rotated or stretched prop into an upright
    // box at the origin. Fractions along the line stay the same under this change, so the results
    // from all three axes can be compared.
    const engine::Vec3 a = t.inverseTransformPoint(from), b = t.inverseTransformPoint(to);
    const float halfHeight = mesh.mesh == engine::PrimitiveType::Cylinder ? 1.f : 0.5f;
    const float lo[3] = {-0.5f, -halfHeight, -0.5f}, hi[3] = {0.5f, halfHeight, 0.5f};
    const float start[3] = {a.x, a.y, a.z}, delta[3] = {b.x - a.x, b.y - a.y, b.z - a.z};
    // Both values are fractions of the way from the camera (0) to the paper (1). With the camera
    // 27.72 units up, stopping at 0.98 leaves out roughly the last 0.55 units of height.
    float enter = 0, leave = 0.98f;  // not the paper itself
    for (int axis = 0; axis < 3; ++axis) {
        // A line that runs parallel to this pair of faces never crosses them, and dividing by its
        // near-zero delta would be meaningless. It either lies between them all the way or misses
        // the box.
        if (std::fabs(delta[axis]) < 1e-9f) {
            if (start[axis] < lo[axis] || start[axis] > hi[axis]) return false;
            continue;
        }
        // The line is between the two faces from t0 to t1. With start 2, delta -4 and faces at
        // -0.5 and 0.5, t0 is 0.625 and t1 is 0.375; the swap below puts them in order.
        float t0 = (lo[axis] - start[axis]) / delta[axis], t1 = (hi[axis] - start[axis]) / delta[axis];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        // The line must be between all three pairs of faces at once. If one axis allows 0.375 to
        // 0.625 and the next 0.7 to 0.9, nothing is left and the box is missed.
        if (enter > leave) return false;
    }
    return true;
}

// The printed title stays readable from where the reader's camera first looks at the page: the
// page's 3D props may stand beside it, but not in front of it.
TEST_F(PageContentTest, NoPropHidesThePrintedTitle) {
    // The bounds below follow from a sheet reaching from -10 to 10 and -14 to 14: 60 / 50 is 1.2
    // units in from the edge, giving 8.8 and 12.8, and 170 / 50 is 3.4 units down, giving 10.6.
    const engine::Vec3 camera{0, 27.72f, -16.f};
    // The title panel: pixels 60..940 across and 60..170 down a 1000 x 1400 picture, 50 to a unit.
    constexpr float kLeft = -8.8f, kRight = 8.8f, kTop = 12.8f, kBottom = 10.6f;
    for (const std::string& target : content::pageTargetNames()) {
        SCOPED_TRACE(target);
        engine::SceneObject& pageScene = show(target);
        std::map<std::string, int> hiders;
        int hidden = 0, samples = 0;
        // Steps of 1.1 across and 0.55 down give 17 by 5 points, 85 in all. The small allowance
        // keeps rounding from losing the last column or row. With 85 samples the whole-number
        // limit below is 4 hidden points.
        for (float x = kLeft; x <= kRight + 1e-3f; x += (kRight - kLeft) / 16)
            for (float z = kBottom; z <= kTop + 1e-3f; z += (kTop - kBottom) / 4) {
                ++samples;
                const engine::Vec3 paper{x, 0, z};
                bool seen = true;
                for (const auto* mesh : pageScene.getComponentsInChildren<engine::MeshRenderer>())
                    if (mesh->isActiveAndEnabled() && blocks(*mesh, camera, paper)) {
                        // A point behind two props counts once for each of them here but only once
                        // as hidden, so these counts may add up to more than the total.
                        ++hiders[mesh->object().name()];
                        seen = false;
                    }
                hidden += seen ? 0 : 1;
            }
        std::string names;
        for (const auto& [name, count] : hiders) names += " " + name + "(" + std::to_string(count) + ")";
        // A pole or a balloon string may cross a letter or two; nothing covers a word.
        EXPECT_LE(hidden, samples / 20) << hidden << " of " << samples << " title points hidden by" << names;
        pageScene.setActive(false);
    }
}

// One figure on every page of tap sounds and animations: a tap sounds, and its animation plays.
TEST_F(PageContentTest, ATapSoundsAndAnimatesTheFigure) {
    struct Case {
        const char* target;
        const char* figure;
        bool animates;
    };
    const Case cases[] = {{"Page27", "Oren", true},   {"Page27", "Mira", true},
                          {"Page27", "Globe", false}, {"Page27", "PrincipalBarnaby", false},
                          {"Page29", "Ball", true},   {"Page29", "Slide", true},
                          {"Page33", "Bunny", true},  {"Page33", "Snail", false},
                          {"Page35", "Dario", true},  {"Page35", "Pot1", true},
                          {"Page41", "Owl", true},    {"Page41", "Lenore", true},
                          {"Page45", "Bus", true},    {"Page45", "Pigeon", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.target) + "/" + c.figure);
        // Every case builds its page anew, even when the name repeats, so no earlier tap has moved
        // a sequence on.
        engine::SceneObject& pageScene = show(c.target);
        engine::SceneObject& figure = at(pageScene, c.figure);
        EXPECT_FALSE(anyPlaying(figure)) << "sounds wait for a tap";
        EXPECT_EQ(stateOf(figure), figure.getComponent<engine::Animator>() ? "Idle" : "");
        tap(figure);
        player.step(2);
        if (c.animates) {
            EXPECT_EQ(stateOf(figure), "Click");
        }
        // Some figures' animations make the sound a moment into the move.
        bool sounded = anyPlaying(figure);
        // Gives a delayed sound up to ten more frames and stops at the first one heard.
        for (int frame = 0; frame < 10 && !sounded; ++frame) {
            player.step();
            sounded = anyPlaying(figure);
        }
        EXPECT_TRUE(sounded);
        pageScene.setActive(false);
    }
}

TEST_F(PageContentTest, OrenCannotBeTappedAgainMidHopAndSaysSomethingNewEachTime) {
    engine::SceneObject& oren = at(show("Page27"), "Oren");
    const auto sources = oren.getComponents<engine::AudioSource>();
    ASSERT_EQ(sources.size(), 3u);
    tap(oren);
    player.step(3);
    EXPECT_TRUE(sources[0]->isPlaying());
    tap(oren);  // mid-hop: the sequence moves on, the hop does not start again
    player.step(1);
    EXPECT_TRUE(sources[1]->isPlaying());
    EXPECT_FALSE(sources[0]->isPlaying()) << "each new line stops the one before";
    // A hop started again by the second tap would be only a frame old here and close to zero, so
    // being past a tenth shows that the first is still running.
    EXPECT_GT(oren.getComponent<engine::Animator>()->getCurrentAnimatorStateInfo().normalizedTime, 0.1f);
    player.runSeconds(1);
    EXPECT_EQ(stateOf(oren), "Idle");
}

TEST_F(PageContentTest, TheBellSetsTheWholeClassJumpingOneAfterAnother) {
    engine::SceneObject& page = show("Page27");
    engine::SceneObject& bell = at(page, "Bell");
    const auto& animators = bell.getComponent<SceneClickRandomizeDelayArray>()->Animators;
    ASSERT_EQ(animators.size(), 6u);
    tap(bell);
    int jumped = 0;
    // A flag per animator stays set once its jump was seen. The first ones may be idle again
    // before the last one starts, so a single look at the end would miss them.
    std::vector<bool> seen(animators.size(), false);
    for (int frame = 0; frame < 60; ++frame) {
        player.step();
        for (std::size_t i = 0; i < animators.size(); ++i)
            if (!seen[i] && animators[i]->getCurrentAnimatorStateInfo().name == "Click") {
                seen[i] = true;
                ++jumped;
            }
    }
    EXPECT_EQ(jumped, 6);
}

TEST_F(PageContentTest, TheClockStopsTickingWhileItRingsAndTicksOnAfterwards) {
    engine::SceneObject& clock = at(show("Page27"), "Clock");
    const auto sources = clock.getComponents<engine::AudioSource>();
    ASSERT_EQ(sources.size(), 2u);
    // The sources are told apart by their order on the object: the ticking comes first, the ring
    // second.
    engine::AudioSource& ticking = *sources[0];
    engine::AudioSource& ring = *sources[1];
    EXPECT_TRUE(ticking.isPlaying()) << "the clock ticks from the moment the page is shown";
    tap(clock);
    player.step();
    EXPECT_TRUE(ring.isPlaying());
    EXPECT_TRUE(ticking.isPaused());
    // The wait follows the clip's own length, with a tenth of a second for the ticking to resume,
    // so a longer ring needs no change here.
    player.runSeconds(ring.clip->length() + 0.1);
    EXPECT_TRUE(ticking.isPlaying());
}

TEST_F(PageContentTest, PlaygroundObjectsPopInMultiplyChangeColourAndSparkle) {
    engine::SceneObject& page = show("Page29");
    engine::SceneObject& balloons = at(page, "Balloons");
    int shown = 0;
    for (auto* balloon : balloons.children()) shown += balloon->activeSelf();
    EXPECT_LT(shown, 5) << "the balloons pop in one by one";
    // Allows 0.35 seconds for each of the five balloons, 1.75 seconds in total.
    player.runSeconds(5 * 0.35);
    shown = 0;
    for (auto* balloon : balloons.children()) shown += balloon->activeSelf();
    EXPECT_EQ(shown, 5);

    engine::SceneObject& ball = at(page, "Ball");
    const std::size_t before = ball.childCount();
    // Both taps land before a frame is stepped, so the second must add its own copies and not
    // replace or swallow the first.
    tap(ball);
    tap(ball);
    player.step();
    EXPECT_EQ(ball.childCount(), before + 6) << "two taps, three copies each";
    player.runSeconds(1.1);
    EXPECT_EQ(ball.childCount(), before) << "the copies vanish again";

    engine::SceneObject& slide = at(page, "Slide");
    auto* ramp = slide.find("Body/Ramp")->getComponent<engine::SkinnedMeshRenderer>();
    // The material is remembered before the tap, as the test only asks for a different one. The
    // change is expected at once, with no frame in between.
    const auto firstPaint = ramp->sharedMaterial();
    tap(slide);
    EXPECT_NE(ramp->sharedMaterial(), firstPaint);

    engine::SceneObject& star = at(page, "MagicStar");
    engine::SceneObject& sparkles = at(star, "Sparkles");
    EXPECT_FALSE(sparkles.activeSelf());
    tap(star);
    player.step(3);
    EXPECT_TRUE(sparkles.activeSelf());
    EXPECT_GT(sparkles.getComponent<engine::ParticleSystem>()->particleCount(), 0u);

    engine::SceneObject& toyBox = at(page, "ToyBox");
    EXPECT_FALSE(at(page, "Teddy").activeSelf());
    // The box works as a switch: one tap shows the teddy, the next hides it, each within the tap
    // itself.
    tap(toyBox);
    EXPECT_TRUE(at(page, "Teddy").activeSelf());
    tap(toyBox);
    EXPECT_FALSE(at(page, "Teddy").activeSelf());
}

}  // namespace

namespace {

// The balloon page fills with balloons that hover over the page, each with its shadow drawn.
TEST_F(PageContentTest, TheBalloonPageFillsWithHoveringBalloonsAndTheirShadows) {
    engine::SceneObject& pageScene = show("Page19");
    // Twelve simulated seconds leave time for all six balloons to arrive and settle before they
    // are counted.
    player.runSeconds(12);
    const auto balloons = pageScene.getComponentsInChildren<BalloonController>();
    EXPECT_EQ(balloons.size(), 6u);
    for (const BalloonController* balloon : balloons) {
        const float height = balloon->transform().position().y;
        // Balloons bob, so a band is tested and not an exact height: a floatHeight of 4 with a
        // bobArea of 0.2 allows 3.4 to 4.6.
        EXPECT_GT(height, balloon->floatHeight - 3 * balloon->bobArea);
        EXPECT_LT(height, balloon->floatHeight + 3 * balloon->bobArea);
        ASSERT_TRUE(balloon->balloonShadow);
        const auto* particles = balloon->balloonShadow->getComponent<engine::ParticleSystem>();
        // The shadow is drawn as a single particle; none would mean no shadow, and more would mean
        // they pile up.
        EXPECT_EQ(particles->particleCount(), 1u);
        EXPECT_TRUE(balloon->balloonShadow->getComponent<engine::ParticleSystemRenderer>()->enabled());
    }
}

}  // namespace
