#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Scene.h"

namespace engine {

class Engine;

using SceneBuilder = std::function<void(Scene&)>;

// Scenes registered by build index, loaded additively or alone, and unloaded.
class SceneManager {
public:
    explicit SceneManager(Engine& engine) : engine_(engine) {}
    ~SceneManager();

    void registerScene(int buildIndex, std::string name, SceneBuilder builder);
    bool isRegistered(int buildIndex) const { return registry_.count(buildIndex) != 0; }

    // Starts loading; the scene is built on the next frame and activates once its progress has
    // reached 0.9 and activation is allowed.
    std::shared_ptr<AsyncOperation> loadAsync(int buildIndex, bool additive = true);
    // Builds and activates a scene at once (tests and tools).
    Scene& loadNow(int buildIndex, bool additive = true);
    // An empty, activated scene for tests.
    Scene& createScene(std::string name);
    // Destroys the scene's objects at the end of this frame.
    std::shared_ptr<AsyncOperation> unloadAsync(int buildIndex);
    std::shared_ptr<AsyncOperation> unloadAsync(Scene& scene);

    Scene* activeScene() const;
    void setActiveScene(Scene& scene) { active_ = &scene; }
    Scene* sceneByBuildIndex(int buildIndex) const;
    std::vector<Scene*> loadedScenes() const;
    // Frames a load spends below 0.9.
    void setLoadFrames(int frames) { loadFrames_ = frames < 1 ? 1 : frames; }

    // Engine side: called once per frame.
    void advance();
    void processUnloads();
    void tearDownAll();

private:
    struct Registered {
        std::string name;
        SceneBuilder builder;
    };
    struct PendingLoad {
        int buildIndex;
        bool additive;
        std::shared_ptr<AsyncOperation> op;
        Scene* scene = nullptr;
        int framesLoaded = 0;
    };
    struct PendingUnload {
        Scene* scene;
        std::shared_ptr<AsyncOperation> op;
    };

    Scene& build(int buildIndex);
    void activate(Scene& scene, bool additive);

    Engine& engine_;
    std::map<int, Registered> registry_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::vector<PendingLoad> loads_;
    std::vector<PendingUnload> unloads_;
    Scene* active_ = nullptr;
    int loadFrames_ = 3;
    int nextTestIndex_ = 1000;
};

}  // namespace engine
