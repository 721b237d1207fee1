#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {

// One whole engine instance: clocks, scenes, routines, services and systems. Creating one puts
// the app's statics back to their initial values. There is one live instance at a time.
class Engine {
public:
    explicit Engine(std::uint32_t seed = 0);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The live instance, for code that has no component at hand (statics, awaitables).
    static Engine* current();

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Random& random() { return random_; }
    // The seed the instance started with, for services that keep a random stream of their own.
    std::uint32_t seed() const { return seed_; }
    Log& log() { return log_; }
    SceneManager& scenes() { return scenes_; }
    RoutineScheduler& routines() { return routines_; }

    // The app's persistent data folder (set by the runner, or a temporary folder in tests).
    const std::string& persistentDataPath() const { return persistentDataPath_; }
    void setPersistentDataPath(std::string path) { persistentDataPath_ = std::move(path); }

    // A system is created on first use and lives as long as the engine.
    template <class T>
    T& system() {
        const std::type_index key(typeid(T));
        if (auto it = systemIndex_.find(key); it != systemIndex_.end()) return static_cast<T&>(*systems_[it->second]);
        auto created = std::make_unique<T>(*this);
        T& ref = *created;
        systemIndex_[key] = systems_.size();
        systems_.push_back(std::move(created));
        return ref;
    }
    template <class T>
    T* findSystem() const {
        const auto it = systemIndex_.find(std::type_index(typeid(T)));
        return it == systemIndex_.end() ? nullptr : static_cast<T*>(systems_[it->second].get());
    }

    // One frame of `unscaledDelta` seconds (capped at a third of a second).
    void step(double unscaledDelta);

    // Copies of templates. Without a parent the copy becomes a root of the active scene.
    SceneObject& instantiate(const Prefab& prefab, SceneObject* parent = nullptr);
    SceneObject& instantiate(const Prefab& prefab, Vec3 position, Quat rotation, SceneObject* parent = nullptr);

    // Destruction happens at the end of the frame, or after `delaySeconds` of scaled time.
    void destroy(SceneObject& object, double delaySeconds = 0);
    void destroy(Component& component);

    // Lookups across every loaded scene.
    SceneObject* find(std::string_view path) const;  // "Root/Child/..." including inactive objects
    SceneObject* findWithTag(std::string_view tag) const;  // first active object with the tag
    std::vector<SceneObject*> findAllWithTag(std::string_view tag, bool includeInactive = false) const;
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : registry_)
            if (auto* t = dynamic_cast<T*>(c); t && (includeInactive || c->isActiveAndEnabled())) out.push_back(t);
        return out;
    }
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const {
        for (Component* c : registry_)
            if (auto* t = dynamic_cast<T*>(c); t && (includeInactive || c->isActiveAndEnabled())) return t;
        return nullptr;
    }
    // Every live component, in the order they were added.
    template <class F>
    void forEachComponent(F&& visit) const {
        for (Component* c : registry_)
            if (c) visit(*c);
    }

    // Writes the object tree: one line per object, two spaces per depth, + or - for active in
    // hierarchy, the name, the component classes, and a label's text.
    void dump(std::ostream& out, const SceneObject* root = nullptr) const;

    // Component side.
    void registerComponent(Component& component);
    void unregisterComponent(Component& component);

private:
    struct DelayedDestroy {
        Ref<SceneObject> object;
        double dueTime;
    };

    SceneObject& createForCopy(const std::string& name, SceneObject* parent);
    void runFixedSteps();
    void runStarts();
    void runUpdates();
    void processDestroys();
    void dumpObject(std::ostream& out, const SceneObject& object, int depth) const;

    Time time_;
    std::uint32_t seed_ = 0;
    Random random_;
    Log log_;
    std::string persistentDataPath_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::unordered_map<std::type_index, std::size_t> systemIndex_;
    RoutineScheduler routines_;
    std::vector<Component*> registry_;
    std::size_t registryHoles_ = 0;
    std::vector<Ref<SceneObject>> pendingObjects_;
    std::vector<Ref<Component>> pendingComponents_;
    std::vector<DelayedDestroy> delayed_;
    double fixedAccumulator_ = 0;
    // Declared last so that scenes are torn down while every system still exists.
    SceneManager scenes_{*this};
};

}  // namespace engine
