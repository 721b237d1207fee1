/*
 * Defines a tree node that owns its children and components through unique_ptr, while links to the
 * parent and scene are plain pointers. Lookups by type are templates built on dynamic_cast over
 * the component list, and adding a component goes through the private attach, which may run its
 * hooks at once. Component is only declared ahead of the class; its header is included after it,
 * so the templates have the complete type when they are used.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Trackable.h"
#include "engine/core/Transform.h"

namespace engine {

class Component;
class Engine;
class Scene;

// A node of a scene: name, tag, layer, activation, ordered children and components.
class SceneObject : public Trackable {
public:
    // Only stores the scene and name. The object starts inactive and in no list; createChild shows
    // the remaining steps: set the parent, store the owner, refresh activation.
    SceneObject(Scene& scene, std::string name);
    ~SceneObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    // The object's own switch. It can be true while activeInHierarchy() is false, for example
    // under an inactive parent.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }
    Engine& engine() const;

    // Hierarchy.
    SceneObject* parent() const { return parent_; }
    std::size_t childCount() const { return children_.size(); }
    // An index past the end throws std::out_of_range, from vector::at.
    SceneObject& child(std::size_t index) const { return *children_.at(index); }
    std::vector<SceneObject*> children() const;
    // Position in the parent's children or the scene's roots, or -1 if the object is in neither
    // list.
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsLastSibling();
    void setAsFirstSibling() { setSiblingIndex(0); }
    // Moves the object under `newParent` (nullptr: a root of its scene). With worldPositionStays
    // the world placement is kept; otherwise the local values are.
    void setParent(SceneObject* newParent, bool worldPositionStays = true);
    bool isChildOf(const SceneObject& other) const;
    // Finds a descendant by a path of child names, "A/B/C"; inactive objects count.
    SceneObject* find(std::string_view path) const;
    SceneObject& createChild(std::string name);
    void forEachInTree(const std::function<void(SceneObject&)>& visit);

    // Components.
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        // On an active object onWake and onEnable run inside this call, so values the caller sets
        // on the returned reference come too late for them. Setting setConstructing(true) first
        // holds the hooks back.
        attach(std::move(component));
        return ref;
    }
    template <class T>
    T* getComponent() const {
        // The cast also matches classes derived from T. The component added first wins, and
        // disabled ones count.
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // This object first, then its descendants depth first.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        // An inactive object ends the search for its whole subtree, as nothing below it can be
        // active either.
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = getComponent<T>()) return t;
        for (const auto& c : children_)
            if (T* t = c->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* getComponentInParent() const {
        // Starts with this object and ignores activation on the way up.
        for (const SceneObject* o = this; o; o = o->parent_)
            if (T* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Engine side.
    void refreshComponent(Component& component);
    // Holds the object inactive while it is being set up; passing false lets activation go ahead.
    void setConstructing(bool constructing);
    void refreshActivation();
    bool destroyPending() const { return destroyPending_; }
    void markDestroyPending() { destroyPending_ = true; }
    // Runs onDisable/onDestroy for the whole tree and detaches its components from the engine.
    void tearDown();
    // The caller becomes the owner; if the result is dropped, the child is destroyed.
    std::unique_ptr<SceneObject> detachChild(SceneObject& child);
    void removeComponent(const Component& component);

private:
    friend class Scene;

    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        // Same cut-off as in getComponentInChildren, but all matches are gathered, parents before
        // their children.
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (const auto& c : children_) c->collectInChildren<T>(out, includeInactive);
    }
    void attach(std::unique_ptr<Component> component);
    bool computeActiveInHierarchy() const;
    void activateComponents();
    void deactivateComponents();
    std::vector<std::unique_ptr<SceneObject>>& siblings();

    Scene* scene_;
    // Null for a root, which is owned by the scene's root list instead.
    SceneObject* parent_ = nullptr;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    // Cached result of computeActiveInHierarchy; refreshActivation and tearDown are what change
    // it.
    bool activeInHierarchy_ = false;
    bool constructing_ = false;
    bool destroyPending_ = false;
    // Set once by tearDown and not cleared, which keeps the object inactive from then on.
    bool tornDown_ = false;
    // Holds a pointer back to this object. That stays valid because Trackable forbids copying, so
    // the object keeps its address.
    Transform transform_{*this};
    // The order is the sibling order that siblingIndex reports.
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

#include "engine/core/Component.h"
