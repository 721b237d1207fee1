/*
 * Keeps each scene object's owning lists, its activation and its components' hooks in step. A
 * change to a switch or a parent goes through refreshActivation, which recomputes the cached
 * state, runs the component hooks and then moves on to the children. A component gets onWake once,
 * when its object is first active, then onEnable and onDisable in pairs, and onDestroy from
 * tearDown. Hooks may call back into the object, so flags are set before the hooks run and loops
 * use indexes or copies.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace engine {

SceneObject::SceneObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

// The destructor calls no hooks itself; tearDown has to run first if onDisable and onDestroy are
// wanted.
SceneObject::~SceneObject() = default;

Engine& SceneObject::engine() const { return scene_->engine(); }

// Returns a copy of the child pointers, so a caller can go through it while children_ is being
// reordered or extended.
std::vector<SceneObject*> SceneObject::children() const {
    std::vector<SceneObject*> out;
    out.reserve(children_.size());
    for (const auto& c : children_) out.push_back(c.get());
    return out;
}

// The list that owns this object: the parent's children, or the scene's roots when there is no
// parent. It depends on parent_, so it must be read before parent_ changes.
std::vector<std::unique_ptr<SceneObject>>& SceneObject::siblings() {
    return parent_ ? parent_->children_ : scene_->roots_;
}

int SceneObject::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void SceneObject::setSiblingIndex(int index) {
    auto& list = siblings();
    const int from = siblingIndex();
    if (from < 0) return;
    // The target is the index after removal, so it needs no correction when moving forward: in [A,
    // B, C, D], moving A to 2 first leaves [B, C, D] and then gives [B, C, A, D]. Out-of-range
    // values go to the nearest end.
    const int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    auto self = std::move(list[static_cast<std::size_t>(from)]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(self));
}

void SceneObject::setAsLastSibling() { setSiblingIndex(static_cast<int>(siblings().size()) - 1); }

// Walks up the parents, so any ancestor counts, but an object is not a child of itself.
bool SceneObject::isChildOf(const SceneObject& other) const {
    for (const SceneObject* p = parent_; p; p = p->parent_)
        if (p == &other) return true;
    return false;
}

// Hands ownership of a direct child to the caller, or returns null if it is not in the list. No
// hooks run here.
std::unique_ptr<SceneObject> SceneObject::detachChild(SceneObject& child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == &child; });
    if (it == children_.end()) return nullptr;
    auto owned = std::move(*it);
    children_.erase(it);
    return owned;
}

// Erasing the entry destroys the component, so the reference passed in is dead afterwards. No
// hooks are called from here.
void SceneObject::removeComponent(const Component& component) {
    std::erase_if(components_, [&](const auto& c) { return c.get() == &component; });
}

void SceneObject::setParent(SceneObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && (newParent == this || newParent->isChildOf(*this))) return;  // no cycles
    // The world values are read while the old parent is still linked, since they are computed
    // through it.
    const Vec3 worldPos = transform_.position();
    const Quat worldRot = transform_.rotation();
    const Vec3 worldScale = transform_.lossyScale();

    // Ownership is moved out before parent_ changes, because siblings() would otherwise give the
    // new list.
    auto& from = siblings();
    auto it = std::find_if(from.begin(), from.end(), [&](const auto& c) { return c.get() == this; });
    std::unique_ptr<SceneObject> self = std::move(*it);
    from.erase(it);

    parent_ = newParent;
    if (newParent) {
        // The whole subtree takes over the new parent's scene, as every object holds its own scene
        // pointer.
        if (newParent->scene_ != scene_) forEachInTree([&](SceneObject& o) { o.scene_ = newParent->scene_; });
        newParent->children_.push_back(std::move(self));
    } else {
        scene_->roots_.push_back(std::move(self));
    }

    if (worldPositionStays) {
        transform_.setPosition(worldPos);
        transform_.setRotation(worldRot);
        const Vec3 parentScale = newParent ? newParent->transform_.lossyScale() : Vec3::one();
        // Turns the world scale back into a local one: world 2 under a parent scale of 4 gives
        // 0.5. On an axis where the parent scale is 0, the world value is used as it is.
        auto safeDiv = [](float a, float b) { return b != 0 ? a / b : a; };
        transform_.setLocalScale(
            {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y), safeDiv(worldScale.z, parentScale.z)});
    }
    // The new parent may differ in activity, so hooks can run here, after the placement is final.
    refreshActivation();
}

SceneObject* SceneObject::find(std::string_view path) const {
    const SceneObject* current = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view head = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "/A//B" finds the same as "A/B", and an empty path gives
        // this object.
        if (head.empty()) continue;
        const SceneObject* next = nullptr;
        for (const auto& c : current->children_)
            if (c->name_ == head) {
                // The first child of that name is taken for good: with two children "A", the path
                // "A/B" does not look into the second.
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<SceneObject*>(current);
}

SceneObject& SceneObject::createChild(std::string name) {
    auto child = std::make_unique<SceneObject>(*scene_, std::move(name));
    SceneObject& ref = *child;
    // The parent must be set before refreshActivation, which would otherwise treat the child as a
    // root and ask the scene.
    child->parent_ = this;
    children_.push_back(std::move(child));
    ref.refreshActivation();
    return ref;
}

void SceneObject::forEachInTree(const std::function<void(SceneObject&)>& visit) {
    visit(*this);
    // Index loop: a visitor may add children.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->forEachInTree(visit);
}

void SceneObject::attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.object_ = this;
    components_.push_back(std::move(component));
    // The engine knows the component before its first hook runs. On an inactive object the hooks
    // wait until activateComponents.
    engine().registerComponent(c);
    if (activeInHierarchy_) {
        c.woken_ = true;
        c.onWake();
        refreshComponent(c);
    }
}

// Calls onEnable or onDisable only when the wanted state differs from the last one notified, so
// repeated calls do nothing. The flag changes before the hook, which keeps a nested call from
// repeating it.
void SceneObject::refreshComponent(Component& c) {
    if (c.destroyed_) return;
    const bool shouldBeEnabled = c.enabled_ && activeInHierarchy_;
    if (shouldBeEnabled && !c.enableNotified_) {
        c.enableNotified_ = true;
        c.onEnable();
    } else if (!shouldBeEnabled && c.enableNotified_) {
        c.enableNotified_ = false;
        c.onDisable();
    }
}

void SceneObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    refreshActivation();
}

// While the flag is set the object counts as inactive, so components can be added and filled in
// without waking. Clearing it wakes them together if the parent or scene is active.
void SceneObject::setConstructing(bool constructing) {
    constructing_ = constructing;
    refreshActivation();
}

bool SceneObject::computeActiveInHierarchy() const {
    if (!activeSelf_ || constructing_ || tornDown_) return false;
    // Reads the parent's cached state, so a parent has to be refreshed before its children.
    return parent_ ? parent_->activeInHierarchy_ : scene_->activated();
}

void SceneObject::activateComponents() {
    // Index loop: onWake or onEnable may add components.
    for (std::size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
        Component& c = *components_[i];
        if (c.destroyed_) continue;
        if (!c.woken_) {
            c.woken_ = true;
            c.onWake();
        }
        refreshComponent(c);
    }
}

void SceneObject::deactivateComponents() {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        // Routines stop even for components that were already disabled, and before onDisable runs.
        engine().routines().stopAllOwnedBy(c);
        refreshComponent(c);
    }
}

void SceneObject::refreshActivation() {
    const bool now = computeActiveInHierarchy();
    // With no change here the children are not visited, as their inputs from this object are the
    // same.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (now)
        activateComponents();
    else
        deactivateComponents();
    // A hook above may have flipped this object again; children follow its current state. Hooks
    // may also reorder the children (a picture drawn on top of its siblings), so every child
    // present now is brought up to date once, whatever order it ends up in.
    for (SceneObject* child : children()) child->refreshActivation();
}

void SceneObject::tearDown() {
    if (tornDown_) return;
    const bool wasActive = activeInHierarchy_;
    // Set before any hook, so a nested tearDown returns at once and the object can't become active
    // again.
    tornDown_ = true;
    activeInHierarchy_ = false;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        engine().routines().stopAllOwnedBy(c);
        // All components get onDisable in this pass before the next one sends the first onDestroy.
        if (wasActive) refreshComponent(c);
    }
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        // A component that never woke gets no onDestroy.
        if (c.woken_ && !c.destroyed_) c.onDestroy();
        c.destroyed_ = true;
        // Stops routines again, as the hooks may have started new ones since the first pass.
        engine().routines().stopAllOwnedBy(c);
        engine().unregisterComponent(c);
    }
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->tearDown();
}

}  // namespace engine
