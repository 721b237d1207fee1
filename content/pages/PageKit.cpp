/*
 * Puts figures together from scene objects, meshes, tap boxes, sounds, sparkles and lettering, and
 * gives them their animations. The motion makers return plain data: keyed tracks addressed by path
 * to the body child, with times running from 0 to the motion's length. Nothing moves until one of
 * the animator builders copies those tracks into the states of a controller and hands it to an
 * animator on the figure's root. For that reason a figure's root and body must exist first, and a
 * part that blinks must be a child of the body. The functions share no mutable state; what they
 * return by reference lives in the scene, so callers can go on adjusting it.
 */
#include "content/pages/PageKit.h"

#include <algorithm>

#include "app/SettingsManager.h"
#include "content/PlaceholderFigures.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text3D.h"
#include "page/AnimatorParameters.h"
#include "page/TimedSetInactive.h"

namespace content::pages {

namespace {

using engine::PropertyTrack;
using engine::TrackKey;
using engine::TrackProperty;

// The mixer group that page sounds play through, so the sound slider governs them.
constexpr const char* kSoundEffectsGroup = "SoundEffects";

// Makes one track for the body from time and vector pairs. The third member of each key, the
// colour, stays at its default because only colour tracks use it. The keys are stored in the order
// given, and the callers list them by rising time.
PropertyTrack bodyTrack(TrackProperty property, std::vector<std::pair<float, Vec3>> keys) {
    PropertyTrack track{kBody, property, {}};
    for (const auto& [time, value] : keys) track.keys.push_back({time, value, {}});
    return track;
}

}  // namespace

Figure addFigureRoot(engine::SceneObject& parent, const std::string& name, Vec3 position, float yawDegrees) {
    engine::SceneObject& root = parent.createChild(name);
    root.transform().setLocalPosition(position);
    root.transform().setLocalEulerAngles({0, yawDegrees, 0});
    return {root, root.createChild(kBody)};
}

engine::SceneObject& addPart(engine::SceneObject& parent, const std::string& name, engine::PrimitiveType mesh,
                             engine::Color color, Vec3 position, Vec3 scale, Vec3 eulerDegrees) {
    // The rotation is applied after the part is created because addFigure is given only position
    // and scale.
    engine::SceneObject& part = addFigure(parent, name, mesh, color, position, scale);
    part.transform().setLocalEulerAngles(eulerDegrees);
    return part;
}

engine::SkinnedMeshRenderer& addSkinnedPart(engine::SceneObject& parent, const std::string& name,
                                            engine::PrimitiveType mesh, engine::Color color, Vec3 position,
                                            Vec3 scale) {
    engine::SceneObject& part = parent.createChild(name);
    part.transform().setLocalPosition(position);
    part.transform().setLocalScale(scale);
    auto& renderer = part.addComponent<engine::SkinnedMeshRenderer>();
    renderer.mesh = mesh;
    // Each call makes a new material, so recolouring this one does not tint other parts made here.
    renderer.setSharedMaterial(std::make_shared<engine::Material>(name + "Material", color));
    return renderer;
}

std::vector<std::shared_ptr<engine::Material>> paints(const std::string& name,
                                                      const std::vector<engine::Color>& colors) {
    std::vector<std::shared_ptr<engine::Material>> out;
    for (std::size_t i = 0; i < colors.size(); ++i)
        out.push_back(std::make_shared<engine::Material>(name + "Paint" + std::to_string(i), colors[i]));
    return out;
}

// The box goes on the root, not the body, so its size is in the root's local units. With a height
// of 2 the centre sits at y = 1 and the box spans y from 0 to 2.
engine::BoxCollider& makeTappable(Figure figure, Vec3 size) {
    auto& collider = figure.root.addComponent<engine::BoxCollider>();
    collider.setSize(size);
    collider.setCenter({0, size.y / 2, 0});
    return collider;
}

engine::AudioSource& addSound(engine::SceneObject& object, TapSound sound, float volume, bool idleLoop) {
    auto& source = object.addComponent<engine::AudioSource>();
    source.clip = tapSound(object.engine(), sound);
    source.playOnAwake = idleLoop;
    source.loop = idleLoop;
    source.setVolume(volume);
    playThroughSoundEffects(source);
    return source;
}

// The settings are looked up once, at the time of the call. If there is no SettingsManager yet, or
// it has no mixer, the source keeps the group it had, and nothing here tries again later.
void playThroughSoundEffects(engine::AudioSource& source) {
    if (auto* settings = source.object().engine().findObjectOfType<SettingsManager>(true);
        settings && settings->appAudioMixer)
        source.outputAudioMixerGroup = settings->appAudioMixer->findGroup(kSoundEffectsGroup);
}

// Even without tracks the length is 1, so a state made from this still has a duration.
Motion still() {
    return {1, {}};
}

// The first and last keys are equal, so the loop closes without a jump.
Motion bob(float height, float length) {
    return {length,
            {bodyTrack(TrackProperty::LocalPosition, {{0, {}}, {length / 2, {0, height, 0}}, {length, {}}})}};
}

// Swings at an even pace: with 10 degrees over a length of 4, the keys are 0 at 0, 10 at 1, -10 at
// 3 and 0 at 4, which is 10 degrees per unit of time throughout.
Motion sway(float degrees, float length) {
    return {length,
            {bodyTrack(
                TrackProperty::LocalEulerAngles,
                {{0, {}}, {length / 4, {0, 0, degrees}}, {3 * length / 4, {0, 0, -degrees}}, {length, {}}})}};
}

Motion turn(float length, float turns) {
    // Keys every quarter turn, so the linear blend goes the long way round.
    std::vector<std::pair<float, Vec3>> keys;
    // The number of turns is cut down to whole quarters: 1 gives five keys from 0 to 360 degrees,
    // 0.6 gives two quarters and ends at 180. The minimum of one quarter keeps the division below
    // from being by zero. Only whole turns end facing the way they began, which matters for a
    // looping idle.
    const int quarters = std::max(1, static_cast<int>(turns * 4));
    for (int q = 0; q <= quarters; ++q)
        keys.push_back({length * float(q) / float(quarters), {0, 90.f * float(q), 0}});
    return {length, {bodyTrack(TrackProperty::LocalEulerAngles, std::move(keys))}};
}

Motion hop(float height, float length) {
    const float t = length;
    return {t,
            {bodyTrack(TrackProperty::LocalPosition,
                       {{0, {}}, {0.1f * t, {}}, {0.45f * t, {0, height, 0}}, {0.8f * t, {}}, {t, {}}}),
             bodyTrack(TrackProperty::LocalScale, {{0, Vec3::one()},
                                                   {0.1f * t, {1.15f, 0.8f, 1.15f}},
                                                   {0.3f * t, {0.9f, 1.15f, 0.9f}},
                                                   {0.8f * t, Vec3::one()},
                                                   {0.88f * t, {1.12f, 0.85f, 1.12f}},
                                                   {t, Vec3::one()}})}};
}

// The rebound is half as strong as the squeeze: an amount of 0.3 gives a scale of (1.3, 0.7, 1.3)
// at one third and (0.85, 1.15, 0.85) at two thirds. Keep the amount below 1, since at 1 the
// height reaches zero.
Motion squash(float amount, float length) {
    return {length,
            {bodyTrack(TrackProperty::LocalScale,
                       {{0, Vec3::one()},
                        {length / 3, {1 + amount, 1 - amount, 1 + amount}},
                        {2 * length / 3, {1 - amount / 2, 1 + amount / 2, 1 - amount / 2}},
                        {length, Vec3::one()}})}};
}

// The swings alternate in sign and shrink by their index: 30 degrees gives 30, -15, 10, -7.5 and 6
// at each sixth of the length, then 0 at the end.
Motion wiggle(float degrees, float length) {
    std::vector<std::pair<float, Vec3>> keys{{0, {}}};
    for (int i = 1; i <= 5; ++i)
        keys.push_back({length * float(i) / 6, {0, 0, (i % 2 ? degrees : -degrees) / float(i)}});
    keys.push_back({length, {}});
    return {length, {bodyTrack(TrackProperty::LocalEulerAngles, std::move(keys))}};
}

// Unlike the other position and scale motions here, this one does not return to its start: it ends
// raised by the full height at a scale of 0.05, so looping it would jump.
Motion rise(float height, float grow, float length) {
    return {length,
            {bodyTrack(TrackProperty::LocalPosition, {{0, {}}, {length, {0, height, 0}}}),
             bodyTrack(TrackProperty::LocalScale, {{0, Vec3::one() * 0.3f},
                                                   {length * 0.3f, Vec3::one() * grow},
                                                   {length, Vec3::one() * 0.05f}})}};
}

Motion slide(Vec3 offset, float length) {
    return {length, {bodyTrack(TrackProperty::LocalPosition, {{0, {}}, {length / 2, offset}, {length, {}}})}};
}

// The path is relative to the figure's root, for example "Body/Lamp" for a part named Lamp. The
// flash starts and ends on `from`, so pass the part's own colour there or the part will change
// colour.
Motion blink(const std::string& part, engine::Color from, engine::Color to, float length) {
    PropertyTrack track{std::string(kBody) + "/" + part, TrackProperty::Color, {}};
    track.keys = {{0, {}, from}, {length / 2, {}, to}, {length, {}, from}};
    return {length, {std::move(track)}};
}

// Tracks are appended with their key times unchanged. A motion of length 1 joined to one of length
// 2 gives a length of 2, and the shorter one's keys still end at 1 rather than being stretched or
// repeated. Two tracks for the same property would both be kept, not blended here.
Motion together(Motion a, const Motion& b) {
    a.length = std::max(a.length, b.length);
    a.tracks.insert(a.tracks.end(), b.tracks.begin(), b.tracks.end());
    return a;
}

namespace {

engine::AnimatorState stateOf(const std::string& name, const Motion& motion, bool loop) {
    engine::AnimatorState state;
    state.name = name;
    state.length = motion.length;
    state.loop = loop;
    state.tracks = motion.tracks;
    return state;
}

// Adds the state as the last in the controller, which addClickAnimator relies on when it attaches
// events. The empty `from` stands for any state, and allowing a transition to itself lets a
// repeated trigger restart the motion.
void addTriggeredState(engine::AnimatorController& controller, const std::string& state, const char* trigger,
                       const Motion& motion) {
    controller.states.push_back(stateOf(state, motion, false));
    controller.transitions.push_back({.from = "",
                                      .to = state,
                                      .conditions = {{engine::AnimatorConditionMode::If, trigger, 0}},
                                      .canTransitionToSelf = true});
    // The way back has no condition: an exit time of 1 means the motion plays through its full
    // length first.
    controller.transitions.push_back({.from = state, .to = kIdleState, .hasExitTime = true, .exitTime = 1});
}

}  // namespace

engine::Animator& addClickAnimator(Figure figure, const Motion& idle, const Motion& click,
                                   std::vector<ClickEvent> clickEvents, const Motion* click2) {
    engine::AnimatorController controller;
    controller.name = figure.root.name() + "Controller";
    // Both triggers are declared even without a second motion; click2 then has no transition to
    // fire.
    controller.parameters = {{kClickTrigger}, {kClick2Trigger}};
    controller.states.push_back(stateOf(kIdleState, idle, true));
    controller.defaultState = kIdleState;
    addTriggeredState(controller, kClickState, kClickTrigger, click);
    // This must run before the second motion is added, because back() has to be the Click state;
    // afterwards it would be Click2 and the events would land there.
    for (ClickEvent& event : clickEvents)
        controller.states.back().events.push_back({event.normalizedTime, "", std::move(event.action)});
    if (click2) addTriggeredState(controller, kClick2State, kClick2Trigger, *click2);
    auto& animator = figure.root.addComponent<engine::Animator>();
    animator.setController(std::move(controller));
    return animator;
}

engine::Animator& addTriggerAnimator(Figure figure, const std::string& idleState, const Motion& idle,
                                     std::vector<TriggeredMotion> triggered) {
    engine::AnimatorController controller;
    controller.name = figure.root.name() + "Controller";
    controller.states.push_back(stateOf(idleState, idle, true));
    controller.defaultState = idleState;
    // The entries are taken by non-const reference so that their actions can be moved out.
    // Triggers and state names should be distinct within the list, as duplicates are added again
    // rather than merged. An empty list leaves just the idle loop.
    for (TriggeredMotion& motion : triggered) {
        controller.parameters.push_back({motion.trigger});
        controller.states.push_back(stateOf(motion.state, motion.motion, false));
        for (ClickEvent& event : motion.events)
            controller.states.back().events.push_back({event.normalizedTime, "", std::move(event.action)});
        controller.transitions.push_back(
            {.from = "",
             .to = motion.state,
             .conditions = {{engine::AnimatorConditionMode::If, motion.trigger, 0}},
             .canTransitionToSelf = true});
        controller.transitions.push_back(
            {.from = motion.state, .to = idleState, .hasExitTime = true, .exitTime = 1});
    }
    auto& animator = figure.root.addComponent<engine::Animator>();
    animator.setController(std::move(controller));
    return animator;
}

engine::Animator& addLoopAnimator(Figure figure, const Motion& idle) {
    engine::AnimatorController controller;
    controller.name = figure.root.name() + "Controller";
    controller.states.push_back(stateOf(kIdleState, idle, true));
    auto& animator = figure.root.addComponent<engine::Animator>();
    animator.setController(std::move(controller));
    return animator;
}

engine::SceneObject& addSparkle(engine::SceneObject& parent, const std::string& name, Vec3 position,
                                engine::Color color, int count) {
    engine::SceneObject& sparkle = parent.createChild(name);
    sparkle.transform().setLocalPosition(position);
    auto& particles = sparkle.addComponent<engine::ParticleSystem>();
    particles.duration = 1;
    particles.loop = false;
    particles.startLifetime = 0.7f;
    particles.startSpeed = 5;
    particles.startSize = 0.5f;
    particles.startColor = color;
    particles.gravityModifier = 0.6f;
    particles.rateOverTime = 0;
    // The whole sparkle is this one burst at time 0, as the steady rate is zero.
    particles.bursts = {{0, count}};
    particles.shapeRadius = 0.4f;
    // Leaves room for four bursts: 72 particles for a count of 18.
    particles.maxParticles = count * 4;
    // Longer than the 0.7 particle lifetime, so the burst has faded before the object is hidden.
    sparkle.addComponent<TimedSetInactive>().SecondsDelay = 1.2f;
    sparkle.setActive(false);
    return sparkle;
}

engine::SceneObject& addPageText(engine::SceneObject& parent, const std::string& name,
                                 const std::string& text, Vec3 position, float size, engine::Color color,
                                 Vec3 eulerDegrees) {
    engine::SceneObject& object = parent.createChild(name);
    object.transform().setLocalPosition(position);
    object.transform().setLocalEulerAngles(eulerDegrees);
    object.transform().setLocalScale(Vec3::one() * size);
    auto& label = object.addComponent<engine::Text3D>(text);
    label.fontSize =
        engine::Text3D::kPointsPerUnit;  // an em of one local unit, so `size` is the letter height
    label.color = color;
    label.alignment = engine::TextAlignment::Center;
    // The box is estimated from the text length in local units, before the object's scale: "Hello"
    // gets 4.5 by 1.5, which at size 2 covers 9 by 3. The length counts bytes, so accented UTF-8
    // letters widen the box a little, and the extra 1 keeps it from having no width for empty
    // text.
    label.boxSize = {0.7f * float(text.size()) + 1, 1.5f};
    return object;
}

}  // namespace content::pages
