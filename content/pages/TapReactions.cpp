/*
 * Makes figures answer taps by adding script components to the figure's root and handing them the
 * sounds, animators and sparkles they drive. The richer reactions build on the simpler ones: a
 * speed burst starts from a tap sound, and a sparkle burst comes back as an event to pass into a
 * tap animation.
 */
#include "content/pages/TapReactions.h"

#include "engine/core/SceneObject.h"
#include "page/SceneParticleEnableScript.h"

namespace content::pages {

SceneSoundOnClick& soundOnTap(Figure figure, TapSound sound, float volume) {
    auto& source = addSound(figure.root, sound, volume);
    auto& onTap = figure.root.addComponent<SceneSoundOnClick>();
    onTap.soundArray = {&source};
    return onTap;
}

SceneClickAnimatorManager& animateOnTap(Figure figure, const Motion& idle, const Motion& click,
                                        std::vector<ClickEvent> clickEvents) {
    auto& animator = addClickAnimator(figure, idle, click, std::move(clickEvents));
    auto& manager = figure.root.addComponent<SceneClickAnimatorManager>();
    manager.objectAnimator = {&animator};
    return manager;
}

ClickEvent sparklesAt(float normalizedTime, Figure figure, const std::string& name, Vec3 position,
                      Color color, int count) {
    // A component of its own for each call, so several bursts on one figure can fire at different
    // times.
    auto& burst = figure.root.addComponent<SceneParticleEnableScript>();
    burst.particlesTwo = {&addSparkle(figure.root, name, position, color, count)};
    return callAt(normalizedTime, burst, &SceneParticleEnableScript::EnableParticlesTwo);
}

SceneLerpAnimSpeedOnClick& speedBurstOnTap(Figure figure, engine::Animator& animator, TapSound sound,
                                           float volume, const SpeedBurst& burst, float normalPitch) {
    auto& onTap = soundOnTap(figure, sound, volume);
    // soundOnTap has just filled the array with one source, so index 0 exists.
    onTap.soundArray[0]->pitch = normalPitch;
    auto& ramp = figure.root.addComponent<SceneLerpAnimSpeedOnClick>();
    ramp.anim = {&animator};
    ramp.startSpeed = 1;
    ramp.targetSpeed = burst.targetSpeed;
    // The same source that the tap plays, so the ramp bends the pitch of the sound being heard.
    ramp.soundEffect = onTap.soundArray;
    ramp.startPitch = normalPitch;
    ramp.targetPitch = burst.targetPitch;
    ramp.transitionTimeIn = burst.rampIn;
    ramp.timeAtTargetSpeed = burst.hold;
    ramp.transitionTimeOut = burst.rampOut;
    return ramp;
}

}  // namespace content::pages
