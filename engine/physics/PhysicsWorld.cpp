/*
 * Keeps a Bullet world in step with the scene's colliders and bodies and turns its contacts into
 * enter, stay and exit events. Adding or switching off a collider, or adding a body, queues work
 * that syncTransforms() settles before a step or a stale query. fixedStep() then simulates, writes
 * poses back and has collectContacts() compare the contacts with touching_. A solid collider on
 * its body's own object joins that body's compound shape; other colliders become collision objects
 * of their own. A BulletLink leads from a Bullet object back to the collider or body behind it.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <functional>
#include <string>
#include <unordered_map>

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
constexpr std::uint32_t kAllLayerBits = ~0u;

// A lone collider's link names the collider. A link without one stands for a body, and the parts
// of its compound all sit on the body's own object, so one answer holds for them all.
SceneObject& objectOf(const BulletLink& link) {
    return link.collider ? link.collider->object() : link.body->object();
}

bool inLayerRange(int layer) {
    return layer >= 0 && layer < Layers::kCount;
}

bool layersMeet(const std::array<std::uint32_t, Layers::kCount>& matrix, int a, int b) {
    // A layer outside 0 to 31 meets everything. The test also keeps the array index and the shift
    // below in range.
    if (!inLayerRange(a) || !inLayerRange(b)) return true;
    // One row is enough, because ignoreLayerCollision() always writes both.
    return (matrix[static_cast<std::size_t>(a)] & (1u << b)) != 0;
}

// Which pairs Bullet should look at: never two colliders without a body, never two parts of one
// body, only pairs that can report something (a trigger, or a body the simulation moves), and
// only layers that meet. Pair ignores are left to the narrow phase, so that lifting one needs no
// new broadphase pass.
struct PairFilter : btOverlapFilterCallback {
    explicit PairFilter(const std::array<std::uint32_t, Layers::kCount>& layers) : matrix(layers) {}

    // With this callback set, Bullet asks it instead of comparing its own groups and masks. It
    // reads the copies kept in the links, not the scene, so a link must be right before its object
    // is added, and a later change of layer needs a reseat().
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const BulletLink* a = linkOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
        const BulletLink* b = linkOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
        if (!a || !b || !a->hasShape || !b->hasShape) return false;
        if (!a->body && !b->body) return false;
        if (a->body && a->body == b->body) return false;
        if (!(a->trigger || b->trigger || a->dynamic || b->dynamic)) return false;
        return layersMeet(matrix, a->layer, b->layer);
    }

    const std::array<std::uint32_t, Layers::kCount>& matrix;
};

// Empties the compound and the collider list together, because child i of the compound must always
// be colliders[i]. link.hasShape is left alone; placeBody() sets it after refilling.
void clearCompound(RigidbodyNative& n) {
    while (n.compound.getNumChildShapes() > 0)
        n.compound.removeChildShapeByIndex(n.compound.getNumChildShapes() - 1);
    for (Collider* c : n.colliders) {
        c->native().inCompound = false;
        c->native().compoundOf = nullptr;
    }
    n.colliders.clear();
}

// Pairs are looked up whichever way round they were met; the event order comes from the lists.
std::pair<const Collider*, const Collider*> keyOf(const Collider* a, const Collider* b) {
    // std::less orders pointers to unrelated objects consistently, which a plain < does not
    // promise.
    return std::less<const Collider*>{}(a, b) ? std::pair{a, b} : std::pair{b, a};
}

// The nearest hit that passes the layer mask and the trigger switch; remembers the compound child.
struct NearestRayHit : btCollisionWorld::ClosestRayResultCallback {
    NearestRayHit(const btVector3& from, const btVector3& to, int mask, bool hitTriggers)
        : ClosestRayResultCallback(from, to), layerMask(static_cast<unsigned>(mask)), triggers(hitTriggers) {}

    // Asks the object for its present layer instead of the copy in the link. A mask of 16 lets
    // through layer 4 alone, and an object whose layer is outside 0 to 31 is not hit under any
    // mask.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const BulletLink* link = linkOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        if (!link || !link->hasShape) return false;
        if (link->trigger && !triggers) return false;
        const int layer = objectOf(*link).layer();
        return inLayerRange(layer) && (layerMask & (1u << layer)) != 0;
    }

    // For a compound, Bullet passes the child's index in m_triangleIndex. It reports a hit only if
    // it is no farther than the best so far, so the last index stored belongs to the hit that is
    // kept.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        childIndex = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }

    unsigned layerMask;
    bool triggers;
    int childIndex = -1;
};

// The offset is scaled first and then turned, so a collider's centre follows its object's scale
// and rotation.
btTransform poseOf(const Transform& t, Vec3 localOffset = {}) {
    const Quat rotation = t.rotation();
    const Vec3 offset = rotation * Vec3::scale(localOffset, t.lossyScale());
    return btTransform(toBullet(rotation), toBullet(t.position() + offset));
}

// Every component of the objects that a collider's events reach: its own and its body's.
std::vector<Ref<Component>> receiversOf(Collider& collider) {
    // The references are collected before any handler runs, so a handler that adds or destroys
    // components does not disturb the loop that calls them.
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

// The dynamics world, with one addition: contacts of pairs that must not touch are dropped
// between the narrow phase and the solver, so they neither push nor report.
struct PhysicsWorld::Bullet {
    struct FilteredWorld : btDiscreteDynamicsWorld {
        FilteredWorld(PhysicsWorld& owner, btDispatcher* d, btBroadphaseInterface* b, btConstraintSolver* s,
                      btCollisionConfiguration* c)
            : btDiscreteDynamicsWorld(d, b, s, c), owner(owner) {}
        // Bullet calls this inside each step, before it solves. Points dropped here are gone by
        // the time the solver builds its constraints.
        void performDiscreteCollisionDetection() override {
            btDiscreteDynamicsWorld::performDiscreteCollisionDetection();
            if (owner.filtering()) owner.dropFilteredContacts();
        }
        PhysicsWorld& owner;
    };

    // The filter holds a reference to layerMatrix_, so changes to the matrix count for new pairs
    // without setting the callback again.
    explicit Bullet(PhysicsWorld& owner)
        : world(owner, &dispatcher, &broadphase, &solver, &configuration), filter(owner.layerMatrix_) {
        world.getPairCache()->setOverlapFilterCallback(&filter);
    }

    // The order of these members matters: the world is given pointers to the four above it, so
    // they must be built before it and destroyed after it.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    FilteredWorld world;
    PairFilter filter;
};

struct PhysicsWorld::Contact {
    Vec3 point;
    Vec3 normalOnB;  // from b towards a
    // Zero when the surfaces just touch, negative when the shapes overlap.
    float separation;
};

// The plain pointers identify the pair and make its key; the references tell whether each collider
// still exists, and dispatchEvents() goes through them alone.
struct PhysicsWorld::Pair {
    Collider* a;
    Collider* b;
    Ref<Collider> refA;
    Ref<Collider> refB;
    bool trigger;
    std::vector<Contact> contacts;
};

// The result depends on the order of the two pointers, so lookups must use keys made by keyOf().
std::size_t PhysicsWorld::ColliderPairHash::operator()(const ColliderPair& p) const {
    return std::hash<const Collider*>{}(p.first) * 31 + std::hash<const Collider*>{}(p.second);
}

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine) {
    layerMatrix_.fill(kAllLayerBits);
    bullet_ = std::make_unique<Bullet>(*this);
    bullet_->world.setGravity(toBullet(gravity_));
}

PhysicsWorld::~PhysicsWorld() {
    // The Bullet objects belong to the colliders and bodies, not to this class. They are detached
    // while the world still exists, so that none keeps a proxy of a world that is gone.
    removeAllFromBullet();
}

void PhysicsWorld::setGravity(Vec3 gravity) {
    gravity_ = gravity;
    bullet_->world.setGravity(toBullet(gravity));
    // bodies_ also holds the bodies still waiting to be placed, so they get the new value too.
    for (Rigidbody* body : bodies_)
        if (body->useGravity() && !body->isKinematic()) body->native().body.setGravity(toBullet(gravity));
}

bool PhysicsWorld::validLayer(int layer, const char* operation) const {
    if (inLayerRange(layer)) return true;
    engine_.log().error(std::string(operation) + ": layer " + std::to_string(layer) +
                        " is not between 0 and 31");
    return false;
}

void PhysicsWorld::ignoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (!validLayer(layerA, "ignoreLayerCollision") || !validLayer(layerB, "ignoreLayerCollision")) return;
    // Leaving early when nothing changes spares a needless rebuild, which lifting an ignore would
    // otherwise ask for.
    if (getIgnoreLayerCollision(layerA, layerB) == ignore) return;
    const auto a = static_cast<std::size_t>(layerA);
    const auto b = static_cast<std::size_t>(layerB);
    if (ignore) {
        // The matrix is kept symmetric. Ignoring layers 4 and 9 clears bit 9 in row 4 and bit 4 in
        // row 9.
        layerMatrix_[a] &= ~(1u << layerB);
        layerMatrix_[b] &= ~(1u << layerA);
    } else {
        layerMatrix_[a] |= 1u << layerB;
        layerMatrix_[b] |= 1u << layerA;
        // The broadphase turned such pairs away when they met; only a fresh pass finds them.
        dirty_ = true;
    }
    // Counted afresh from all rows, because lifting one pair says nothing about whether others are
    // still ignored.
    layersIgnored_ = std::any_of(layerMatrix_.begin(), layerMatrix_.end(),
                                 [](std::uint32_t row) { return row != kAllLayerBits; });
}

bool PhysicsWorld::getIgnoreLayerCollision(int layerA, int layerB) const {
    if (!inLayerRange(layerA) || !inLayerRange(layerB)) return false;
    return !layersMeet(layerMatrix_, layerA, layerB);
}

int PhysicsWorld::layerCollisionMask(int layer) const {
    return inLayerRange(layer) ? static_cast<int>(layerMatrix_[static_cast<std::size_t>(layer)])
                               : Layers::kAllLayers;
}

void PhysicsWorld::ignoreCollision(const Collider& a, const Collider& b, bool ignore) {
    if (&a == &b) return;
    if (ignore)
        ignoredPairs_.insert(keyOf(&a, &b));
    else
        ignoredPairs_.erase(keyOf(&a, &b));
}

bool PhysicsWorld::getIgnoreCollision(const Collider& a, const Collider& b) const {
    return ignoredPairs_.count(keyOf(&a, &b)) > 0;
}

// Works from the objects' present layers and is asked per pair of colliders, so it can tell apart
// the parts of one compound, which the broadphase cannot.
bool PhysicsWorld::canCollide(const Collider& a, const Collider& b) const {
    if (!layersMeet(layerMatrix_, a.object().layer(), b.object().layer())) return false;
    return ignoredPairs_.empty() || !getIgnoreCollision(a, b);
}

// Only queues the collider; Bullet gets it at the next sync. The early return keeps it in
// colliders_ just once, however often it is switched on.
void PhysicsWorld::add(Collider& collider) {
    ColliderNative& n = collider.native();
    if (n.switchedOn) return;
    n.switchedOn = true;
    colliders_.push_back(&collider);
    toggled_.push_back(&collider);
}

void PhysicsWorld::remove(Collider& collider) {
    ColliderNative& n = collider.native();
    if (!n.switchedOn) return;
    n.switchedOn = false;
    std::erase(colliders_, &collider);
    // It stays in Bullet until the next sync: switched on again before that, nothing changes.
    toggled_.push_back(&collider);
}

// Takes the collider out of every list that holds its plain pointer. Nothing may be left for the
// next sync here, since by then the pointer would be dangling.
void PhysicsWorld::destroyed(Collider& collider, bool notify) {
    collider.native().switchedOn = false;
    std::erase(colliders_, &collider);
    std::erase(toggled_, &collider);
    takeOut(collider);
    // The pairs are keyed by address. A later collider created at the same address would otherwise
    // inherit the ignore.
    std::erase_if(ignoredPairs_,
                  [&](const ColliderPair& p) { return p.first == &collider || p.second == &collider; });
    // Its partners hear the exit now, while the collider still exists.
    std::vector<Pair> ended;
    endPairsOf(collider, ended);
    // Exits still waiting from a switch-off are pulled forward as well. Left for the next step,
    // they would be skipped, because deliver() passes over a pair with a lost reference.
    auto it = std::stable_partition(endedBySwitch_.begin(), endedBySwitch_.end(),
                                    [&](const Pair& p) { return p.a != &collider && p.b != &collider; });
    ended.insert(ended.end(), std::make_move_iterator(it), std::make_move_iterator(endedBySwitch_.end()));
    endedBySwitch_.erase(it, endedBySwitch_.end());
    // When the whole scene goes, its objects do not hear each other leave.
    if (notify && !collider.object().scene().unloading()) dispatchEvents({}, {}, ended);
}

void PhysicsWorld::changed(Collider& collider) {
    if (collider.native().switchedOn) toggled_.push_back(&collider);  // so that the next query syncs
}

void PhysicsWorld::add(Rigidbody& body) {
    if (std::find(bodies_.begin(), bodies_.end(), &body) != bodies_.end()) return;
    bodies_.push_back(&body);
    newBodies_.push_back(&body);
}

void PhysicsWorld::remove(Rigidbody& body) {
    RigidbodyNative& n = body.native();
    if (n.inWorld) bullet_->world.removeRigidBody(&n.body);
    n.inWorld = false;
    std::erase(bodies_, &body);
    std::erase(newBodies_, &body);
    // Its colliders stay where they are in the world's lists and join Bullet again at the next
    // sync, standing still or moving with another body; their touches carry on by name.
    std::vector<Collider*> moved(n.colliders.begin(), n.colliders.end());
    clearCompound(n);
    // Both lists are searched because a collider switched off since the last sync is still in
    // Bullet but only in toggled_. Clearing link.body at the first find keeps one that is in both
    // from being handled twice.
    for (const std::vector<Collider*>* list : {&colliders_, &toggled_})
        for (Collider* c : *list)
            if (c->native().link.body == &body) {
                takeOut(*c);
                c->native().link.body = nullptr;
                moved.push_back(c);
            }
    // Appended only now, because the loop above was still walking toggled_ and growing it there
    // would invalidate the iteration.
    toggled_.insert(toggled_.end(), moved.begin(), moved.end());
}

// Takes the body out and queues it again, so that placeBody() reads all its settings afresh. Pairs
// in touching_ are kept, so a touch that goes on is reported as staying, not as a new one.
void PhysicsWorld::bodyChanged(Rigidbody& body) {
    if (std::find(bodies_.begin(), bodies_.end(), &body) == bodies_.end()) return;
    remove(body);
    add(body);
}

void PhysicsWorld::placeNewBodies() {
    const std::vector<Rigidbody*> fresh = std::move(newBodies_);
    newBodies_.clear();
    for (Rigidbody* body : fresh) {
        if (body->native().inWorld) continue;
        // Colliders that stood still or moved with another body now move with this one.
        for (Collider* c : colliders_)
            if ((c->native().inWorld || c->native().inCompound) && c->attachedRigidbody() == body) {
                // A collider may sit in Bullet with a link to another body or to none; it has to
                // leave before it can be placed under this one.
                takeOut(*c);
                toggled_.push_back(c);
            }
        // This picks up the solid colliders on the body's own object at once. The queued rest,
        // triggers and colliders on other objects, are placed by applyToggles(), which therefore
        // has to run afterwards.
        placeBody(*body);
    }
}

// Detaches the objects and resets the flags, but compounds keep their child shapes until
// placeBody() clears them.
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
        n.compoundOf = nullptr;
    }
}

// The scale is built into the shape, so any change of it, however small, calls for a new one, just
// as a change of parameters does.
bool PhysicsWorld::shapeOutdated(const Collider& collider) const {
    const ColliderNative& n = collider.native();
    return !n.shape || !(n.builtScale == collider.transform().lossyScale()) ||
           !(n.builtParameters == collider.shapeParameters());
}

// The collider must be out of Bullet and out of any compound by now: assigning n.shape lets go of
// the old shape, which Bullet could otherwise still be pointing at.
void PhysicsWorld::buildShape(Collider& collider) {
    ColliderNative& n = collider.native();
    n.builtScale = collider.transform().lossyScale();
    n.builtParameters = collider.shapeParameters();
    n.shape = collider.createShape(n.builtScale);
    n.object.setCollisionShape(n.shape.get());
}

void PhysicsWorld::rebuild() {
    // removeAllFromBullet() walks colliders_, which switched-off colliders have already left, so
    // they need this pass. Switched-on ones are not placed here, since the loops below place
    // everything.
    applyToggles(false);  // what was switched off leaves (and reports) first
    removeAllFromBullet();
    newBodies_.clear();
    for (Rigidbody* body : bodies_) placeBody(*body);
    // Bodies come first, so that whatever no compound has taken is known to stand alone.
    for (Collider* c : colliders_)
        if (!c->native().inCompound) placeLoneCollider(*c);
    std::erase_if(touching_, [](const Pair& p) { return !p.refA || !p.refB; });
    dirty_ = false;
    ++rebuildCount_;
}

void PhysicsWorld::applyToggles(bool placeNew) {
    const std::vector<Collider*> toggled = std::move(toggled_);
    toggled_.clear();
    std::vector<const Collider*> seen;
    for (Collider* c : toggled) {
        // A collider can be queued several times, and only its final state counts. Switched off
        // and on again between two syncs, it is found switched on and still in Bullet, so it is
        // left as it is and its touches go on.
        if (std::find(seen.begin(), seen.end(), c) != seen.end()) continue;
        seen.push_back(c);
        const ColliderNative& n = c->native();
        const bool inBullet = n.inWorld || n.inCompound;
        if (!n.switchedOn) {
            if (inBullet) takeOut(*c);
            // The exits are only collected here; collectContacts() reports them after the step.
            endPairsOf(*c, endedBySwitch_);
        } else if (n.switchedOn && !inBullet && placeNew) {
            putIn(*c);
        }
    }
}

bool PhysicsWorld::bodyPlaced(const Rigidbody* body) const {
    return body && body->native().inWorld && std::find(bodies_.begin(), bodies_.end(), body) != bodies_.end();
}

// A compound child carries just an offset, and contact response is a flag of the whole Bullet
// object. So a collider on another object, or a trigger, cannot be part of the compound and gets
// an object of its own.
void PhysicsWorld::putIn(Collider& collider) {
    Rigidbody* body = collider.attachedRigidbody();
    if (bodyPlaced(body) && &body->object() == &collider.object() && !collider.isTrigger())
        addToCompound(*body, collider);
    else
        placeLoneCollider(collider);
}

// Harmless for a collider that is not in Bullet. It leaves touching_ alone, so the caller decides
// whether the collider's touches end.
void PhysicsWorld::takeOut(Collider& collider) {
    ColliderNative& n = collider.native();
    if (n.inWorld) bullet_->world.removeCollisionObject(&n.object);
    n.inWorld = false;
    if (n.inCompound && n.compoundOf) removeFromCompound(*n.compoundOf, collider);
    n.inCompound = false;
    n.compoundOf = nullptr;
}

void PhysicsWorld::refit(Collider& collider) {
    // Read before putIn(), which overwrites placedTrigger with the new state.
    const bool triggerChanged = collider.native().placedTrigger != collider.isTrigger();
    takeOut(collider);
    // A trigger's overlap and a solid touch are different pairs: the old one ends.
    if (triggerChanged) endPairsOf(collider, endedBySwitch_);
    putIn(collider);
}

void PhysicsWorld::addToCompound(Rigidbody& body, Collider& collider) {
    RigidbodyNative& b = body.native();
    ColliderNative& n = collider.native();
    if (shapeOutdated(collider)) buildShape(collider);
    // Not turned by the rotation, unlike in poseOf(), because a child's place is given in the
    // body's own frame. A centre of (0, 1, 0) at scale 2 gives (0, 2, 0).
    const Vec3 offset = Vec3::scale(collider.center(), collider.transform().lossyScale());
    b.compound.addChildShape(btTransform(btQuaternion::getIdentity(), toBullet(offset)), n.shape.get());
    b.colliders.push_back(&collider);
    n.inCompound = true;
    n.compoundOf = &body;
    n.placedTrigger = false;
    const bool wasEmpty = !b.link.hasShape;
    b.link.hasShape = true;
    body.setMass(body.mass());  // the inertia follows the shape
    // An empty body was turned away by the broadphase; a fresh proxy meets its neighbours.
    if (wasEmpty) reseat(body);
}

void PhysicsWorld::removeFromCompound(Rigidbody& body, Collider& collider) {
    RigidbodyNative& b = body.native();
    const auto it = std::find(b.colliders.begin(), b.colliders.end(), &collider);
    if (it == b.colliders.end()) return;
    // Bullet swaps the last child into the freed slot; the collider list follows, so that child
    // indices keep naming the right collider.
    const auto index = static_cast<std::size_t>(it - b.colliders.begin());
    // With colliders A, B and C, removing A leaves C, B in both the compound and the list.
    b.compound.removeChildShapeByIndex(static_cast<int>(index));
    b.colliders[index] = b.colliders.back();
    b.colliders.pop_back();
    // Removing a child by index does not shrink the compound's bounds by itself.
    b.compound.recalculateLocalAabb();
    // A body that loses its last collider stays in the world, but PairFilter turns away its new
    // pairs.
    b.link.hasShape = !b.colliders.empty();
    body.setMass(body.mass());
}

// Bullet does not ask the filter again about pairs it has already judged. Taking the body out and
// adding it back gives it a new proxy, and the layer is updated in between so that the filter sees
// the new one.
void PhysicsWorld::reseat(Rigidbody& body) {
    RigidbodyNative& n = body.native();
    if (!n.inWorld) return;
    bullet_->world.removeRigidBody(&n.body);
    n.link.layer = body.object().layer();
    bullet_->world.addRigidBody(&n.body);
    n.body.setActivationState(DISABLE_DEACTIVATION);
}

void PhysicsWorld::reseat(Collider& collider) {
    ColliderNative& n = collider.native();
    if (!n.inWorld) return;
    bullet_->world.removeCollisionObject(&n.object);
    n.link.layer = collider.object().layer();
    bullet_->world.addCollisionObject(&n.object);
}

// link.layer is the layer an object was last filtered by, so a difference means that its pairs are
// out of date.
void PhysicsWorld::reseatMovedLayers() {
    for (Collider* c : colliders_)
        if (c->native().inWorld && c->native().link.layer != c->object().layer()) reseat(*c);
    for (Rigidbody* body : bodies_)
        if (body->native().link.layer != body->object().layer()) reseat(*body);
}

// Expects the body to be out of the Bullet world. A body without colliders is placed too: it
// moves, but hasShape keeps it out of all pairs.
void PhysicsWorld::placeBody(Rigidbody& body) {
    RigidbodyNative& n = body.native();
    clearCompound(n);
    for (Collider* c : colliders_) {
        if (&c->object() != &body.object() || c->isTrigger()) continue;
        buildShape(*c);
        const Vec3 offset = Vec3::scale(c->center(), c->transform().lossyScale());
        n.compound.addChildShape(btTransform(btQuaternion::getIdentity(), toBullet(offset)),
                                 c->native().shape.get());
        n.colliders.push_back(c);
        c->native().inCompound = true;
        c->native().compoundOf = &body;
        c->native().placedTrigger = false;
    }
    n.link.hasShape = !n.colliders.empty();
    n.link.dynamic = !body.isKinematic();
    n.link.layer = body.object().layer();
    n.body.setCollisionShape(&n.compound);
    const btTransform pose = poseOf(body.transform());
    n.body.setWorldTransform(pose);
    n.body.setInterpolationWorldTransform(pose);
    // Remembered so that the next sync does not take this first pose for a move made by code.
    n.writtenPosition = body.transform().position();
    n.writtenRotation = body.transform().rotation();
    // Shape, pose and link have to be complete here, because the broadphase may look for
    // neighbours and ask the filter during the add.
    bullet_->world.addRigidBody(&n.body);
    // Set after the add, which puts a static body to sleep.
    n.body.setActivationState(DISABLE_DEACTIVATION);
    n.inWorld = true;
    // Mass properties depend on the shape, gravity on the world: settle both now.
    body.setMass(body.mass());
}

void PhysicsWorld::placeLoneCollider(Collider& collider) {
    ColliderNative& n = collider.native();
    if (shapeOutdated(collider)) buildShape(collider);
    Rigidbody* body = collider.attachedRigidbody();
    // A body that is not in this world's list counts as none, and the collider then stands still
    // as a static object.
    if (body && std::find(bodies_.begin(), bodies_.end(), body) == bodies_.end()) body = nullptr;
    n.link.collider = &collider;
    n.link.body = body;
    n.link.trigger = collider.isTrigger();
    n.placedTrigger = collider.isTrigger();
    n.link.dynamic = body && !body->isKinematic();
    n.link.hasShape = true;
    n.link.layer = collider.object().layer();
    // With a body, the object is moved by syncTransforms() and not by the solver: it can push
    // others but is not pushed itself. A trigger still gets contact points, which the events need,
    // but no response.
    int flags = body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (collider.isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    n.object.setCollisionFlags(flags);
    n.object.setWorldTransform(poseOf(collider.transform(), collider.center()));
    // Bullet skips a pair when neither object is active, so a trigger and a kinematic object would
    // otherwise stop noticing each other.
    n.object.setActivationState(DISABLE_DEACTIVATION);
    bullet_->world.addCollisionObject(&n.object);
    n.inWorld = true;
}

// The order matters: first what enters or leaves, then outdated shapes and trigger switches, then
// layers, and poses last, once every object is in its final place. Each later step relies on the
// flags set by the earlier ones.
void PhysicsWorld::syncTransforms() {
    syncedFrame_ = engine_.time().frameCount();
    if (dirty_) {
        rebuild();
    } else {
        // Bodies go first, since putIn() joins a collider to a compound only if its body is
        // already placed.
        placeNewBodies();
        applyToggles(true);
    }
    for (Collider* c : colliders_) {
        const ColliderNative& n = c->native();
        if ((n.inWorld || n.inCompound) && (n.placedTrigger != c->isTrigger() || shapeOutdated(*c)))
            refit(*c);
    }
    reseatMovedLayers();
    for (Collider* c : colliders_) {
        ColliderNative& n = c->native();
        if (n.inWorld) n.object.setWorldTransform(poseOf(c->transform(), c->center()));
    }
    for (Rigidbody* body : bodies_) {
        RigidbodyNative& n = body->native();
        const Transform& t = body->transform();
        if (body->isKinematic()) {
            // A kinematic body follows its transform at every sync, so there is no written pose to
            // compare with.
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
    // Rays search the broadphase bounds, so these must follow the new poses even when no step
    // comes after.
    bullet_->world.updateAabbs();
}

void PhysicsWorld::fixedStep() {
    syncTransforms();
    // With 0 substeps, Bullet advances by exactly this time in a single step, with no accumulating
    // or splitting.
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
        // Read back from the transform, not taken from Bullet. The next sync compares exactly, and
        // a value rounded on its way through the transform would look like a move made by code.
        n.writtenPosition = t.position();
        n.writtenRotation = t.rotation();
    }
}

void PhysicsWorld::dropFilteredContacts() {
    btCollisionDispatcher& dispatcher = bullet_->dispatcher;
    btPersistentManifold** manifolds = dispatcher.getInternalManifoldPointer();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold* m = manifolds[i];
        const BulletLink* la = linkOf(m->getBody0());
        const BulletLink* lb = linkOf(m->getBody1());
        if (!la || !lb) continue;
        // Counts down because Bullet fills a removed slot with the last point; going backwards,
        // that point has already been checked.
        for (int k = m->getNumContacts() - 1; k >= 0; --k) {
            const btManifoldPoint& p = m->getContactPoint(k);
            // The point's index names the child of a compound, so one part of a body can be
            // ignored while its other parts keep their contacts.
            const Collider* a = la->colliderAt(p.m_index0);
            const Collider* b = lb->colliderAt(p.m_index1);
            if (a && b && !canCollide(*a, *b)) m->removeContactPoint(k);
        }
    }
}

void PhysicsWorld::collectContacts() {
    std::vector<Pair> now;
    std::unordered_map<ColliderPair, std::size_t, ColliderPairHash> index;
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
            // A pair can turn up in several points and manifolds; the index gathers them all into
            // one entry of now.
            const auto [slot, fresh] = index.try_emplace(keyOf(a, b), now.size());
            if (fresh) {
                const bool trigger = a->isTrigger() || b->isTrigger();
                // Two solids that the simulation does not move have nothing to report. The slot is
                // erased again because it points at an entry that was not added.
                if (!trigger && !la->dynamic && !lb->dynamic) {
                    index.erase(slot);
                    continue;
                }
                now.push_back({a, b, Ref<Collider>(a), Ref<Collider>(b), trigger, {}});
            }
            Pair& pair = now[slot->second];
            const Vec3 point =
                (fromBullet(p.getPositionWorldOnA()) + fromBullet(p.getPositionWorldOnB())) * 0.5f;
            Vec3 normal = fromBullet(p.m_normalWorldOnB);
            // Another manifold may hold the same pair the other way round. Its normal is flipped
            // so that all of a pair's normals point from pair.b to pair.a.
            if (pair.a != a) normal = -normal;
            pair.contacts.push_back({point, normal, p.getDistance()});
        }
    }

    std::unordered_map<ColliderPair, bool, ColliderPairHash> before;  // whether the pair is seen again
    for (const Pair& old : touching_) before.emplace(keyOf(old.a, old.b), false);
    std::vector<Pair> started;
    std::vector<Pair> still;
    for (Pair& pair : now) {
        const auto known = before.find(keyOf(pair.a, pair.b));
        const bool close = std::any_of(pair.contacts.begin(), pair.contacts.end(),
                                       [](const Contact& c) { return c.separation <= kTouchDistance; });
        // Starting is stricter than staying. With a gap of 0.01 a new pair is not reported yet, as
        // that is over 0.001, but a pair already touching goes on until Bullet has no point left
        // for it.
        if (known != before.end()) {
            known->second = true;
            still.push_back(std::move(pair));
        } else if (close) {
            started.push_back(std::move(pair));
        }
    }
    std::vector<Pair> ended = std::move(endedBySwitch_);
    endedBySwitch_.clear();
    // Old pairs that were not seen again have ended. Those already moved out by endPairsOf() are
    // no longer in touching_, so no exit is reported twice.
    for (Pair& old : touching_)
        if (!before[keyOf(old.a, old.b)]) ended.push_back(std::move(old));
    // touching_ is brought up to date before any event goes out, and the events run on separate
    // lists. A handler that destroys a collider changes touching_ through destroyed(), which must
    // not disturb the delivery.
    touching_ = still;
    touching_.insert(touching_.end(), started.begin(), started.end());
    dispatchEvents(started, still, ended);
}

void PhysicsWorld::dispatchEvents(const std::vector<Pair>& started, const std::vector<Pair>& still,
                                  const std::vector<Pair>& ended) {
    // A handler may destroy or switch off what the next one needs: every call goes through
    // references taken beforehand and re-checked.
    enum class Phase { Enter, Stay, Exit };
    auto deliver = [](const Pair& pair, Phase phase) {
        for (int side = 0; side < 2; ++side) {
            const Ref<Collider>& selfRef = side == 0 ? pair.refA : pair.refB;
            const Ref<Collider>& otherRef = side == 0 ? pair.refB : pair.refA;
            // Checked for each side, because the first side's handlers may have destroyed either
            // collider.
            if (!selfRef || !otherRef) continue;
            const std::vector<Ref<Component>> receivers = receiversOf(*selfRef);
            if (pair.trigger) {
                for (const Ref<Component>& c : receivers) {
                    // otherRef is tested again for each receiver, since it is dereferenced in the
                    // calls below and the previous receiver may have destroyed that collider.
                    if (!c || !c->isActiveAndEnabled() || !otherRef) continue;
                    if (phase == Phase::Enter) c->onTriggerEnter(*otherRef);
                    if (phase == Phase::Stay) c->onTriggerStay(*otherRef);
                    if (phase == Phase::Exit) c->onTriggerExit(*otherRef);
                }
                continue;
            }
            Collision collision;
            collision.collider = otherRef;
            collision.rigidbody = otherRef->attachedRigidbody();
            const Rigidbody* mine = selfRef->attachedRigidbody();
            // Own velocity minus the other's, with a missing body counting as at rest. Moving at 3
            // along an axis towards something coming at -2 gives 5, and the other side hears -5.
            collision.relativeVelocity = (mine ? mine->velocity() : Vec3{}) -
                                         (collision.rigidbody ? collision.rigidbody->velocity() : Vec3{});
            if (phase != Phase::Exit)  // a touch that ended has no points left
                for (const Contact& c : pair.contacts)
                    collision.contacts.push_back(
                        {c.point, side == 0 ? c.normalOnB : -c.normalOnB, c.separation});
            for (const Ref<Component>& c : receivers) {
                if (!c || !c->isActiveAndEnabled()) continue;
                if (phase == Phase::Enter) c->onCollisionEnter(collision);
                if (phase == Phase::Stay) c->onCollisionStay(collision);
                if (phase == Phase::Exit) c->onCollisionExit(collision);
            }
        }
    };
    // Exits come first, then enters, then stays, so a handler hears about old touches ending
    // before new ones begin.
    for (const Pair& pair : ended) deliver(pair, Phase::Exit);
    for (const Pair& pair : started) deliver(pair, Phase::Enter);
    for (const Pair& pair : still) deliver(pair, Phase::Stay);
}

// Moves the collider's pairs out of touching_ and appends them to the given list, keeping the
// order of both groups. Whoever passes the list is responsible for reporting them.
void PhysicsWorld::endPairsOf(const Collider& collider, std::vector<Pair>& into) {
    const auto it = std::stable_partition(touching_.begin(), touching_.end(), [&](const Pair& p) {
        return p.a != &collider && p.b != &collider;
    });
    into.insert(into.end(), std::make_move_iterator(it), std::make_move_iterator(touching_.end()));
    touching_.erase(it, touching_.end());
}

std::optional<RaycastHit> PhysicsWorld::raycast(const Ray& ray, float maxDistance, int layerMask,
                                                TriggerInteraction triggers) {
    // Syncs at most once per frame unless something was queued since. That is why changed() queues
    // a collider that is already in Bullet.
    if (dirty_ || !toggled_.empty() || !newBodies_.empty() || syncedFrame_ != engine_.time().frameCount())
        syncTransforms();
    // Written this way round so that NaN is refused along with zero and negative distances.
    if (!(maxDistance > 0)) return std::nullopt;
    // An infinite distance becomes 1e6 here, which keeps the end point finite.
    const float length = std::min(maxDistance, kLongestRay);
    const Vec3 direction = ray.direction.normalized();
    const btVector3 from = toBullet(ray.origin);
    const btVector3 to = toBullet(ray.origin + direction * length);
    NearestRayHit result(from, to, layerMask, triggers == TriggerInteraction::Collide);
    bullet_->world.rayTest(from, to, result);
    if (!result.hasHit()) return std::nullopt;
    const BulletLink* link = linkOf(result.m_collisionObject);
    // When a body was hit, the child index picks the collider out of its compound.
    Collider* collider = link ? link->colliderAt(result.childIndex) : nullptr;
    if (!collider) return std::nullopt;
    RaycastHit hit;
    // The fraction runs from 0 to 1 over the shortened ray: 0.2 of a length of 50 is a distance of
    // 10.
    hit.distance = result.m_closestHitFraction * length;
    hit.point = ray.origin + direction * hit.distance;
    hit.normal = fromBullet(result.m_hitNormalWorld).normalized();
    hit.collider = collider;
    return hit;
}

}  // namespace engine
