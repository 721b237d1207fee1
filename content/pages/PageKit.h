#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/assets/SoundBank.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Color.h"
#include "engine/math/Vec3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/PrimitiveType.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace engine {
class SceneObject;
}

// The pieces the page scenes are put together from. A figure is a root object that stays where it
// stands (its collider, behaviours, sounds and animator) and a "Body" child holding its meshes,
// which the animations move: hops and spins never carry the collider off its spot.
namespace content::pages {

// The engine names every page scene uses.
using engine::Color;
using engine::PrimitiveType;
using engine::Vec3;

struct Figure {
    engine::SceneObject& root;
    engine::SceneObject& body;
};

// The name of the child of every figure that its animations move.
inline constexpr const char* kBody = "Body";
// Animator states of the page figures.
inline constexpr const char* kIdleState = "Idle";
inline constexpr const char* kClickState = "Click";
inline constexpr const char* kClick2State = "Click2";

Figure addFigureRoot(engine::SceneObject& parent, const std::string& name, engine::Vec3 position, float yawDegrees = 0);

// One mesh of a figure's body (or of any object), with a bright material of its own.
engine::SceneObject& addPart(engine::SceneObject& parent, const std::string& name, engine::PrimitiveType mesh,
                             engine::Color color, engine::Vec3 position, engine::Vec3 scale,
                             engine::Vec3 eulerDegrees = {});
// A mesh drawn by a skinned renderer: a body whose material a page can swap.
engine::SkinnedMeshRenderer& addSkinnedPart(engine::SceneObject& parent, const std::string& name,
                                            engine::PrimitiveType mesh, engine::Color color, engine::Vec3 position,
                                            engine::Vec3 scale);
std::vector<std::shared_ptr<engine::Material>> paints(const std::string& name, const std::vector<engine::Color>& colors);

// A collider so that taps reach the figure: a box of `size` whose bottom rests on the page.
engine::BoxCollider& makeTappable(Figure figure, engine::Vec3 size);

// A sound of the bank on the object, left for a page behaviour to play (or, with `idleLoop`,
// looping from the moment the page is shown). It goes through the app's sound-effects group.
engine::AudioSource& addSound(engine::SceneObject& object, TapSound sound, float volume = 0.8f, bool idleLoop = false);
// A sound effect plays through the mixer's sound effects group, so the Sound slider governs it.
void playThroughSoundEffects(engine::AudioSource& source);

// Animations: property tracks on the figure's body, relative to its resting placement.
struct Motion {
    float length = 1;
    std::vector<engine::PropertyTrack> tracks;
};
Motion still();
Motion bob(float height, float length);          // up and down
Motion sway(float degrees, float length);        // rocking from side to side
Motion turn(float length, float turns = 1);      // round about the vertical axis
Motion hop(float height, float length);          // a jump with a squash on landing
Motion squash(float amount, float length);       // squeezed flat and back
Motion wiggle(float degrees, float length);      // a quick shake
Motion rise(float height, float grow, float length);  // up and larger, then gone (for copies)
Motion slide(engine::Vec3 offset, float length);      // there and back
// The colour of one mesh of the body (`part`, a child of the body) flashes to `to` and back.
Motion blink(const std::string& part, engine::Color from, engine::Color to, float length);
Motion together(Motion a, const Motion& b);  // both at once (different properties); the longer length

struct ClickEvent {
    float normalizedTime;
    std::function<void()> action;
};

// "Idle" loops; the trigger "click" (from any state, again from "Click" too) plays `click` once
// and goes back to "Idle". With `click2`, the trigger "click2" plays that one.
engine::Animator& addClickAnimator(Figure figure, const Motion& idle, const Motion& click,
                                   std::vector<ClickEvent> clickEvents = {}, const Motion* click2 = nullptr);
// A state played once when its trigger is set (from any state), then back to the idle loop.
struct TriggeredMotion {
    std::string trigger;
    std::string state;
    Motion motion;
    std::vector<ClickEvent> events;
};
// A looping idle state named `idleState` and the triggered states, for figures whose scripts fire
// triggers of their own names ("poke", "Fly").
engine::Animator& addTriggerAnimator(Figure figure, const std::string& idleState, const Motion& idle,
                                     std::vector<TriggeredMotion> triggered);

// Only a looping "Idle" state.
engine::Animator& addLoopAnimator(Figure figure, const Motion& idle);

// A burst of sparkles, hidden until something shows it; it hides itself again after a while.
engine::SceneObject& addSparkle(engine::SceneObject& parent, const std::string& name, engine::Vec3 position,
                                engine::Color color, int count = 18);

// Text, by default lying flat on the page and read from the reader's side; {0, 0, 0} stands it
// upright facing the reader.
engine::SceneObject& addPageText(engine::SceneObject& parent, const std::string& name, const std::string& text,
                                 engine::Vec3 position, float size, engine::Color color,
                                 engine::Vec3 eulerDegrees = {90, 0, 0});

}  // namespace content::pages
