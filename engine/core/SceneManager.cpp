/*
 * Builds scenes from registered builders and owns them until they are unloaded. Asynchronous loads
 * wait in a queue that advance moves through building, progress and activation. Unloads are only
 * queued as well, and processUnloads carries them out later, so a replaced scene still exists for
 * a while after its successor became active.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

SceneManager::~SceneManager() = default;

void SceneManager::registerScene(int buildIndex, std::string name, SceneBuilder builder) {
    // Registering an index again replaces its earlier entry.
    registry_[buildIndex] = {std::move(name), std::move(builder)};
}

Scene& SceneManager::build(int buildIndex) {
    // Throws std::out_of_range for an unregistered index; loadAsync checks this before queuing,
    // loadNow does not.
    const auto& entry = registry_.at(buildIndex);
    scenes_.push_back(std::make_unique<Scene>(engine_, buildIndex, entry.name));
    // Stays valid when scenes_ grows, because the vector holds pointers to the scenes.
    Scene& scene = *scenes_.back();
    entry.builder(scene);
    return scene;
}

void SceneManager::activate(Scene& scene, bool additive) {
    if (!additive) {
        for (auto& s : scenes_)
            if (s.get() != &scene) unloadAsync(*s);
    }
    // An additive scene becomes the active one only when there is none. This happens before the
    // objects wake, so they already see the right active scene.
    if (!active_ || !additive) active_ = &scene;
    engine_.time().markLevelLoaded();
    scene.activate();
}

std::shared_ptr<AsyncOperation> SceneManager::loadAsync(int buildIndex, bool additive) {
    auto op = std::make_shared<AsyncOperation>();
    if (!isRegistered(buildIndex)) {
        engine_.log().error("Scene with build index " + std::to_string(buildIndex) + " is not registered");
        return op;
    }
    loads_.push_back({buildIndex, additive, op});
    return op;
}

Scene& SceneManager::loadNow(int buildIndex, bool additive) {
    Scene& scene = build(buildIndex);
    activate(scene, additive);
    return scene;
}

Scene& SceneManager::createScene(std::string name) {
    scenes_.push_back(std::make_unique<Scene>(engine_, nextTestIndex_++, std::move(name)));
    Scene& scene = *scenes_.back();
    if (!active_) active_ = &scene;
    // Activated while still empty, so objects created in it afterwards belong to an activated
    // scene.
    scene.activate();
    return scene;
}

std::shared_ptr<AsyncOperation> SceneManager::unloadAsync(int buildIndex) {
    if (Scene* s = sceneByBuildIndex(buildIndex)) return unloadAsync(*s);
    // Nothing to unload, so the caller gets an operation that is already complete.
    auto op = std::make_shared<AsyncOperation>();
    op->complete();
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::unloadAsync(Scene& scene) {
    // Repeated requests for one scene share the first operation, which keeps it from being queued
    // twice.
    for (const auto& u : unloads_)
        if (u.scene == &scene) return u.op;
    auto op = std::make_shared<AsyncOperation>();
    unloads_.push_back({&scene, op});
    return op;
}

Scene* SceneManager::activeScene() const { return active_; }

Scene* SceneManager::sceneByBuildIndex(int buildIndex) const {
    for (const auto& s : scenes_)
        if (s->buildIndex() == buildIndex) return s.get();
    return nullptr;
}

std::vector<Scene*> SceneManager::loadedScenes() const {
    std::vector<Scene*> out;
    for (const auto& s : scenes_) out.push_back(s.get());
    return out;
}

void SceneManager::advance() {
    // Loading covers progress up to 0.9: with loadFrames_ at 3, three calls report 0.3, 0.6 and
    // 0.9. Activation follows on a later call at the earliest.
    const float step = 0.9f / static_cast<float>(loadFrames_);
    for (std::size_t i = 0; i < loads_.size();) {
        PendingLoad& load = loads_[i];
        // The scene is built on the first call after the request, but its objects stay inactive
        // until activate.
        if (!load.scene) load.scene = &build(load.buildIndex);
        if (load.framesLoaded < loadFrames_) {
            ++load.framesLoaded;
            load.op->setProgress(std::min(0.9f, step * static_cast<float>(load.framesLoaded)));
            ++i;
            continue;
        }
        // Holds the built scene back until the caller allows activation; other loads go on
        // meanwhile.
        if (!load.op->allowSceneActivation) {
            ++i;
            continue;
        }
        // Copied out because the erase below ends the life of load. Erasing comes before
        // activation, as waking objects may queue new loads and reallocate the vector. The index
        // stays, since the next load moves into this place.
        Scene* scene = load.scene;
        const bool additive = load.additive;
        auto op = load.op;
        loads_.erase(loads_.begin() + static_cast<std::ptrdiff_t>(i));
        activate(*scene, additive);
        op->complete();
    }
}

void SceneManager::processUnloads() {
    // Teardown may request further unloads; they land in the emptied list and are handled by
    // another round.
    while (!unloads_.empty()) {
        auto pending = std::move(unloads_);
        unloads_.clear();
        for (auto& u : pending) {
            auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == u.scene; });
            // The scene is already gone; only its address is compared, so the stale pointer is not
            // followed.
            if (it == scenes_.end()) {
                u.op->complete();
                continue;
            }
            (*it)->tearDown();
            // Taken out of the list before it is destroyed, so that lookups no longer return it
            // and active_ can move to the oldest remaining scene.
            std::unique_ptr<Scene> doomed = std::move(*it);
            scenes_.erase(it);
            if (active_ == doomed.get()) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
            doomed.reset();
            u.op->complete();
        }
    }
}

void SceneManager::tearDownAll() {
    // All scenes are torn down before the first is destroyed, so teardown code can still reach
    // objects in other scenes.
    for (auto& s : scenes_) s->tearDown();
    scenes_.clear();
    loads_.clear();
    unloads_.clear();
    active_ = nullptr;
}

}  // namespace engine
