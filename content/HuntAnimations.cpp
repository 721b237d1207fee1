/*
 * Builds animator controllers in code: each function fills a fresh controller with a parameter,
 * states holding keyed tracks, and transitions, and returns it by value. Transitions refer to
 * states and parameters by name, so a renamed one must be changed wherever it is used. Nothing is
 * shared between calls.
 */
#include "content/HuntAnimations.h"

namespace content {

using engine::AnimatorConditionMode;
using engine::AnimatorController;
using engine::AnimatorParameterType;
using engine::AnimatorState;
using engine::PropertyTrack;
using engine::TrackProperty;

namespace {

// The caller adds the tracks a resting pose needs; left without tracks, as Rest and Shut are, the
// state keys nothing.
AnimatorState still(const char* name) {
    AnimatorState state;
    state.name = name;
    state.loop = true;
    return state;
}

PropertyTrack track(TrackProperty property, std::vector<engine::TrackKey> keys, std::string path = "") {
    PropertyTrack out;
    out.path = std::move(path);
    out.property = property;
    out.keys = std::move(keys);
    return out;
}

}  // namespace

AnimatorController fallInPlaceController(float dropHeight) {
    AnimatorController controller;
    controller.name = "FallInPlace";
    controller.parameters.push_back({"FallInPlace", AnimatorParameterType::Trigger});
    // Resting holds the place, so a fall cut short (the display hidden mid-way) does not leave the
    // picture large and high the next time it shows.
    AnimatorState placed = still("Placed");
    placed.tracks.push_back(track(TrackProperty::LocalScale, {{0, {1, 1, 1}, {}}}));
    placed.tracks.push_back(track(TrackProperty::LocalPosition, {{0, {0, 0, 0}, {}}}));
    controller.states.push_back(placed);
    // The picture lands at 0.35 s, shrunk to 0.9, and grows back to full size by 0.5 s. A
    // dropHeight of 220 starts it 220 units up at two and a half times its size.
    AnimatorState fall;
    fall.name = "FallInPlace";
    fall.length = 0.5f;
    // Relative to where the element rests: the tracks key its local placement, so it starts high.
    fall.tracks.push_back(
        track(TrackProperty::LocalScale,
              {{0, {2.5f, 2.5f, 1}, {}}, {0.35f, {0.9f, 0.9f, 1}, {}}, {0.5f, {1, 1, 1}, {}}}));
    fall.tracks.push_back(
        track(TrackProperty::LocalPosition,
              {{0, {0, dropHeight, 0}, {}}, {0.35f, {0, 0, 0}, {}}, {0.5f, {0, 0, 0}, {}}}));
    controller.states.push_back(fall);
    controller.transitions.push_back(
        {"", "FallInPlace", {{AnimatorConditionMode::If, "FallInPlace"}}, false, 1, true});
    // Placed keys the same scale and position as the last keys of the fall, so going over to it
    // shows no jump.
    controller.transitions.push_back({"FallInPlace", "Placed", {}, true, 1});
    return controller;
}

AnimatorController showcaseController(const char* parameter, float height) {
    AnimatorController controller;
    controller.name = std::string("Showcase-") + parameter;
    controller.parameters.push_back({parameter, AnimatorParameterType::Bool});
    controller.states.push_back(still("Rest"));
    AnimatorState show;
    show.name = "Showcase";
    show.length = 2;
    show.loop = true;
    // The tracks key the child Body and not the object with the animator, so that object keeps its
    // own position. The first and last keys give the same pose, 360 degrees being 0, so the
    // two-second loop runs on smoothly.
    show.tracks.push_back(track(TrackProperty::LocalPosition,
                                {{0, {0, 0, 0}, {}}, {1, {0, height, 0}, {}}, {2, {0, 0, 0}, {}}}, "Body"));
    show.tracks.push_back(track(TrackProperty::LocalEulerAngles,
                                {{0, {0, 0, 0}, {}}, {1, {0, 180, 0}, {}}, {2, {0, 360, 0}, {}}}, "Body"));
    controller.states.push_back(show);
    controller.transitions.push_back({"Rest", "Showcase", {{AnimatorConditionMode::If, parameter}}});
    controller.transitions.push_back({"Showcase", "Rest", {{AnimatorConditionMode::IfNot, parameter}}});
    return controller;
}

AnimatorController platformController() {
    AnimatorController controller;
    controller.name = "TrophyPlatform";
    controller.parameters.push_back({"shouldOpen", AnimatorParameterType::Bool});
    controller.states.push_back(still("Shut"));
    // Opening: the platform swells and turns once, then keeps turning slowly while open.
    AnimatorState opening;
    opening.name = "Open";
    opening.length = 0.6f;
    opening.tracks.push_back(
        track(TrackProperty::LocalScale,
              {{0, {1, 1, 1}, {}}, {0.3f, {1.3f, 1.6f, 1.3f}, {}}, {0.6f, {1.15f, 1, 1.15f}, {}}}));
    controller.states.push_back(opening);
    AnimatorState open;
    open.name = "Opened";
    open.length = 4;
    open.loop = true;
    // Holds the scale on which Open ends, 1.15 by 1 by 1.15; change one and the other must follow.
    open.tracks.push_back(track(TrackProperty::LocalScale, {{0, {1.15f, 1, 1.15f}, {}}}));
    open.tracks.push_back(track(TrackProperty::LocalEulerAngles,
                                {{0, {0, 0, 0}, {}}, {2, {0, 180, 0}, {}}, {4, {0, 360, 0}, {}}}));
    controller.states.push_back(open);
    controller.transitions.push_back({"Shut", "Open", {{AnimatorConditionMode::If, "shouldOpen"}}});
    controller.transitions.push_back({"Open", "Opened", {}, true, 1});
    // Shut is reached only from Opened, so a shouldOpen that turns false during the 0.6 s of Open
    // takes effect after Opened is entered.
    controller.transitions.push_back({"Opened", "Shut", {{AnimatorConditionMode::IfNot, "shouldOpen"}}});
    return controller;
}

}  // namespace content
