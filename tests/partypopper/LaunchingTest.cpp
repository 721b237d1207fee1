/*
 * Checks how the party-favour launchers are chosen, what they shoot and when a launch leads to the
 * next. Some tests ask the emitter for a choice and read the triggers it set on the animators;
 * others start a launcher's routine directly or let its animation do so, then look for the favour
 * on the page. The emitter's isPlaying decides whether favours are made and launches continue, so
 * each test sets it first. Random choices are fixed by a searched seed or measured over many
 * draws.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/physics/Tags.h"
#include "tests/partypopper/PartyPopperFixture.h"

namespace {

using Shot = std::pair<int, const char*>;
constexpr const char* kLaunch = PieEmitter::kLaunchTrigger;
constexpr const char* kExtra = PieEmitter::kExtraLaunchTrigger;

// A seed whose first two draws are a = `a` (0..9) and launcher i = `chosen` (0..3).
std::uint32_t seedDrawing(int a, int chosen) {
    // Tries seeds from 0 upwards, with a fresh generator for each. The loop has no upper bound, so
    // it ends only for values within the two ranges.
    for (std::uint32_t seed = 0;; ++seed) {
        engine::Random random(seed);
        // The order matters: the emitter has to draw a first and the launcher second, or the seed
        // found here would produce another case.
        const int drawnA = random.range(0, 10);
        if (drawnA == a && random.range(0, 4) == chosen) return seed;
    }
}

class LaunchingTest : public PartyPopperFixture {
protected:
    void SetUp() override {
        showPage();
        // The favour rules run on game time; the start menu holds it at 0.
        engine.time().setTimeScale(1);
    }

    // Lists the triggers still set, by launcher and with a normal launch before an extra one.
    // Expected lists must use the same order, since they are compared as a whole.
    std::vector<Shot> firedShots() const {
        std::vector<Shot> shots;
        for (int i = 0; i < kLauncherCount; ++i)
            for (const char* trigger : {kLaunch, kExtra})
                if (fired(i, trigger)) shots.emplace_back(i, trigger);
        return shots;
    }
};

TEST_F(LaunchingTest, ChoosesTheNextLaunchesByTheTable) {
    struct Case {
        int a;
        int chosen;
        std::vector<Shot> expected;
    };
    // With a = 1 or 2, launcher 3 is joined by extra launches from launcher 0, or from 0 and 1.
    // Launchers 0 and 1 are instead joined by a normal launch of their right-hand neighbour in the
    // numbering, whichever of the two values a has. With a = 0 or 9 the chosen one fires alone.
    const Case cases[] = {
        {1, 3, {{0, kExtra}, {3, kLaunch}}},
        {2, 3, {{0, kExtra}, {1, kExtra}, {3, kLaunch}}},
        {1, 1, {{1, kLaunch}, {2, kLaunch}}},
        {2, 1, {{1, kLaunch}, {2, kLaunch}}},
        {2, 0, {{0, kLaunch}, {1, kLaunch}}},
        {0, 3, {{3, kLaunch}}},
        {9, 2, {{2, kLaunch}}},
    };
    emitter->isPlaying = true;
    for (const Case& c : cases) {
        SCOPED_TRACE("a = " + std::to_string(c.a) + ", launcher " + std::to_string(c.chosen));
        emitter->StopAnims();  // forgets earlier triggers
        // Seeded directly before the choice, so that no other draw comes in between. No frame runs
        // before the triggers are read, so no animator has used them up.
        engine.random().seed(seedDrawing(c.a, c.chosen));
        emitter->ChooseLaunchPoint();
        EXPECT_EQ(firedShots(), c.expected);
        for (engine::Animator* animator : animators) EXPECT_TRUE(animator->enabled());
    }
}

TEST_F(LaunchingTest, ANewChoiceAfterTheGameEndedOnlyStopsTheLaunchers) {
    emitter->isPlaying = false;
    // Starts the animators first, so that finding them stopped is the work of the choice.
    emitter->StartAnims();
    emitter->ChooseLaunchPoint();
    EXPECT_TRUE(firedShots().empty());
    for (engine::Animator* animator : animators) {
        EXPECT_FALSE(animator->enabled());
        EXPECT_TRUE(animator->isPlaybackStopped());
    }
}

TEST_F(LaunchingTest, FavourTypesHaveTheirOdds) {
    emitter->isPlaying = false;  // draw types without making favours
    constexpr int kDraws = 20000;
    std::array<int, 7> counts{};
    for (int n = 0; n < kDraws; ++n) {
        // The routine runs up to its first wait at once, so the type is already drawn when this
        // returns. Stopping it keeps 20000 waiting routines from piling up.
        const engine::RoutineHandle launch = launchers[0]->startRoutine(launchers[0]->Launch());
        ++counts.at(launchers[0]->pieType);
        launchers[0]->stopRoutine(launch);
    }
    // The odds add up to 1: 5 × 0.176 + 0.02 + 0.10. A tolerance of 0.01 allows 200 draws either
    // way, so type 5 may come up 200 to 600 times.
    const std::array<double, 7> odds = {0.176, 0.176, 0.176, 0.176, 0.176, 0.02, 0.10};
    for (int type = 0; type < 7; ++type)
        EXPECT_NEAR(counts[type] / double(kDraws), odds[type], 0.01) << "type " << type;
    EXPECT_TRUE(tagged(engine::Tags::pie).empty());
}

TEST_F(LaunchingTest, TheLaunchAnimationShootsAFavourAndANormalLaunchAsksForTheNext) {
    emitter->isPlaying = true;
    // Only the trigger is set; the launch itself has to come from the animation.
    animators[2]->setTrigger(kLaunch);
    frames(2);  // the animator enters its launch state, then passes its firing moment
    const int type = launchers[2]->pieType;
    const engine::SceneObject* favour = page.find("Favour" + std::to_string(type));
    ASSERT_NE(favour, nullptr);
    EXPECT_EQ(favour->transform().position(),
              animators[2]->transform().position() + engine::Vec3(0, 0.225f, 0));
    EXPECT_EQ(favour->transform().rotation(), engine::Quat::identity());

    // Nothing more until 1.0 s after the launch; by 1.2 s the chain has fired again.
    runGameSeconds(0.95);
    EXPECT_TRUE(firedShots().empty());
    EXPECT_EQ(animators[2]->getCurrentAnimatorStateInfo().name, "Idle");
    bool askedAgain = false;
    for (int n = 0; n < 10 && !askedAgain; ++n) {
        frames(1);
        // An animator may already have taken its trigger and left Idle, so either sign counts as a
        // new launch.
        askedAgain = !firedShots().empty() ||
                     std::any_of(animators.begin(), animators.end(), [](const engine::Animator* a) {
                         return a->getCurrentAnimatorStateInfo().name != "Idle";
                     });
    }
    EXPECT_TRUE(askedAgain);
}

TEST_F(LaunchingTest, AnExtraLaunchTipsItsFavourAndEndsTheChain) {
    emitter->isPlaying = true;
    launchers[1]->startRoutine(launchers[1]->ExtraLaunch());
    const std::string name = "Favour" + std::to_string(launchers[1]->pieType);
    const engine::SceneObject* favour = page.find(name);
    ASSERT_NE(favour, nullptr);
    EXPECT_EQ(favour->transform().position(),
              animators[1]->transform().position() + engine::Vec3(0, 0.225f, 0));
    EXPECT_LT(engine::Quat::angle(favour->transform().rotation(), engine::Quat::euler(-90, 0, 0)), 0.01f);

    // Well past the 1.0 s after which a normal launch asks for the next one.
    runGameSeconds(1.5);
    EXPECT_TRUE(firedShots().empty());
}

TEST_F(LaunchingTest, NoFavourIsMadeOnceTheGameStopped) {
    emitter->isPlaying = false;
    launchers[0]->startRoutine(launchers[0]->Launch());
    launchers[1]->startRoutine(launchers[1]->ExtraLaunch());
    for (const std::string_view tag : {engine::Tags::pie, engine::Tags::life, engine::Tags::barnaby})
        EXPECT_TRUE(tagged(tag).empty());
}

// Favours of one kind in flight together each have a name of their own, the first the kind's own
// (so a path names one favour, and a recorded session finds it again); a name is free again once
// its favour has gone.
TEST_F(LaunchingTest, FavoursOfOneKindInFlightHaveNamesOfTheirOwn) {
    emitter->isPlaying = true;
    // Every type the launchers draw is the same favour.
    const std::vector<engine::Prefab> oneKind(launchers[0]->pies.size(), launchers[0]->pies[0]);
    // Whatever type is drawn, the favour is now the same kind, so the names must collide.
    for (LaunchPie* launcher : launchers) launcher->pies = oneKind;
    // Extra launches do not ask for another, so exactly these three are in flight.
    for (std::size_t i = 0; i < 3; ++i) launchers[i]->startRoutine(launchers[i]->ExtraLaunch());
    for (const char* name : {"Favour0", "Favour0 2", "Favour0 3"}) EXPECT_NE(page.find(name), nullptr) << name;
    engine::SceneObject* second = page.find("Favour0 2");
    ASSERT_NE(second, nullptr);
    engine.destroy(*second);
    // The name becomes free only when the destroyed favour is really gone, hence the frame.
    frames(1);
    // The fourth launch takes the gap at 2, although 3 is still in use, and does not count on to
    // 4.
    launchers[3]->startRoutine(launchers[3]->ExtraLaunch());
    EXPECT_NE(page.find("Favour0 2"), nullptr);
    EXPECT_EQ(page.find("Favour0 4"), nullptr);
}

}  // namespace
