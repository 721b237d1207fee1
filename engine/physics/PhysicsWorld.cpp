#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <functional>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Engine.h"
#include "engine/physics/BulletNative.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// Contacts closer than this start a touch; a touch lasts while Bullet keeps any point of it.
constexpr float kTouchDistance = 0.001f;
// Rays without a limit still need an end for Bullet.
constexpr float kLongestRay = 1e6f;

// Which pairs Bullet should look at: never two colliders without a body, never two parts of one
// body, and only pairs that can report something (a trigger, or a body the simulation moves).
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const BulletLink* a = linkOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
        const BulletLink* b = linkOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
        if (!a || !b || !a->hasShape || !b->hasShape) return false;
        if (!a->body && !b->body) return false;
        if (a->body && a->body == b->body) return false;
        return a->trigger || b->trigger || a->dynamic || b->dynamic;
    }
};

void clearCompound(RigidbodyNative& n) {
    while (n.compound.getNumChildShapes() > 0) n.compound.removeChildShapeByIndex(n.compound.getNumChildShapes() - 1);
    n.colliders.clear();
}

// Looks pairs up whichever way round they were met; the event order comes from the lists.
using PairKey = std::pair<const Collider*, const Collider*>;
PairKey keyOf(const Collider* a, const Collider* b) { return std::less<const Collider*>{}(a, b) ? PairKey{a, b} : PairKey{b, a}; }
struct PairKeyHash {
    std::size_t operator()(const PairKey& k) const {
        return std::hash<const Collider*>{}(k.first) * 31 + std::hash<const Collider*>{}(k.second);
    }
};

SceneObject& objectOf(const BulletLink& link) {
    return link.collider ? link.collider->object() : link.body->object();
}

// The nearest hit that passes the layer mask and the trigger switch; remembers the compound child.
struct NearestRayHit : btCollisionWorld::ClosestRayResultCallback {
    NearestRayHit(const btVector3& from, const btVector3& to, int mask, bool hitTriggers)
        : ClosestRayResultCallback(from, to), layerMask(static_cast<unsigned>(mask)), triggers(hitTriggers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const BulletLink* link = linkOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        if (!link || !link->hasShape) return false;
        if (link->trigger && !triggers) return false;
        const int layer = objectOf(*link).layer();
        return layer >= 0 && layer < 32 && (layerMask & (1u << layer)) != 0;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        childIndex = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }

    unsigned layerMask;
    bool triggers;
    int childIndex = -1;
};

btTransform poseOf(const Transform& t, Vec3 localOffset = {}) {
    const Quat rotation = t.rotation();
    const Vec3 offset = rotation * Vec3::scale(localOffset, t.lossyScale());
    return btTransform(toBullet(rotation), toBullet(t.position() + offset));
}

// Every component of the objects that a collider's events reach: its own and its body's.
std::vector<Ref<Component>> receiversOf(Collider& collider) {
    std::vector<Ref<Component>> out;
    auto addObject = [&](SceneObject& o) {
        for (const auto& c : o.components()) out.emplace_back(c.get());
    };
    addObject(collider.object());
    if (Rigidbody* body = collider.attachedRigidbody(); body && &body->object() != &collider.object())
        addObject(body->object());
    return out;
}

}  // namespace

struct PhysicsWorld::Bullet {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    PairFilter filter;

    Bullet() { world.getPairCache()->setOverlapFilterCallback(&filter); }
};

struct PhysicsWorld::Contact {
    Vec3 point;
    Vec3 normalOnB;  // from b towards a
    float separation;
};

struct PhysicsWorld::Pair {
    Collider* a;
    Collider* b;
    Ref<Collider> refA;
    Ref<Collider> refB;
    bool trigger;
    std::vector<Contact> contacts;

};

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine), bullet_(std::make_unique<Bullet>()) {
    bullet_->world.setGravity(toBullet(gravity_));
}

PhysicsWorld::~PhysicsWorld() { removeAllFromBullet(); }

void PhysicsWorld::setGravity(Vec3 gravity) {
    gravity_ = gravity;
    bullet_->world.setGravity(toBullet(gravity));
    for (Rigidbody* body : bodies_)
        if (body->useGravity() && !body->isKinematic()) body->native().body.setGravity(toBullet(gravity));
}

void PhysicsWorld::add(Collider& collider) {
    if (std::find(colliders_.begin(), colliders_.end(), &collider) == colliders_.end()) colliders_.push_back(&collider);
    dirty_ = true;
}

void PhysicsWorld::remove(Collider& collider) {
    ColliderNative& n = collider.native();
    if (n.inWorld) bullet_->world.removeCollisionObject(&n.object);
    n.inWorld = false;
    n.inCompound = false;
    std::erase(colliders_, &collider);
    // A body must not keep the shape of a collider that may be gone before the next rebuild.
    for (Rigidbody* body : bodies_) {
        RigidbodyNative& b = body->native();
        if (std::find(b.colliders.begin(), b.colliders.end(), &collider) == b.colliders.end()) continue;
        std::erase(b.colliders, &collider);
        if (n.shape) b.compound.removeChildShape(n.shape.get());
    }
    forgetPairsOf(collider);
    dirty_ = true;
}

void PhysicsWorld::add(Rigidbody& body) {
    if (std::find(bodies_.begin(), bodies_.end(), &body) == bodies_.end()) bodies_.push_back(&body);
    dirty_ = true;
}

void PhysicsWorld::remove(Rigidbody& body) {
    RigidbodyNative& n = body.native();
    if (n.inWorld) bullet_->world.removeRigidBody(&n.body);
    n.inWorld = false;
    n.colliders.clear();
    clearCompound(n);
    std::erase(bodies_, &body);
    dirty_ = true;
}

void PhysicsWorld::removeAllFromBullet() {
    for (Rigidbody* body : bodies_) {
        RigidbodyNative& n = body->native();
        if (n.inWorld) bullet_->world.removeRigidBody(&n.body);
        n.inWorld = false;
    }
    for (Collider* c : colliders_) {
        ColliderNative& n = c->native();
        if (n.inWorld) bullet_->world.removeCollisionObject(&n.object);
        n.inWorld = false;
        n.inCompound = false;
    }
}

bool PhysicsWorld::shapeOutdated(const Collider& collider) const {
    const ColliderNative& n = collider.native();
    return !n.shape || !(n.builtScale == collider.transform().lossyScale()) ||
           !(n.builtParameters == collider.shapeParameters());
}

void PhysicsWorld::buildShape(Collider& collider) {
    ColliderNative& n = collider.native();
    n.builtScale = collider.transform().lossyScale();
    n.builtParameters = collider.shapeParameters();
    n.shape = collider.createShape(n.builtScale);
    n.object.setCollisionShape(n.shape.get());
}

void PhysicsWorld::rebuild() {
    removeAllFromBullet();
    for (Rigidbody* body : bodies_) placeBody(*body);
    for (Collider* c : colliders_)
        if (!c->native().inCompound) placeLoneCollider(*c);
    std::erase_if(touching_, [](const Pair& p) { return !p.refA || !p.refB; });
    dirty_ = false;
}

void PhysicsWorld::placeBody(Rigidbody& body) {
    RigidbodyNative& n = body.native();
    n.colliders.clear();
    clearCompound(n);
    for (Collider* c : colliders_) {
        if (&c->object() != &body.object() || c->isTrigger()) continue;
        buildShape(*c);
        const Vec3 offset = Vec3::scale(c->center(), c->transform().lossyScale());
        n.compound.addChildShape(btTransform(btQuaternion::getIdentity(), toBullet(offset)), c->native().shape.get());
        n.colliders.push_back(c);
        c->native().inCompound = true;
    }
    n.link.hasShape = !n.colliders.empty();
    n.link.dynamic = !body.isKinematic();
    n.body.setCollisionShape(&n.compound);
    const btTransform pose = poseOf(body.transform());
    n.body.setWorldTransform(pose);
    n.body.setInterpolationWorldTransform(pose);
    n.writtenPosition = body.transform().position();
    n.writtenRotation = body.transform().rotation();
    bullet_->world.addRigidBody(&n.body);
    n.body.setActivationState(DISABLE_DEACTIVATION);
    n.inWorld = true;
    // Mass properties depend on the shape, gravity on the world: settle both now.
    body.setMass(body.mass());
}

void PhysicsWorld::placeLoneCollider(Collider& collider) {
    ColliderNative& n = collider.native();
    if (shapeOutdated(collider)) buildShape(collider);
    Rigidbody* body = collider.attachedRigidbody();
    if (body && std::find(bodies_.begin(), bodies_.end(), body) == bodies_.end()) body = nullptr;
    n.link.collider = &collider;
    n.link.body = body;
    n.link.trigger = collider.isTrigger();
    n.link.dynamic = body && !body->isKinematic();
    n.link.hasShape = true;
    int flags = body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (collider.isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    n.object.setCollisionFlags(flags);
    n.object.setWorldTransform(poseOf(collider.transform(), collider.center()));
    n.object.setActivationState(DISABLE_DEACTIVATION);
    bullet_->world.addCollisionObject(&n.object);
    n.inWorld = true;
}

void PhysicsWorld::syncTransforms() {
    syncedFrame_ = engine_.time().frameCount();
    if (!dirty_)
        for (Collider* c : colliders_)
            if (shapeOutdated(*c)) {
                dirty_ = true;
                break;
            }
    if (dirty_) rebuild();
    for (Collider* c : colliders_) {
        ColliderNative& n = c->native();
        if (n.inWorld) n.object.setWorldTransform(poseOf(c->transform(), c->center()));
    }
    for (Rigidbody* body : bodies_) {
        RigidbodyNative& n = body->native();
        const Transform& t = body->transform();
        if (body->isKinematic()) {
            n.body.setWorldTransform(poseOf(t));
        } else if (!(t.position() == n.writtenPosition) || !(t.rotation() == n.writtenRotation)) {
            // Moved by code since the last step: the body jumps there and keeps its speed.
            const btTransform pose = poseOf(t);
            n.body.setWorldTransform(pose);
            n.body.setInterpolationWorldTransform(pose);
            n.writtenPosition = t.position();
            n.writtenRotation = t.rotation();
        }
    }
    bullet_->world.updateAabbs();
}

void PhysicsWorld::fixedStep() {
    syncTransforms();
    bullet_->world.stepSimulation(static_cast<btScalar>(Time::kFixedDeltaTime), 0);
    ++stepCount_;
    writeBackBodies();
    collectContacts();
}

void PhysicsWorld::writeBackBodies() {
    for (Rigidbody* body : bodies_) {
        if (body->isKinematic()) continue;
        RigidbodyNative& n = body->native();
        const btTransform& pose = n.body.getWorldTransform();
        Transform& t = body->transform();
        t.setPosition(fromBullet(pose.getOrigin()));
        t.setRotation(fromBullet(pose.getRotation()));
        n.writtenPosition = t.position();
        n.writtenRotation = t.rotation();
    }
}

void PhysicsWorld::collectContacts() {
    std::vector<Pair> now;
    std::unordered_map<PairKey, std::size_t, PairKeyHash> index;
    btCollisionDispatcher& dispatcher = bullet_->dispatcher;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const BulletLink* la = linkOf(m->getBody0());
        const BulletLink* lb = linkOf(m->getBody1());
        if (!la || !lb) continue;
        for (int k = 0; k < m->getNumContacts(); ++k) {
            const btManifoldPoint& p = m->getContactPoint(k);
            Collider* a = la->colliderAt(p.m_index0);
            Collider* b = lb->colliderAt(p.m_index1);
            if (!a || !b || a == b) continue;
            const auto [slot, fresh] = index.try_emplace(keyOf(a, b), now.size());
            if (fresh) {
                const bool trigger = a->isTrigger() || b->isTrigger();
                if (!trigger && !la->dynamic && !lb->dynamic) {
                    index.erase(slot);
                    continue;
                }
                now.push_back({a, b, Ref<Collider>(a), Ref<Collider>(b), trigger, {}});
            }
            Pair& pair = now[slot->second];
            const Vec3 point = (fromBullet(p.getPositionWorldOnA()) + fromBullet(p.getPositionWorldOnB())) * 0.5f;
            Vec3 normal = fromBullet(p.m_normalWorldOnB);
            if (pair.a != a) normal = -normal;
            pair.contacts.push_back({point, normal, p.getDistance()});
        }
    }

    std::unordered_set<PairKey, PairKeyHash> before;
    for (const Pair& old : touching_) before.insert(keyOf(old.a, old.b));
    std::vector<Pair> started;
    std::vector<Pair> still;
    std::unordered_set<PairKey, PairKeyHash> kept;
    for (Pair& pair : now) {
        const bool wasTouching = before.count(keyOf(pair.a, pair.b)) > 0;
        const bool close = std::any_of(pair.contacts.begin(), pair.contacts.end(),
                                       [](const Contact& c) { return c.separation <= kTouchDistance; });
        if (wasTouching) {
            kept.insert(keyOf(pair.a, pair.b));
            still.push_back(pair);
        } else if (close)
            started.push_back(pair);
    }
    std::vector<Pair> ended;
    for (Pair& old : touching_)
        if (!kept.count(keyOf(old.a, old.b))) ended.push_back(old);
    touching_ = still;
    touching_.insert(touching_.end(), started.begin(), started.end());
    dispatchEvents(started, ended);
}

void PhysicsWorld::dispatchEvents(const std::vector<Pair>& started, const std::vector<Pair>& ended) {
    auto relativeVelocity = [](Collider& self, Collider& other) {
        const Rigidbody* mine = self.attachedRigidbody();
        const Rigidbody* theirs = other.attachedRigidbody();
        return (mine ? mine->velocity() : Vec3{}) - (theirs ? theirs->velocity() : Vec3{});
    };
    for (const Pair& pair : started) {
        for (int side = 0; side < 2; ++side) {
            Collider* self = side == 0 ? pair.refA.get() : pair.refB.get();
            Collider* other = side == 0 ? pair.refB.get() : pair.refA.get();
            if (!self || !other) continue;
            const Ref<Collider> otherRef(other);
            if (pair.trigger) {
                for (const Ref<Component>& c : receiversOf(*self))
                    if (c && c->isActiveAndEnabled() && otherRef) c->onTriggerEnter(*otherRef);
                continue;
            }
            Collision collision;
            collision.collider = other;
            collision.rigidbody = other->attachedRigidbody();
            collision.relativeVelocity = relativeVelocity(*self, *other);
            for (const Contact& c : pair.contacts)
                collision.contacts.push_back({c.point, side == 0 ? c.normalOnB : -c.normalOnB, c.separation});
            for (const Ref<Component>& c : receiversOf(*self))
                if (c && c->isActiveAndEnabled()) c->onCollisionEnter(collision);
        }
    }
    for (const Pair& pair : ended) {
        if (!pair.trigger) continue;
        for (int side = 0; side < 2; ++side) {
            Collider* self = side == 0 ? pair.refA.get() : pair.refB.get();
            const Ref<Collider> otherRef = side == 0 ? pair.refB : pair.refA;
            if (!self || !otherRef) continue;
            for (const Ref<Component>& c : receiversOf(*self))
                if (c && c->isActiveAndEnabled() && otherRef) c->onTriggerExit(*otherRef);
        }
    }
}

void PhysicsWorld::forgetPairsOf(const Collider& collider) {
    std::erase_if(touching_, [&](const Pair& p) { return p.a == &collider || p.b == &collider; });
}

std::optional<RaycastHit> PhysicsWorld::raycast(const Ray& ray, float maxDistance, int layerMask,
                                                TriggerInteraction triggers) {
    if (dirty_ || syncedFrame_ != engine_.time().frameCount()) syncTransforms();
    if (!(maxDistance > 0)) return std::nullopt;
    const float length = std::min(maxDistance, kLongestRay);
    const Vec3 direction = ray.direction.normalized();
    const btVector3 from = toBullet(ray.origin);
    const btVector3 to = toBullet(ray.origin + direction * length);
    NearestRayHit result(from, to, layerMask, triggers == TriggerInteraction::Collide);
    bullet_->world.rayTest(from, to, result);
    if (!result.hasHit()) return std::nullopt;
    const BulletLink* link = linkOf(result.m_collisionObject);
    Collider* collider = link ? link->colliderAt(result.childIndex) : nullptr;
    if (!collider) return std::nullopt;
    RaycastHit hit;
    hit.distance = result.m_closestHitFraction * length;
    hit.point = ray.origin + direction * hit.distance;
    hit.normal = fromBullet(result.m_hitNormalWorld).normalized();
    hit.collider = collider;
    return hit;
}

}  // namespace engine
