#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/math/Ray.h"
#include "engine/math/Vec3.h"
#include "engine/physics/Layers.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/TriggerInteraction.h"

namespace engine {

class Collider;
class Engine;
class Rigidbody;

// The simulation: every active collider and rigid body, stepped once per fixed step (0.02 s of
// scaled time, so never at time scale 0). After each step, trigger enter/exit and collision enter
// reach the components of both objects, once when a contact starts.
class PhysicsWorld : public EngineSystem {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;

    Vec3 gravity() const { return gravity_; }
    void setGravity(Vec3 gravity);

    // The nearest collider on `layerMask` that the ray meets within `maxDistance`.
    std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
                                      int layerMask = Layers::kDefaultRaycastLayers,
                                      TriggerInteraction triggers = TriggerInteraction::Collide);

    // Brings every collider and body up to its object's transform. Steps and the first query of
    // each frame do this by themselves.
    void syncTransforms();
    // How many simulation steps have run.
    std::int64_t stepCount() const { return stepCount_; }

    void fixedStep() override;

    // Component side.
    void add(Collider& collider);
    void remove(Collider& collider);
    void add(Rigidbody& body);
    void remove(Rigidbody& body);
    void markDirty() { dirty_ = true; }

private:
    struct Bullet;
    struct Contact;
    struct Pair;

    void rebuild();
    void removeAllFromBullet();
    void placeLoneCollider(Collider& collider);
    void placeBody(Rigidbody& body);
    bool shapeOutdated(const Collider& collider) const;
    void buildShape(Collider& collider);
    void writeBackBodies();
    void collectContacts();
    void dispatchEvents(const std::vector<Pair>& started, const std::vector<Pair>& ended);
    void forgetPairsOf(const Collider& collider);

    Engine& engine_;
    std::unique_ptr<Bullet> bullet_;
    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    std::vector<Pair> touching_;
    Vec3 gravity_{0, -9.81f, 0};
    std::int64_t stepCount_ = 0;
    std::int64_t syncedFrame_ = -1;
    bool dirty_ = true;
};

}  // namespace engine
