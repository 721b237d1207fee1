#pragma once

#include <functional>
#include <string>

namespace engine {

class SceneObject;

// A template object: a function that builds an object tree (components and field values) under
// the root it is given. Copies are made with Engine::instantiate.
struct Prefab {
    std::string name;
    std::function<void(SceneObject& root)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace engine
