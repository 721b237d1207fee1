#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"

namespace engine {

class Engine;

// One loaded scene: its root objects. Objects of a scene that is still loading are built but not
// yet active; activation wakes them all, then starts their components before the first update.
class Scene {
public:
    Scene(Engine& engine, int buildIndex, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Engine& engine() const { return *engine_; }
    int buildIndex() const { return buildIndex_; }
    const std::string& name() const { return name_; }
    bool activated() const { return activated_; }
    // True once the scene has begun to go (unloaded, or the engine shutting down).
    bool unloading() const { return unloading_; }

    SceneObject& createObject(std::string name);
    std::vector<SceneObject*> roots() const;
    SceneObject* findRoot(std::string_view name) const;

    // Engine side.
    void activate();
    void tearDown();
    std::unique_ptr<SceneObject> detachRoot(SceneObject& root);

private:
    friend class SceneObject;

    Engine* engine_;
    int buildIndex_;
    std::string name_;
    bool activated_ = false;
    bool unloading_ = false;
    std::vector<std::unique_ptr<SceneObject>> roots_;
};

}  // namespace engine
