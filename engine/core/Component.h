#pragma once

#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Trackable.h"

namespace engine {

class Collider;
class Engine;
class Log;
class Random;
class SceneObject;
class Time;
class Transform;
struct Collision;

// Behaviour attached to a scene object. Override the hooks you need:
//  onWake      once, the first time the object is active in the hierarchy
//  onEnable    each time it becomes active and enabled
//  onStart     once, before its first update
//  onUpdate    every frame while active and enabled
//  onPhysicsStep  every fixed step while active and enabled
//  onDisable   each time it stops being active and enabled
//  onDestroy   when it (or its object) is destroyed, if it had woken
//  onApplicationPause(paused)  the app was sent away (true) or brought back (false)
//  onApplicationQuit           the app is closing
class Component : public Trackable {
public:
    Component() = default;
    ~Component() override = default;

    SceneObject& object() const { return *object_; }
    Transform& transform() const;
    Engine& engine() const;
    Time& time() const;
    Random& random() const;
    Log& log() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool hasWoken() const { return woken_; }
    bool hasStarted() const { return started_; }

    // Starts a routine owned by this component's object: its first step runs now; it ends when the
    // object becomes inactive or is destroyed. Starting on an inactive object does nothing.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(RoutineHandle routine);
    void stopAllRoutines();

    template <class T>
    T* getComponent() const;

    // The class name shown by scene dumps.
    std::string typeName() const;
    // Text shown after the class names in a scene dump (labels and 3D texts).
    virtual std::optional<std::string> displayText() const { return std::nullopt; }

    virtual void onWake() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    virtual void onUpdate() {}
    virtual void onPhysicsStep() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationQuit() {}
    virtual void onTap() {}
    // Contact events, after the physics step in which they happen; stay comes every step after
    // the enter while the touch lasts. Exit also comes when a collider of the pair (or its
    // object) is switched off while touching, at the next step, or destroyed, at once.
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    virtual void onCollisionEnter(const Collision&) {}
    virtual void onCollisionStay(const Collision&) {}
    virtual void onCollisionExit(const Collision&) {}

private:
    friend class SceneObject;
    friend class Engine;

    SceneObject* object_ = nullptr;
    std::size_t registryIndex_ = 0;
    bool enabled_ = true;
    bool woken_ = false;
    bool started_ = false;
    bool enableNotified_ = false;  // onEnable has run without a matching onDisable
    bool destroyed_ = false;
};

}  // namespace engine

#include "engine/core/SceneObject.h"

template <class T>
T* engine::Component::getComponent() const {
    return object_->getComponent<T>();
}
