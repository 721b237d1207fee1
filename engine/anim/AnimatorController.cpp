/*
 * Looks up states and parameters in a controller's lists and samples property tracks at a given
 * time. Both samplers get two keys and a fraction from the same bracket search, then interpolate
 * the field they need. The lookups scan in list order, so the first of several equal names wins,
 * and they return pointers into the controller's vectors, which changing those vectors can
 * invalidate.
 */
#include "engine/anim/AnimatorController.h"

#include <tuple>

#include "engine/anim/Animator.h"

namespace engine {

namespace {
// The two keys around `seconds` and how far between them it lies.
template <class Keys>
std::tuple<const TrackKey*, const TrackKey*, float> bracket(const Keys& keys, float seconds) {
    // Needs at least one key, which the samplers check first. Times up to the first key hold its
    // value.
    if (seconds <= keys.front().time) return {&keys.front(), &keys.front(), 0.f};
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (seconds <= keys[i].time) {
            const float span = keys[i].time - keys[i - 1].time;
            // With keys at 1 s and 3 s, 1.5 s gives a fraction of 0.25.
            return {&keys[i - 1], &keys[i], span > 0 ? (seconds - keys[i - 1].time) / span : 1.f};
        }
    }
    return {&keys.back(), &keys.back(), 0.f};
}
}  // namespace

Vec3 PropertyTrack::sampleVector(float seconds) const {
    if (keys.empty()) return {};
    const auto [a, b, t] = bracket(keys, seconds);
    return Vec3::lerp(a->vector, b->vector, t);
}

Color PropertyTrack::sampleColor(float seconds) const {
    if (keys.empty()) return Color::white();
    const auto [a, b, t] = bracket(keys, seconds);
    return Color::lerp(a->color, b->color, t);
}

const AnimatorState* AnimatorController::findState(std::string_view stateName) const {
    for (const AnimatorState& s : states)
        if (s.name == stateName) return &s;
    return nullptr;
}

const AnimatorState* AnimatorController::findState(int nameHash) const {
    for (const AnimatorState& s : states)
        if (Animator::stringToHash(s.name) == nameHash) return &s;
    return nullptr;
}

const AnimatorState* AnimatorController::initialState() const {
    // A default name that matches no state falls back to the first state, just as an empty one
    // does.
    if (const AnimatorState* s = defaultState.empty() ? nullptr : findState(defaultState)) return s;
    return states.empty() ? nullptr : &states.front();
}

const AnimatorParameter* AnimatorController::findParameter(std::string_view parameterName) const {
    for (const AnimatorParameter& p : parameters)
        if (p.name == parameterName) return &p;
    return nullptr;
}

}  // namespace engine
