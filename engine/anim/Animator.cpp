/*
 * Plays one state of a controller at a time, moving, scaling, turning and colouring an object and
 * its descendants from the state's tracks. Each advance moves normalized time on, fires the events
 * passed, then tries the transitions, and samples the tracks if none was taken. Changes of state
 * go through enterState or resetToDefaults, and both raise a generation count by which a running
 * pass notices that a handler changed the state. Parameters are found by hashed name and type, and
 * a transition uses up the triggers it depended on. Enabling registers the animator with the
 * AnimatorSystem and disabling removes it.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Engine.h"
#include "engine/render/ColorTarget.h"

namespace engine {

namespace {
// States shorter than this count as this long, so a zero-length state still ends.
constexpr float kMinLength = 1e-4f;

// This is the divisor when seconds become normalized time, so it must not be zero. A zero-length
// state gains 160 passes in a step of 0.016 seconds and so is over at once.
float lengthOf(const AnimatorState& s) { return std::max(s.length, kMinLength); }

// The first component that can take a colour wins. With none the result is null, and a colour
// track on that object has no effect.
ColorTarget* colorTargetOf(SceneObject& object) {
    for (const auto& c : object.components())
        if (auto* target = dynamic_cast<ColorTarget*>(c.get())) return target;
    return nullptr;
}
}  // namespace

int Animator::stringToHash(std::string_view name) {
    // FNV-1a: stable across runs and builds.
    std::uint32_t h = 2166136261u;
    // Reading bytes as unsigned gives the same hash for non-ASCII names whether or not plain char
    // is signed. The multiplication is meant to wrap at 32 bits.
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

Animator::Animator(std::shared_ptr<const AnimatorController> controller) { setController(std::move(controller)); }

// A new controller drops the current state and every parameter value set so far. A null one leaves
// the animator without a state, and advance then does nothing.
void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    resetToDefaults();
}

void Animator::resetToDefaults() {
    parameters_.clear();
    state_ = nullptr;
    normalizedTime_ = 0;
    freshState_ = true;
    stopped_ = false;
    // The count goes up before the check for a controller, so an event handler that clears the
    // controller also ends the pass it was called from.
    ++stateGeneration_;
    if (!controller_) return;
    for (const AnimatorParameter& p : controller_->parameters)
        parameters_[stringToHash(p.name)] = {p.type, p.defaultFloat, p.defaultInt, p.defaultBool};
    state_ = controller_->initialState();
}

// A missing name and a name of another type both give null. The setters then do nothing and the
// getters return false or zero, without a warning.
Animator::ParameterValue* Animator::parameter(int hash, AnimatorParameterType type) {
    const auto it = parameters_.find(hash);
    return it != parameters_.end() && it->second.type == type ? &it->second : nullptr;
}

const Animator::ParameterValue* Animator::parameter(int hash, AnimatorParameterType type) const {
    const auto it = parameters_.find(hash);
    return it != parameters_.end() && it->second.type == type ? &it->second : nullptr;
}

// A trigger stays set until a transition that names it is taken, resetTrigger is called or the
// animator is reset.
void Animator::setTrigger(int hash) {
    if (auto* p = parameter(hash, AnimatorParameterType::Trigger)) p->boolValue = true;
}
void Animator::resetTrigger(int hash) {
    if (auto* p = parameter(hash, AnimatorParameterType::Trigger)) p->boolValue = false;
}
bool Animator::isTriggerSet(int hash) const {
    const auto* p = parameter(hash, AnimatorParameterType::Trigger);
    return p && p->boolValue;
}
void Animator::setBool(int hash, bool value) {
    if (auto* p = parameter(hash, AnimatorParameterType::Bool)) p->boolValue = value;
}
bool Animator::getBool(int hash) const {
    const auto* p = parameter(hash, AnimatorParameterType::Bool);
    // A trigger can be read as a bool through this fallback, but setBool on a trigger changes
    // nothing.
    return p ? p->boolValue : isTriggerSet(hash);
}
void Animator::setFloat(int hash, float value) {
    if (auto* p = parameter(hash, AnimatorParameterType::Float)) p->floatValue = value;
}
float Animator::getFloat(int hash) const {
    const auto* p = parameter(hash, AnimatorParameterType::Float);
    return p ? p->floatValue : 0.f;
}
void Animator::setInteger(int hash, int value) {
    if (auto* p = parameter(hash, AnimatorParameterType::Int)) p->intValue = value;
}
int Animator::getInteger(int hash) const {
    const auto* p = parameter(hash, AnimatorParameterType::Int);
    return p ? p->intValue : 0;
}
bool Animator::hasParameter(std::string_view name) const { return parameters_.count(stringToHash(name)) != 0; }

bool Animator::hasState(std::string_view stateName) const {
    return controller_ && controller_->findState(stateName) != nullptr;
}

void Animator::play(std::string_view stateName, int layer, float normalizedTime) {
    const AnimatorState* target = controller_ ? controller_->findState(stateName) : nullptr;
    if (!target) {
        log().warning("Animator on " + object().name() + " has no state \"" + std::string(stateName) + "\"");
        return;
    }
    play(stringToHash(target->name), layer, normalizedTime);
}

void Animator::play(int stateHash, int /*layer*/, float normalizedTime) {
    const AnimatorState* target = controller_ ? controller_->findState(stateHash) : nullptr;
    if (!target) {
        log().warning("Animator on " + object().name() + " has no state with hash " + std::to_string(stateHash));
        return;
    }
    // Even a call that leaves the current state alone below sets a stopped animator running again.
    stopped_ = false;
    // A negative time means "be in this state": if it is already playing it keeps its progress,
    // otherwise it starts at 0. Passing 0 restarts it.
    if (normalizedTime < 0) {
        if (target == state_) return;
        normalizedTime = 0;
    }
    enterState(target, normalizedTime);
}

void Animator::enterState(const AnimatorState* state, float normalizedTime) {
    state_ = state;
    normalizedTime_ = normalizedTime;
    // This makes the next advance include events at exactly the entry time, which would otherwise
    // be passed over.
    freshState_ = true;
    ++stateGeneration_;
    // The new pose is applied at once, so the old state's pose isn't left standing until the next
    // advance.
    applyTracks();
}

float Animator::playbackTime() const {
    if (!state_) return 0;
    // A looping state keeps the fraction: 2.25 in a 2-second state gives 0.5 seconds, and -0.25
    // gives 1.5, so playing backwards works too. Other states hold their first or last pose
    // outside 0 to 1.
    const float t = state_->loop ? normalizedTime_ - std::floor(normalizedTime_) : std::clamp(normalizedTime_, 0.f, 1.f);
    return t * state_->length;
}

// Events between the old and new time are not fired, since the next advance starts counting from
// the time set here.
void Animator::setPlaybackTime(float seconds) {
    if (!state_) return;
    normalizedTime_ = seconds / lengthOf(*state_);
    applyTracks();
}

AnimatorStateInfo Animator::getCurrentAnimatorStateInfo(int /*layer*/) const {
    AnimatorStateInfo info;
    if (!state_) return info;
    info.name = state_->name;
    info.shortNameHash = stringToHash(state_->name);
    // The value is not wrapped: for a looping state 2.25 means a quarter of the way through the
    // third pass.
    info.normalizedTime = normalizedTime_;
    info.length = state_->length;
    info.speed = state_->speed;
    info.loop = state_->loop;
    return info;
}

// A second handler bound to the same name replaces the first.
void Animator::bindEvent(std::string functionName, std::function<void()> handler) {
    handlers_[std::move(functionName)] = std::move(handler);
}

void Animator::fireEvent(const AnimationEvent& event) {
    // An action stored in the event takes precedence over a handler bound by name. A name without
    // a handler is ignored.
    if (event.action) {
        event.action();
        return;
    }
    const auto it = handlers_.find(event.functionName);
    if (it != handlers_.end() && it->second) it->second();
}

void Animator::fireEvents(float from, float to, bool includeFrom) {
    // Time that runs backwards fires no events.
    if (!state_ || state_->events.empty() || to < from) return;
    // Every (loop, event) whose time lies in (from, to], in time order; a state that does not
    // loop only has its first pass.
    std::vector<std::pair<float, std::size_t>> due;
    // Going from 0.9 to 1.2 in a loop with events at 0.1 and 0.95 checks passes 0 and 1. It keeps
    // 0.95 and 1.1, and drops 0.1 as already past and 1.95 as still to come.
    const float firstLoop = state_->loop ? std::floor(from) : 0.f;
    const float lastLoop = state_->loop ? std::floor(to) : 0.f;
    for (float k = firstLoop; k <= lastLoop; k += 1) {
        for (std::size_t i = 0; i < state_->events.size(); ++i) {
            const float t = k + state_->events[i].normalizedTime;
            if ((t > from || (includeFrom && t == from)) && t <= to) due.emplace_back(t, i);
        }
    }
    // Events need not be listed in time order. The stable sort keeps the listed order for those
    // that share a time.
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const std::uint64_t generation = stateGeneration_;
    // A handler may change state_, so the pass keeps its own pointer, and the generation check
    // returns before that pointer could be used after a change.
    const AnimatorState* state = state_;
    for (const auto& [t, i] : due) {
        fireEvent(state->events[i]);
        // An event that switched state, or disabled or reset the animator, ends this pass.
        if (stateGeneration_ != generation || !isActiveAndEnabled()) return;
    }
}

// The conditions are joined by "and". An empty list holds, and a condition on an unknown parameter
// fails even for IfNot or NotEqual.
bool Animator::conditionsHold(const AnimatorTransition& transition) const {
    for (const AnimatorCondition& c : transition.conditions) {
        const auto it = parameters_.find(stringToHash(c.parameter));
        if (it == parameters_.end()) return false;
        const ParameterValue& p = it->second;
        // Integers are compared as floats, so one threshold type serves both kinds.
        const float number = p.type == AnimatorParameterType::Float ? p.floatValue : float(p.intValue);
        bool holds = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: holds = p.boolValue; break;
            case AnimatorConditionMode::IfNot: holds = !p.boolValue; break;
            case AnimatorConditionMode::Greater: holds = number > c.threshold; break;
            case AnimatorConditionMode::Less: holds = number < c.threshold; break;
            case AnimatorConditionMode::Equals: holds = number == c.threshold; break;
            case AnimatorConditionMode::NotEqual: holds = number != c.threshold; break;
        }
        if (!holds) return false;
    }
    return true;
}

// Only triggers named by the transition taken are cleared; others stay set for a later one.
void Animator::consumeTriggers(const AnimatorTransition& transition) {
    for (const AnimatorCondition& c : transition.conditions)
        if (auto* p = parameter(stringToHash(c.parameter), AnimatorParameterType::Trigger)) p->boolValue = false;
}

// At most one transition is taken per call. previousNormalized is the time before this step and
// marks where the stretch being tested begins.
bool Animator::tryTransitions(float previousNormalized) {
    if (!controller_ || !state_) return false;
    const auto exitReached = [&](const AnimatorTransition& t) {
        if (!t.hasExitTime) return true;
        if (state_->loop && t.exitTime < 1) {
            // A looping state offers its exit once per loop.
            const float k = std::floor(normalizedTime_ - t.exitTime);
            // With an exit at 0.75, a step from 1.7 to 1.8 gives pass 1 and a crossing at 1.75, so
            // the exit is open. The next step, to 1.9, finds the same crossing behind it and has
            // to wait for 2.75.
            const float crossing = k + t.exitTime;
            return crossing > previousNormalized && crossing <= normalizedTime_;
        }
        // Here the exit stays open once reached. For a looping state an exit time of 2.5 counts
        // whole passes and opens after two and a half.
        return normalizedTime_ >= t.exitTime;
    };
    const auto consider = [&](const AnimatorTransition& t, bool anyState) {
        // A transition with neither a condition nor an exit time would be taken on the first step,
        // so it is ignored.
        if (t.conditions.empty() && !t.hasExitTime) return false;
        const AnimatorState* target = controller_->findState(t.to);
        // Without the self check an any-state transition whose bool stays true would restart its
        // own target on each step.
        if (!target || (anyState && target == state_ && !t.canTransitionToSelf)) return false;
        if (!exitReached(t) || !conditionsHold(t)) return false;
        // Triggers are used up only once everything else has passed, so a transition still waiting
        // for its exit time leaves them set.
        consumeTriggers(t);
        enterState(target, t.offset);
        return true;
    };
    // Any-state transitions are tried before the current state's own, and within each group the
    // first in the list that can be taken wins.
    for (const AnimatorTransition& t : controller_->transitions)
        if (t.from.empty() && consider(t, true)) return true;
    for (const AnimatorTransition& t : controller_->transitions)
        if (!t.from.empty() && t.from == state_->name && consider(t, false)) return true;
    return false;
}

void Animator::advance(double deltaSeconds) {
    if (!state_ || stopped_) return;
    const float previous = normalizedTime_;
    const float rate = speed * state_->speed;
    // Half a second at speed 2 in a 4-second state with speed 1 adds 0.25.
    normalizedTime_ += static_cast<float>(deltaSeconds) * rate / lengthOf(*state_);
    const bool includeStart = freshState_;
    // The flag is cleared before the events run, because a handler that enters another state sets
    // it again for that state.
    freshState_ = false;
    const std::uint64_t generation = stateGeneration_;
    fireEvents(previous, normalizedTime_, includeStart);
    // If a handler changed the state, the time before this step belongs to the old one, so
    // transitions must not be tested against it.
    if (stateGeneration_ != generation || !isActiveAndEnabled()) return;
    // A transition taken has already applied the new state's tracks in enterState.
    if (!tryTransitions(previous)) applyTracks();
}

void Animator::applyTracks() {
    if (!state_ || state_->tracks.empty()) return;
    const float seconds = playbackTime();
    for (const PropertyTrack& track : state_->tracks) {
        // An empty path means the animator's own object. A path that finds nothing is skipped, and
        // the other tracks still run.
        SceneObject* target = track.path.empty() ? &object() : object().find(track.path);
        if (!target) continue;
        Transform& t = target->transform();
        switch (track.property) {
            case TrackProperty::LocalPosition: t.setLocalPosition(track.sampleVector(seconds)); break;
            case TrackProperty::LocalScale: t.setLocalScale(track.sampleVector(seconds)); break;
            case TrackProperty::LocalEulerAngles: t.setLocalEulerAngles(track.sampleVector(seconds)); break;
            case TrackProperty::Color:
                if (ColorTarget* c = colorTargetOf(*target)) c->setTargetColor(track.sampleColor(seconds));
                break;
        }
    }
}

void Animator::onWake() {
    // A state chosen before waking is left alone, together with the parameters set so far.
    if (!state_ && controller_) resetToDefaults();
}

void Animator::onEnable() {
    engine().system<AnimatorSystem>().add(*this);
    stopped_ = false;
    // The current pose is put back on enabling, so the object isn't seen in a stale one before the
    // next advance.
    applyTracks();
}

void Animator::onDisable() {
    // The lookup allows for the system being absent, in which case there is nothing to leave.
    if (auto* system = engine().findSystem<AnimatorSystem>()) system->remove(*this);
    // Switching off just the component keeps its state and parameters. They are reset when the
    // object itself is inactive, unless keepAnimatorStateOnDisable is set.
    if (!object().activeInHierarchy() && !keepAnimatorStateOnDisable) resetToDefaults();
}

}  // namespace engine
