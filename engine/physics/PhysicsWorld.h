#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/math/Ray.h"
#include "engine/math/Vec3.h"
#include "engine/physics/Layers.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/TriggerInteraction.h"

class btPersistentManifold;

namespace engine {

class Collider;
class Engine;
class Rigidbody;

// The simulation: every active collider and rigid body, stepped once per fixed step (0.02 s of
// scaled time, so never at time scale 0). After each step the components of both objects of a
// pair hear trigger enter/stay/exit and collision enter/stay/exit.
//
// Which pairs meet: two colliders touch when at least one has a rigid body, their layers collide
// in the layer matrix (every pair does until told otherwise) and the pair itself is not ignored.
// A trigger meets kinematic and dynamic bodies and, when it has a body itself, static colliders.
//
// Switching a collider on or off (its enabled flag or its object's activation) takes effect at
// the next step or query, without rebuilding the world: switched off and on again before the
// step, it keeps its contacts and hears nothing. A collider that changes shape (size, centre,
// scale) or trigger flag is refitted alone; a trigger flag change ends its touches. Bodies that
// come, go or turn kinematic take only their own colliders along. The whole world is rebuilt only
// at the start and when the layer matrix lets more pairs meet; rebuildCount() tells.
class PhysicsWorld : public EngineSystem {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;

    Vec3 gravity() const { return gravity_; }
    void setGravity(Vec3 gravity);

    // The layer collision matrix, symmetric. Layers outside 0..31 are logged as errors and change
    // nothing; a pair of layers set to ignore stops touching at the next step (with exit events).
    void ignoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool getIgnoreLayerCollision(int layerA, int layerB) const;
    // Which layers a collider on `layer` meets, one bit per layer.
    int layerCollisionMask(int layer) const;

    // Keeps two colliders from touching (or lets them again), whatever their layers. The setting
    // lasts until one of them is destroyed; switching a collider off and on keeps it.
    void ignoreCollision(const Collider& a, const Collider& b, bool ignore = true);
    bool getIgnoreCollision(const Collider& a, const Collider& b) const;
    // Whether the two colliders may touch: matrix and pair setting together.
    bool canCollide(const Collider& a, const Collider& b) const;

    // The nearest collider on `layerMask` that the ray meets within `maxDistance`. Colliders that
    // are switched off are never hit; triggers only with TriggerInteraction::Collide.
    std::optional<RaycastHit> raycast(const Ray& ray,
                                      float maxDistance = std::numeric_limits<float>::infinity(),
                                      int layerMask = Layers::kDefaultRaycastLayers,
                                      TriggerInteraction triggers = TriggerInteraction::Collide);

    // Brings every collider and body up to its object's transform. Steps and the first query of
    // each frame do this by themselves.
    void syncTransforms();
    // How many simulation steps have run.
    std::int64_t stepCount() const { return stepCount_; }
    // How many times the whole world was rebuilt.
    std::int64_t rebuildCount() const { return rebuildCount_; }

    void fixedStep() override;

    // Component side.
    void add(Collider& collider);
    void remove(Collider& collider);
    // At its destruction; `notify` tells its partners of the pairs it leaves.
    void destroyed(Collider& collider, bool notify);
    void add(Rigidbody& body);
    void remove(Rigidbody& body);
    // Kinematic flag changed: the body leaves Bullet and comes back at the next sync.
    void bodyChanged(Rigidbody& body);
    // Shape or trigger flag changed: the next sync (or query) refits the collider.
    void changed(Collider& collider);

private:
    struct Bullet;
    struct Contact;
    struct Pair;
    using ColliderPair = std::pair<const Collider*, const Collider*>;
    struct ColliderPairHash {
        std::size_t operator()(const ColliderPair& p) const;
    };

    void rebuild();
    void removeAllFromBullet();
    void applyToggles(bool placeNew);
    void placeNewBodies();
    void putIn(Collider& collider);
    void takeOut(Collider& collider);
    void refit(Collider& collider);
    void addToCompound(Rigidbody& body, Collider& collider);
    void removeFromCompound(Rigidbody& body, Collider& collider);
    void reseat(Rigidbody& body);
    void reseat(Collider& collider);
    void reseatMovedLayers();
    void placeLoneCollider(Collider& collider);
    void placeBody(Rigidbody& body);
    bool bodyPlaced(const Rigidbody* body) const;
    bool shapeOutdated(const Collider& collider) const;
    void buildShape(Collider& collider);
    void writeBackBodies();
    void dropFilteredContacts();
    bool filtering() const { return !ignoredPairs_.empty() || layersIgnored_; }
    void collectContacts();
    void dispatchEvents(const std::vector<Pair>& started, const std::vector<Pair>& still,
                        const std::vector<Pair>& ended);
    void endPairsOf(const Collider& collider, std::vector<Pair>& into);
    bool validLayer(int layer, const char* operation) const;

    Engine& engine_;
    std::unique_ptr<Bullet> bullet_;
    std::vector<Collider*> colliders_;  // switched on
    std::vector<Collider*> toggled_;    // switched on or off since the last sync
    std::vector<Rigidbody*> bodies_;
    std::vector<Rigidbody*> newBodies_;  // switched on since the last sync
    std::vector<Pair> touching_;
    std::vector<Pair> endedBySwitch_;  // pairs a collider left by being switched off
    std::array<std::uint32_t, Layers::kCount> layerMatrix_;
    std::unordered_set<ColliderPair, ColliderPairHash> ignoredPairs_;
    Vec3 gravity_{0, -9.81f, 0};
    std::int64_t stepCount_ = 0;
    std::int64_t rebuildCount_ = 0;
    std::int64_t syncedFrame_ = -1;
    bool dirty_ = true;
    bool layersIgnored_ = false;
};

}  // namespace engine
