/*
 * Owns the root objects of a scene and takes them through activation and teardown. Objects may be
 * created before, during or after activation.
 */
#include "engine/core/Scene.h"

#include <algorithm>

namespace engine {

Scene::Scene(Engine& engine, int buildIndex, std::string name)
    : engine_(&engine), buildIndex_(buildIndex), name_(std::move(name)) {}

Scene::~Scene() = default;

SceneObject& Scene::createObject(std::string name) {
    auto object = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject& ref = *object;
    roots_.push_back(std::move(object));
    // The object is already in roots_ at this point, so code that runs on activation can find it.
    ref.refreshActivation();
    return ref;
}

std::vector<SceneObject*> Scene::roots() const {
    std::vector<SceneObject*> out;
    for (const auto& r : roots_) out.push_back(r.get());
    return out;
}

SceneObject* Scene::findRoot(std::string_view name) const {
    for (const auto& r : roots_)
        if (r->name() == name) return r.get();
    return nullptr;
}

void Scene::activate() {
    if (activated_) return;
    activated_ = true;
    // Indexed because a waking object may create more roots, which would invalidate iterators;
    // those are visited too.
    for (std::size_t i = 0; i < roots_.size(); ++i) roots_[i]->refreshActivation();
}

void Scene::tearDown() {
    // Set first, so that unloading() already reads true while the objects are torn down.
    unloading_ = true;
    for (std::size_t i = 0; i < roots_.size(); ++i) roots_[i]->tearDown();
}

std::unique_ptr<SceneObject> Scene::detachRoot(SceneObject& root) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == &root; });
    // Objects that are not roots of this scene give null; otherwise ownership passes to the
    // caller.
    if (it == roots_.end()) return nullptr;
    auto owned = std::move(*it);
    roots_.erase(it);
    return owned;
}

}  // namespace engine
