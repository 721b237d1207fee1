/*
 * Drives the app frame by frame: step() moves the clock, then runs starts, input, physics,
 * updates, routines and late updates in a fixed order, with destruction near the end. Components
 * sit in a flat registry and remember their slot; a removed one leaves a null there, so the stage
 * loops can go on by index while hooks add or remove components. The destroy() calls only queue
 * work, which processDestroys() carries out. Path and tag lookups walk the scene trees instead of
 * the registry.
 */
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/StaticReset.h"

namespace engine {

namespace {
Engine* gCurrent = nullptr;
}

Engine::Engine(std::uint32_t seed) : seed_(seed), random_(seed) {
    // Set before the reset, so current() already returns this instance while the statics are put
    // back.
    gCurrent = this;
    StaticReset::resetAll();
}

Engine::~Engine() {
    scenes_.tearDownAll();
    // Destroys still queued are carried out here, while the members they use still exist.
    processDestroys();
    // A newer engine may have become current; its pointer must stay.
    if (gCurrent == this) gCurrent = nullptr;
}

Engine* Engine::current() { return gCurrent; }

void Engine::registerComponent(Component& component) {
    component.registryIndex_ = registry_.size();
    registry_.push_back(&component);
}

void Engine::unregisterComponent(Component& component) {
    // The slot must still hold this component, so a second call finds null and does not count the
    // hole twice.
    if (component.registryIndex_ < registry_.size() && registry_[component.registryIndex_] == &component) {
        registry_[component.registryIndex_] = nullptr;
        ++registryHoles_;
    }
}

void Engine::step(double unscaledDelta) {
    gCurrent = this;
    time_.beginFrame(unscaledDelta);
    scenes_.advance();
    runStarts();  // a component starts before its first physics step as well as its first update
    // Input first, so that every physics step of this frame sees this frame's touches.
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->input();
    runFixedSteps();
    // The system loops reread the size and go by index, because a hook may create a system on
    // first use and grow systems_.
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->afterFixedSteps();
    // Second pass, for components that woke or were enabled during the physics steps, so that they
    // start before their first update.
    runStarts();
    runUpdates();
    routines_.tick(time_);
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->lateUpdate();
    processDestroys();
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->endOfFrame();
}

void Engine::runFixedSteps() {
    if (time_.timeScale() <= 0) return;
    fixedAccumulator_ += time_.deltaTime();
    // Time left over carries to the next frame: with 2.5 steps accumulated, two run and half a
    // step stays. The small tolerance lets a sum that rounding left just short of a step still
    // count as one.
    while (fixedAccumulator_ + 1e-9 >= Time::kFixedDeltaTime) {
        fixedAccumulator_ -= Time::kFixedDeltaTime;
        time_.setInFixedStep(true);
        // The count is fixed before the loop, so components added by a hook wait for a later pass.
        const std::size_t n = registry_.size();
        for (std::size_t i = 0; i < n; ++i) {
            Component* c = registry_[i];
            // A component added in an earlier step of this frame has not started yet, and gets no
            // physics step until it has.
            if (c && c->started_ && c->isActiveAndEnabled()) c->onPhysicsStep();
        }
        for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->fixedStep();
        time_.setInFixedStep(false);
    }
}

void Engine::runStarts() {
    const std::size_t n = registry_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = registry_[i];
        if (c && !c->started_ && c->woken_ && c->isActiveAndEnabled()) {
            // Set before the hook, so hasStarted() is true inside onStart and no later pass can
            // run it again.
            c->started_ = true;
            c->onStart();
        }
    }
}

void Engine::runUpdates() {
    const std::size_t n = registry_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = registry_[i];
        if (c && c->started_ && c->isActiveAndEnabled()) c->onUpdate();
    }
}

SceneObject& Engine::createForCopy(const std::string& name, SceneObject* parent) {
    if (parent) return parent->createChild(name);
    Scene* scene = scenes_.activeScene();
    // With no active scene, the copy still needs an owner, so a scene is made for it.
    if (!scene) scene = &scenes_.createScene("Untitled");
    return scene->createObject(name);
}

SceneObject& Engine::instantiate(const Prefab& prefab, SceneObject* parent) {
    SceneObject& object = createForCopy(prefab.name, parent);
    object.setConstructing(true);
    if (prefab.build) prefab.build(object);
    object.setConstructing(false);
    return object;
}

SceneObject& Engine::instantiate(const Prefab& prefab, Vec3 position, Quat rotation, SceneObject* parent) {
    SceneObject& object = createForCopy(prefab.name, parent);
    object.setConstructing(true);
    if (prefab.build) prefab.build(object);
    // Applied after the build, so the caller's placement wins over one the prefab set on its root.
    object.transform().setPosition(position);
    object.transform().setRotation(rotation);
    object.setConstructing(false);
    return object;
}

void Engine::destroy(SceneObject& object, double delaySeconds) {
    if (delaySeconds > 0) {
        // The object is not marked pending yet, so an immediate destroy can still overtake this
        // one; the entry's reference is then empty and gets dropped. A delay of 2 asked for at
        // time 10 falls due at 12 on the scaled clock.
        delayed_.push_back({Ref<SceneObject>(object), time_.time() + delaySeconds});
        return;
    }
    // An object enters the queue once, however often it is destroyed in a frame.
    if (object.destroyPending()) return;
    object.markDestroyPending();
    pendingObjects_.emplace_back(object);
}

void Engine::destroy(Component& component) { pendingComponents_.emplace_back(component); }

void Engine::processDestroys() {
    for (auto it = delayed_.begin(); it != delayed_.end();) {
        if (!it->object) {
            it = delayed_.erase(it);
        } else if (time_.time() + Time::kEpsilon >= it->dueTime) {
            // The pointer is taken out before erase() ends the entry. The destroy() call below has
            // no delay, so it adds to pendingObjects_ and leaves delayed_ and this iterator alone.
            SceneObject* o = it->object.get();
            it = delayed_.erase(it);
            destroy(*o);
        } else {
            ++it;
        }
    }
    // A hook that runs during destruction may destroy more: loop until nothing is left.
    while (!pendingObjects_.empty() || !pendingComponents_.empty()) {
        // The queue is moved to a local because hooks may append to the member while this batch is
        // walked; the outer loop picks up those additions.
        auto components = std::move(pendingComponents_);
        pendingComponents_.clear();
        for (auto& ref : components) {
            Component* c = ref.get();
            // Components are queued without a duplicate check, so a repeated entry is skipped
            // here.
            if (!c || c->destroyed_) continue;
            SceneObject& owner = c->object();
            routines_.stopAllOwnedBy(*c);
            if (c->enableNotified_) {
                // Cleared before the call, so onDisable cannot be sent twice for one onEnable.
                c->enableNotified_ = false;
                c->onDisable();
            }
            if (c->woken_) c->onDestroy();
            c->destroyed_ = true;
            // The hooks above could still start routines, as destroyed_ was false; from here
            // startRoutine() refuses, so this second stop catches the last of them.
            routines_.stopAllOwnedBy(*c);
            unregisterComponent(*c);
            owner.removeComponent(*c);
        }
        auto objects = std::move(pendingObjects_);
        pendingObjects_.clear();
        for (auto& ref : objects) {
            SceneObject* o = ref.get();
            if (!o) continue;
            o->tearDown();
            // Teardown comes first, while the object is still attached. Its parent or scene then
            // gives up ownership, so the object is out of the tree before it is freed.
            std::unique_ptr<SceneObject> doomed =
                o->parent() ? o->parent()->detachChild(*o) : o->scene().detachRoot(*o);
            doomed.reset();
        }
    }
    scenes_.processUnloads();
    // Compacting waits until more than 256 slots and more than half of the registry are empty: 301
    // holes in 600 slots qualify, 300 do not. It moves components to new slots, so it is done
    // here, outside the stage loops, and each stored index is rewritten.
    if (registryHoles_ > 256 && registryHoles_ * 2 > registry_.size()) {
        std::erase(registry_, nullptr);
        for (std::size_t i = 0; i < registry_.size(); ++i) registry_[i]->registryIndex_ = i;
        registryHoles_ = 0;
    }
}

SceneObject* Engine::find(std::string_view path) const {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    // "/A/B/C" has lost its leading slash by now and splits into head "A" and rest "B/C". Without
    // a slash, the head is the whole path and the rest is empty.
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Roots may share a name, so when the rest is not found under one, the search goes on to the
    // next.
    for (Scene* scene : scenes_.loadedScenes())
        for (SceneObject* root : scene->roots())
            if (root->name() == head)
                if (SceneObject* found = root->find(rest)) return found;
    return nullptr;
}

SceneObject* Engine::findWithTag(std::string_view tag) const {
    // Collects every active match before taking the first, so the cost is a walk through all
    // loaded scenes.
    const auto all = findAllWithTag(tag, false);
    return all.empty() ? nullptr : all.front();
}

std::vector<SceneObject*> Engine::findAllWithTag(std::string_view tag, bool includeInactive) const {
    std::vector<SceneObject*> out;
    for (Scene* scene : scenes_.loadedScenes())
        for (SceneObject* root : scene->roots())
            root->forEachInTree([&](SceneObject& o) {
                if (o.compareTag(tag) && (includeInactive || o.activeInHierarchy())) out.push_back(&o);
            });
    return out;
}

void Engine::dump(std::ostream& out, const SceneObject* root) const {
    if (root) {
        dumpObject(out, *root, 0);
        return;
    }
    for (Scene* scene : scenes_.loadedScenes())
        for (SceneObject* r : scene->roots()) dumpObject(out, *r, 0);
}

void Engine::dumpObject(std::ostream& out, const SceneObject& object, int depth) const {
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << (object.activeInHierarchy() ? '+' : '-') << ' '
        << object.name();
    std::optional<std::string> text;
    if (!object.components().empty()) {
        out << " [";
        bool first = true;
        for (const auto& c : object.components()) {
            out << (first ? "" : ", ") << c->typeName();
            first = false;
            // The first component that has text supplies the label; later ones are not asked.
            if (!text) text = c->displayText();
        }
        out << ']';
    }
    if (text) {
        std::string escaped;
        // Line breaks and quotes are escaped so that each label stays on its object's line.
        for (char ch : *text) {
            if (ch == '\n')
                escaped += "\\n";
            else if (ch == '"')
                escaped += "\\\"";
            else
                escaped += ch;
        }
        out << " \"" << escaped << '"';
    }
    out << '\n';
    for (std::size_t i = 0; i < object.childCount(); ++i) dumpObject(out, object.child(i), depth + 1);
}

}  // namespace engine
