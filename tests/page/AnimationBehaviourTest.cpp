/*
 * Steps a page frame by frame to check the components that react to taps by firing animator
 * triggers or by ramping animation speed and sound pitch. A test adds its components and lists to
 * a page object, shows the page, taps, advances frames and then reads triggers, speeds and
 * pitches. Timed work runs as engine routines, so their count tells whether a run has ended.
 * Showing the page sets the components up and hiding it ends their routines. The expected numbers
 * count frames exactly, so the order of tap and step matters.
 */
#include <algorithm>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "page/SceneClick2Manager.h"
#include "page/SceneClickAnimatorManager.h"
#include "page/SceneClickRandomizeDelayArray.h"
#include "page/SceneIsClickableScript.h"
#include "page/SceneLerpAnimSpeedOnClick.h"
#include "page/SceneLerpAnimSpeedToggle.h"
#include "tests/page/PageFixture.h"

using engine::Animator;
using engine::AudioSource;
using engine::SceneObject;

namespace {

std::shared_ptr<const engine::AnimatorController> characterController() {
    engine::AnimatorController c;
    c.name = "Character";
    // Both triggers exist on each animator, so that two click managers can share a list and still
    // be told apart. No transitions are given that would use a trigger up before a test looks.
    c.parameters = {{"click"}, {"click2"}};
    c.states = {{"Idle", 1, true}, {"Walk", 2, true}};
    return std::make_shared<const engine::AnimatorController>(std::move(c));
}

class AnimationBehaviourTest : public PageFixture {
protected:
    // Names must differ within a test, because fired() reports animators by object name.
    Animator& animator(const std::string& name) {
        return child(name).addComponent<Animator>(characterController());
    }
    RefList<Animator> animators(int count) {
        RefList<Animator> out;
        for (int i = 0; i < count; ++i) out.emplace_back(animator("A" + std::to_string(i)));
        return out;
    }
    RefList<AudioSource> sounds(int count) {
        RefList<AudioSource> out;
        for (int i = 0; i < count; ++i) {
            auto& s = child("Sound" + std::to_string(i)).addComponent<AudioSource>();
            // Kept from starting by themselves; the ramps are judged by the pitch alone.
            s.playOnAwake = false;
            out.emplace_back(s);
        }
        return out;
    }
    // The animators whose trigger has fired since the last look, in list order; clears them.
    static std::vector<std::string> fired(const RefList<Animator>& list, const char* trigger = "click") {
        std::vector<std::string> out;
        for (const auto& a : list)
            if (a->isTriggerSet(trigger)) {
                // Reading also resets, so two looks without a tap or a frame between them give an
                // empty second list.
                out.push_back(a->object().name());
                a->resetTrigger(trigger);
            }
        return out;
    }
    // Shows the page and taps during its first frame, as a reader would.
    void showPageAndTap(SceneObject& object) {
        showPage();
        frames(1);
        tap(object);
    }
    // A ramp component on a "Clock" object, with its animators and sounds.
    template <class Lerp>
    Lerp& rampOn(int animatorCount, int soundCount = 0) {
        auto& lerp = child("Clock").addComponent<Lerp>();
        // The lists are filled before the page is shown, so the start speed and pitch can be
        // applied to them on enabling.
        lerp.anim = animators(animatorCount);
        lerp.soundEffect = sounds(soundCount);
        return lerp;
    }
    static float speed(const RefList<Animator>& list, std::size_t i = 0) { return list[i]->speed; }
    static float pitch(const RefList<AudioSource>& list, std::size_t i = 0) { return list[i]->pitch; }
};

// --- Trigger components and the clickable gate ----------------------------------------------------

TEST_F(AnimationBehaviourTest, ClickManagersFireTheirOwnTriggerOnEveryAnimatorWhileClickable) {
    // Both managers sit on one object, so a single tap reaches them both.
    SceneObject& character = child("Character");
    auto& click = character.addComponent<SceneClickAnimatorManager>();
    auto& click2 = character.addComponent<SceneClick2Manager>();
    click.objectAnimator = animators(2);
    // The same animators serve both managers; only the trigger name says which one acted.
    click2.objectAnimator = click.objectAnimator;
    showPage();
    EXPECT_TRUE(click.IsClickable);
    EXPECT_TRUE(click2.IsClickable);

    tap(character);
    EXPECT_EQ(fired(click.objectAnimator, "click"), (std::vector<std::string>{"A0", "A1"}));
    EXPECT_EQ(fired(click.objectAnimator, "click2"), (std::vector<std::string>{"A0", "A1"}));

    // Each manager has its own flag: switching this one off must leave the other firing.
    click2.IsClickable = false;
    tap(character);
    EXPECT_EQ(fired(click.objectAnimator, "click").size(), 2u);
    EXPECT_TRUE(fired(click.objectAnimator, "click2").empty());
}

TEST_F(AnimationBehaviourTest, ClickableGateHoldsUntilSwitchedOnOrThePageIsShownAgain) {
    SceneObject& character = child("Character");
    auto& click = character.addComponent<SceneClickAnimatorManager>();
    auto& click2 = character.addComponent<SceneClick2Manager>();
    click.objectAnimator = animators(1);
    click2.objectAnimator = click.objectAnimator;
    auto& gate = character.addComponent<SceneIsClickableScript>();
    // The gate works on the manager it is given here. The second one stays outside it, although it
    // is on the same object.
    gate.ClickManager = click;
    showPage();

    gate.IsClickableOff();
    // Called twice to show that it sets the flag and does not flip it; a toggle would be back on
    // now.
    gate.IsClickableOff();
    tap(character);
    EXPECT_TRUE(fired(click.objectAnimator, "click").empty());
    EXPECT_EQ(fired(click.objectAnimator, "click2").size(), 1u) << "the gate is for the click manager alone";

    gate.IsClickableOn();
    tap(character);
    EXPECT_EQ(fired(click.objectAnimator, "click").size(), 1u);

    // Left off on purpose, so that only showing the page again can make the tap work.
    gate.IsClickableOff();
    hidePage();
    showPage();
    tap(character);
    EXPECT_EQ(fired(click.objectAnimator, "click").size(), 1u) << "showing the page makes it clickable again";
}

// --- Random order -----------------------------------------------------------------------------------

TEST_F(AnimationBehaviourTest, ThreeAnimatorsHalfASecondApartInANewOrderOnEachTap) {
    player.setFrameDuration(1.0 / 32);  // half a second is exactly 16 frames
    SceneObject& crowd = child("Crowd");
    auto& random = crowd.addComponent<SceneClickRandomizeDelayArray>();
    random.Animators = animators(3);
    random.time = 1.5f;
    // A copy to compare with after each run: the shuffle must not disturb the list set by the
    // designer.
    const RefList<Animator> designerOrder = random.Animators;
    showPage();
    frames(1);
    // The total time is shared among the animators: 1.5 seconds for three gives 0.5 seconds
    // between triggers.
    EXPECT_FLOAT_EQ(random.timeBetweenTriggers, 0.5f);

    std::vector<std::vector<std::string>> orders;
    for (int run = 0; run < 5; ++run) {
        tap(crowd);
        std::vector<std::string> order = fired(random.Animators);
        EXPECT_EQ(order.size(), 1u) << "the first fires with the tap";
        // The first trigger has already come with the tap, so two are left. Each must stay away
        // for 15 frames and arrive on the 16th.
        for (int trigger = 1; trigger < 3; ++trigger) {
            frames(15);
            EXPECT_TRUE(fired(random.Animators).empty());
            frames(1);
            const auto now = fired(random.Animators);
            ASSERT_EQ(now.size(), 1u);
            order.push_back(now[0]);
        }
        frames(16);  // the wait after the last one ends the run
        EXPECT_EQ(engine.routines().count(), 0u);
        // Each animator must appear exactly once in a run; the order itself is left open.
        EXPECT_TRUE(std::is_permutation(order.begin(), order.end(), std::vector<std::string>{"A0", "A1", "A2"}.begin()));
        orders.push_back(order);
        EXPECT_TRUE(random.Animators == designerOrder);
    }
    // Only the first run is compared with the rest. If the six orders are equally likely, five
    // equal runs would come up by chance once in 6 * 6 * 6 * 6 = 1296 times.
    EXPECT_TRUE(std::any_of(orders.begin() + 1, orders.end(), [&](const auto& o) { return o != orders[0]; }));
}

TEST_F(AnimationBehaviourTest, RandomOrderTapsDuringARunStartRunsAlongsideAndAnEmptyListEndsAtOnce) {
    SceneObject& crowd = child("Crowd");
    auto& random = crowd.addComponent<SceneClickRandomizeDelayArray>();
    random.Animators = animators(3);
    SceneObject& nobody = child("Nobody");
    nobody.addComponent<SceneClickRandomizeDelayArray>();
    showPage();
    frames(1);
    tap(crowd);
    frames(5);
    // Five frames in, the first run is still waiting. The tap adds a second routine and does not
    // replace the first.
    tap(crowd);
    EXPECT_EQ(engine.routines().count(), 2u);
    int fires = 0;
    for (int f = 0; f < 2 * kFps; ++f, frames(1)) fires += static_cast<int>(fired(random.Animators).size());
    EXPECT_EQ(fires, 6);
    // With no animators there is no time to divide and nothing to wait for, so no routine is left
    // behind.
    tap(nobody);
    EXPECT_EQ(engine.routines().count(), 0u);
}

// --- Speed ramps --------------------------------------------------------------------------------------

TEST_F(AnimationBehaviourTest, BackAndForthSlowsToAStopHoldsAndSpeedsUpAgain) {
    auto& lerp = rampOn<SceneLerpAnimSpeedOnClick>(2, 1);
    SceneObject& clock = lerp.object();
    // Two seconds are 70 frames. The hold begins after frame 36, and 36 + 70 gives frame 106 for
    // the first step upwards.
    lerp.timeAtTargetSpeed = 2;
    showPageAndTap(clock);
    struct Point {
        int frame;
        float speed;
        float tolerance;
    };
    // Ramp down over frames 0..34, the end value at 35, a frame more, the two-second hold, then
    // the same ramp up from frame 106.
    const std::vector<Point> points = {{0, 1 - 1.f / 35, 1e-5f}, {17, 0.486f, 0.01f}, {34, 0, 1e-4f},
                                       {35, 0, 0},       {100, 0, 0},           {106, 1.f / 35, 1e-4f},
                                       {123, 0.514f, 0.01f}, {140, 1, 1e-4f}, {141, 1, 0}};
    int at = 0;
    for (const Point& p : points) {
        // The frame numbers are absolute, so only the difference from the last point is stepped.
        // The points must stay in rising order.
        frames(p.frame - at);
        at = p.frame;
        SCOPED_TRACE(p.frame);
        EXPECT_NEAR(speed(lerp.anim, 0), p.speed, p.tolerance);
        EXPECT_NEAR(speed(lerp.anim, 1), p.speed, p.tolerance);
        EXPECT_NEAR(pitch(lerp.soundEffect), p.speed, p.tolerance);
    }
    // The routine outlives its last change of speed by a moment, so it gets two more frames to
    // finish.
    frames(2);
    EXPECT_EQ(engine.routines().count(), 0u);
}

TEST_F(AnimationBehaviourTest, BackAndForthCyclesOverlapAndThePageResetsThem) {
    auto& lerp = rampOn<SceneLerpAnimSpeedOnClick>(1, 1);
    SceneObject& clock = lerp.object();
    // Must be set before the page is shown, since enabling copies it to the sounds.
    lerp.startPitch = 1.2f;
    showPageAndTap(clock);
    EXPECT_NEAR(pitch(lerp.soundEffect), 1.2f - 1.2f / 35, 1e-5) << "from the start pitch set on enabling";
    frames(10);
    tap(clock);
    frames(10);
    // The first cycle has made 1 + 10 + 10 = 21 steps and the second 1 + 10 = 11. Each step
    // subtracts from the current speed, so 32 of 35 steps are gone and 3/35 is left.
    EXPECT_NEAR(speed(lerp.anim), 1 - (21 + 11) / 35.f, 1e-4) << "both cycles' steps count";
    hidePage();
    // Changed after hiding, so the speed of 1 below comes from showing the page and not from a
    // cycle still running.
    lerp.anim[0]->speed = 0.3f;
    showPage();
    EXPECT_FLOAT_EQ(speed(lerp.anim), 1);
    EXPECT_EQ(engine.routines().count(), 0u);
}

TEST_F(AnimationBehaviourTest, ToggleRampsToTheTargetAndBackOnAlternateTaps) {
    auto& toggle = rampOn<SceneLerpAnimSpeedToggle>(2, 2);
    SceneObject& clock = toggle.object();
    toggle.startSpeed = 0.8f;
    toggle.targetSpeed = 0.2f;
    toggle.startPitch = 1;
    toggle.targetPitch = 1.5f;
    showPage();
    // The start pitch of 1 is not used on enabling; it is the value the way back ends at.
    EXPECT_FLOAT_EQ(pitch(toggle.soundEffect, 1), 0.8f) << "sounds start at the speed value";
    struct Step {
        float speed, pitch;
    };
    // Odd taps lead to the target and even taps back to the start. Speed and pitch have separate
    // ends, and the two frames beyond the second leave room for the pitch, which finishes later.
    for (const Step& s : std::vector<Step>{{0.2f, 1.5f}, {0.8f, 1.f}, {0.2f, 1.5f}}) {
        tap(clock);
        frames(kFps + 2);
        EXPECT_FLOAT_EQ(speed(toggle.anim, 0), s.speed);
        EXPECT_FLOAT_EQ(speed(toggle.anim, 1), s.speed);
        EXPECT_FLOAT_EQ(pitch(toggle.soundEffect, 0), s.pitch) << "the pitch ramp ends after the speed ramp";
        EXPECT_FLOAT_EQ(pitch(toggle.soundEffect, 1), s.pitch);
    }
    EXPECT_EQ(toggle.clickCount, 3);
    hidePage();
    showPage();
    // With the count at zero the next tap counts as odd again and heads for the target.
    EXPECT_EQ(toggle.clickCount, 0);
    EXPECT_FLOAT_EQ(speed(toggle.anim), 0.8f);
}

TEST_F(AnimationBehaviourTest, ToggleWaitEatsIntoTheRamp) {
    auto& toggle = rampOn<SceneLerpAnimSpeedToggle>(1);
    SceneObject& clock = toggle.object();
    // The wait is part of the one-second ramp and does not lengthen it. Half a second is 17.5
    // frames, so frame 17 is still before the first change.
    toggle.waitBeforeTimeChange = 0.5f;
    showPageAndTap(clock);
    frames(17);
    EXPECT_FLOAT_EQ(speed(toggle.anim), 1) << "nothing changes during the wait";
    frames(17);
    // The steps keep their size of 1/35, so the shorter time covers only about half the distance;
    // the last step sets the target outright.
    EXPECT_NEAR(speed(toggle.anim), 0.5f, 0.02f) << "about halfway in what is left of the second";
    frames(1);
    EXPECT_FLOAT_EQ(speed(toggle.anim), 0) << "then the jump to the target at one second";

    tap(clock);  // the way back does not wait
    // On the way back the tap leaves the speed as it was and the first change comes with the next
    // frame.
    EXPECT_FLOAT_EQ(speed(toggle.anim), 0);
    frames(1);
    EXPECT_NEAR(speed(toggle.anim), 1.f / 35, 1e-5);
}

TEST_F(AnimationBehaviourTest, ToggleCountWrapsAtAThousandAndKeepsAlternating) {
    auto& toggle = rampOn<SceneLerpAnimSpeedToggle>(1);
    SceneObject& clock = toggle.object();
    showPage();
    // No frame passes between these taps, so their ramps all run side by side afterwards. The
    // speed must still end where the last tap sends it.
    for (int i = 0; i < 999; ++i) tap(clock);
    EXPECT_EQ(toggle.clickCount, 999);
    tap(clock);
    // The wrap keeps the alternation because 1000 is even: tap 1000 counts as even and goes back,
    // and tap 1001 gives a count of 1, which is odd.
    EXPECT_EQ(toggle.clickCount, 0);
    frames(kFps + 2);
    EXPECT_FLOAT_EQ(speed(toggle.anim), 1) << "the thousandth tap ramped back to the start";
    tap(clock);
    frames(kFps + 2);
    EXPECT_FLOAT_EQ(speed(toggle.anim), 0) << "the 1001st ramps towards the target";
    EXPECT_EQ(toggle.clickCount, 1);
}

TEST_F(AnimationBehaviourTest, EqualRampEndsChangeNothingUntilTheLastStep) {
    auto& toggle = rampOn<SceneLerpAnimSpeedToggle>(1);
    SceneObject& clock = toggle.object();
    toggle.targetSpeed = 1;
    showPageAndTap(clock);
    // Start and target are both 1, so each step adds nothing and a speed changed from outside
    // survives them. Only the final step assigns the end value, and that is where 0.7 becomes 1.
    toggle.anim[0]->speed = 0.7f;
    frames(kFps - 1);
    EXPECT_FLOAT_EQ(speed(toggle.anim), 0.7f);
    frames(1);
    EXPECT_FLOAT_EQ(speed(toggle.anim), 1);
}

TEST_F(AnimationBehaviourTest, ToggleWithFewerSoundsThanAnimatorsPairsWhatItCan) {
    auto& toggle = rampOn<SceneLerpAnimSpeedToggle>(3, 1);
    SceneObject& clock = toggle.object();
    toggle.targetPitch = 0.5f;
    showPageAndTap(clock);
    frames(kFps + 2);
    // The third animator has no sound at its index, yet it must reach its target like the others,
    // and the one sound must still complete its ramp.
    EXPECT_FLOAT_EQ(speed(toggle.anim, 2), 0);
    EXPECT_FLOAT_EQ(pitch(toggle.soundEffect), 0.5f);
}

}  // namespace
