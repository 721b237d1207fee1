#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec3.h"

namespace engine {

// The state machine an Animator runs, described by content as plain values. Transitions are
// instant: the new state starts at once, without blending.

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode {
    If,        // trigger set, or bool true
    IfNot,     // bool false
    Greater,   // float or int above threshold
    Less,      // float or int below threshold
    Equals,    // int equal to threshold
    NotEqual,  // int different from threshold
};

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0;
};

struct AnimatorTransition {
    std::string from;  // state name; empty: from any state
    std::string to;
    std::vector<AnimatorCondition> conditions;  // all must hold
    bool hasExitTime = false;
    float exitTime = 1;  // normalised time of the source state at which the transition may fire
    bool canTransitionToSelf = false;  // for transitions from any state
    float offset = 0;  // normalised time the destination starts at
};

// A call made when playback of a state passes a normalised time: `action` when content bound
// one, otherwise the handler bound on the animator under `functionName`.
struct AnimationEvent {
    float normalizedTime = 0;
    std::string functionName;
    std::function<void()> action;
};

enum class TrackProperty { LocalPosition, LocalScale, LocalEulerAngles, Color };

struct TrackKey {
    float time = 0;  // seconds into the state
    Vec3 vector;     // position, scale or Euler angles
    Color color;     // colour tracks
};

// Moves a property of the animator's object (or of a descendant found by `path`) between keys,
// linearly. Colour tracks drive the object's first renderer, image or text.
struct PropertyTrack {
    std::string path;  // "" for the animator's own object, or "Child/Grandchild"
    TrackProperty property = TrackProperty::LocalPosition;
    std::vector<TrackKey> keys;  // by time

    Vec3 sampleVector(float seconds) const;
    Color sampleColor(float seconds) const;
};

struct AnimatorState {
    std::string name;
    float length = 1;  // seconds at speed 1
    bool loop = false;
    float speed = 1;
    std::vector<AnimationEvent> events;
    std::vector<PropertyTrack> tracks;
};

struct AnimatorController {
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::string defaultState;  // empty: the first state
    std::vector<AnimatorTransition> transitions;

    const AnimatorState* findState(std::string_view stateName) const;
    const AnimatorState* findState(int nameHash) const;
    const AnimatorState* initialState() const;
    const AnimatorParameter* findParameter(std::string_view parameterName) const;
};

}  // namespace engine
