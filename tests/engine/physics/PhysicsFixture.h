/*
 * Gives the physics tests a scene in a headless engine, helpers that fill it and a listener that
 * records contacts. A test creates objects with the helpers, adds ContactLog to those that should
 * report, calls steps() and reads the log. Physics advances only inside steps(). All ContactLogs
 * of a test can write to the one log, so its order is the order in which events arrived.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/HeadlessPlayer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace physics_test {

// Writes every enter and exit event it receives, with the partner's object name; counts stays.
class ContactLog : public engine::Component {
public:
    explicit ContactLog(std::vector<std::string>& log) : log_(log) {}
    void onTriggerEnter(engine::Collider& other) override { note("trigger-enter", other); }
    // Trigger and collision stays share one counter.
    void onTriggerStay(engine::Collider&) override { ++stays; }
    void onTriggerExit(engine::Collider& other) override { note("trigger-exit", other); }
    void onCollisionEnter(const engine::Collision& collision) override {
        note("collision", *collision.collider);
        // Kept from enters only, so it goes on describing the start of the latest touch after
        // stays and exits.
        last = collision;
    }
    void onCollisionStay(const engine::Collision&) override { ++stays; }
    void onCollisionExit(const engine::Collision& collision) override {
        note("collision-exit", *collision.collider);
    }
    engine::Collision last;
    int stays = 0;

private:
    void note(const char* what, engine::Collider& other) {
        // Entries read listener:event:partner, as in "Ball:collision:Ground"; a collision enter is
        // written as plain "collision".
        log_.push_back(object().name() + ":" + what + ":" + other.object().name());
    }
    std::vector<std::string>& log_;
};

class PhysicsFixture : public ::testing::Test {
protected:
    // Has no Rigidbody, so it is a static collider until a test adds one.
    engine::SceneObject& box(const std::string& name, engine::Vec3 position, engine::Vec3 size = engine::Vec3::one()) {
        engine::SceneObject& o = scene.createObject(name);
        o.transform().setPosition(position);
        o.addComponent<engine::BoxCollider>().setSize(size);
        return o;
    }
    // A box that moves only when code moves it, and so meets static colliders and triggers.
    engine::SceneObject& kinematicBox(const std::string& name, engine::Vec3 position,
                                      engine::Vec3 size = engine::Vec3::one()) {
        engine::SceneObject& o = box(name, position, size);
        o.addComponent<engine::Rigidbody>().setKinematic(true);
        return o;
    }
    engine::SceneObject& trigger(const std::string& name, engine::Vec3 position, engine::Vec3 size) {
        engine::SceneObject& o = box(name, position, size);
        o.getComponent<engine::Collider>()->setTrigger(true);
        return o;
    }
    // A dynamic body that falls under gravity unless the test turns that off.
    engine::SceneObject& ball(const std::string& name, engine::Vec3 position, float radius = 0.5f) {
        engine::SceneObject& o = scene.createObject(name);
        o.transform().setPosition(position);
        o.addComponent<engine::SphereCollider>().setRadius(radius);
        o.addComponent<engine::Rigidbody>();
        return o;
    }
    // Steps whole physics steps: the frame time is the fixed step.
    void steps(int n) { player.step(n); }
    engine::PhysicsWorld& world() { return player.engine().system<engine::PhysicsWorld>(); }

    std::vector<std::string> log;  // outlives the player
    // The members depend on this order: the scene is created from the player, and the player is
    // destroyed before the log its components refer to.
    engine::HeadlessPlayer player{0, engine::Time::kFixedDeltaTime};
    engine::Scene& scene = player.createScene();
};

}  // namespace physics_test
