/*
 * Checks two components tied to scanning: the scan loss countdown, whose animator speed follows
 * the pause setting, and page six, whose set-up is shown while the tracker sees the page. The
 * countdown is enabled afresh for each setting. The page is driven by a scripted tracker, whose
 * reported state takes effect in the next step.
 */
#include <gtest/gtest.h>

#include "app/B06_Action.h"
#include "app/SettingsManager.h"
#include "app/UIScanLossCountdownScript.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/HeadlessPlayer.h"
#include "page/B06_Pencil.h"
#include "tracking/ImageTargetBehaviour.h"
#include "tracking/ScriptedTrackerSource.h"
#include "tracking/TrackerSystem.h"

using tracking::TrackingState;

namespace {

TEST(ScanLossCountdown, AnimationSpeedMakesOneSecondLastThePauseTime) {
    engine::HeadlessPlayer player;
    engine::SceneObject& countdown = player.createScene().createObject("Countdown");
    // Kept inactive so the script first becomes enabled after the pause time is set.
    countdown.setActive(false);
    auto& animator = countdown.addComponent<engine::Animator>();
    auto& script = countdown.addComponent<UIScanLossCountdownScript>();
    for (float pauseTime : {2.5f, 1.0f, 4.0f}) {
        SettingsManager::appSettings.pauseTime = pauseTime;
        countdown.setActive(true);
        EXPECT_EQ(script.countdownAnimator.get(), &animator);
        // A pause of 2.5 seconds gives speed 0.4, which stretches one second of animation to 2.5.
        EXPECT_FLOAT_EQ(animator.speed, 1 / pauseTime);
        countdown.setActive(false);
    }
}

TEST(PageSixAction, ShowsTheSetUpOnlyWhileThePageIsSeen) {
    engine::HeadlessPlayer player;
    auto source = std::make_unique<tracking::ScriptedTrackerSource>();
    // Taken before ownership moves to the tracker system; the object itself stays in place, so the
    // reference remains usable.
    tracking::ScriptedTrackerSource& script = *source;
    player.engine().system<tracking::TrackerSystem>().setSource(std::move(source));
    engine::Scene& scene = player.createScene();
    engine::SceneObject& target = scene.createObject("Page06");
    target.addComponent<tracking::ImageTargetBehaviour>();
    engine::SceneObject& setUp = target.createChild("SetUp");
    engine::SceneObject& pointCam = scene.createObject("PointCam");
    auto& pencil = setUp.addComponent<B06_Pencil>();
    auto& sound = setUp.addComponent<engine::AudioSource>();
    sound.clip = engine::AudioClip::tone("hum", 5.0, 440);
    auto& action = target.addComponent<B06_Action>();
    action.SetUp = &setUp;
    action.PointCam = &pointCam;
    action.pencilSC = &pencil;
    action.sound = &sound;
    player.step();
    ASSERT_TRUE(action.mTrackableBehaviour);

    // Seen and unseen states alternate, so each step has to switch the set-up. Limited and
    // ExtendedTracked count as unseen.
    const struct {
        TrackingState state;
        bool seen;
    } steps[] = {{TrackingState::Tracked, true},  {TrackingState::Limited, false}, {TrackingState::Detected, true},
                 {TrackingState::NoPose, false},  {TrackingState::Tracked, true},  {TrackingState::ExtendedTracked, false}};
    for (const auto& s : steps) {
        // Both are reset before the state changes, so a result cannot be left over from the step
        // before. Before a loss the set-up is showing, so the sound really starts and has to be
        // stopped.
        pencil.PencilReady = false;
        sound.play();
        script.set("Page06", s.state);
        player.step();
        EXPECT_EQ(setUp.activeSelf(), s.seen) << tracking::toString(s.state);
        EXPECT_EQ(pointCam.activeSelf(), !s.seen) << tracking::toString(s.state);
        EXPECT_EQ(pencil.PencilReady, !s.seen) << tracking::toString(s.state);
        if (!s.seen) {
            EXPECT_FALSE(sound.isPlaying());
        }
    }
}

}  // namespace
