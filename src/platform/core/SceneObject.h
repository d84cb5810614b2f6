// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Argument.h"
#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/core/Ref.h"

namespace gw {

class Scene;
class World;

// An object of a scene: a name, a tag, a layer, an active flag, a node and its components.
class SceneObject : public Trackable {
public:
    SceneObject(World& world, Scene& scene, std::string name);
    ~SceneObject() override;

    World& world() const { return world_; }
    Scene& scene() const { return *scene_; }
    Node& node() { return node_; }
    const Node& node() const { return node_; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Switching an object off disables its components and those below it, and stops their
    // sequences; switching it on enables them again (and creates those never created).
    void setActive(bool active);

    template <typename T>
    T& addComponent();
    Component& addComponent(std::unique_ptr<Component> component);

    template <typename T>
    T* getComponent() const;
    template <typename T>
    std::vector<T*> getComponents() const;
    // This object first, then its descendants depth first.
    template <typename T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    // This object first, then its ancestors.
    template <typename T>
    T* getComponentInParent() const;

    Component* getComponent(const TypeInfo& type) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the named operation on every component of this object that has it; none is fine.
    void sendMessage(std::string_view operation, const Argument& argument = {});

    // "Root/Child/Grandchild", for messages.
    std::string path() const;

private:
    friend class Node;
    friend class World;
    friend class Scene;
    friend class SceneLoader;

    int rootIndex() const;
    void setRootIndex(int index);
    void beforeReparent();
    void afterReparent();
    void refreshActiveState();
    // Recomputes the in-hierarchy flags below and including this object, collecting the changed.
    void updateActiveFlags(bool parentActive, std::vector<SceneObject*>& changed);
    void setSceneRecursive(Scene& scene);

    World& world_;
    Scene* scene_;
    Node node_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // becomes true when the world attaches it
    bool destroyed_ = false;
    bool destroyQueued_ = false;
    std::size_t slot_ = 0;  // index in the world's object list
    std::vector<std::unique_ptr<Component>> components_;
};

template <typename T>
T& SceneObject::addComponent() {
    static_assert(std::is_base_of_v<Component, T>);
    return static_cast<T&>(addComponent(std::make_unique<T>()));
}

template <typename T>
T* SceneObject::getComponent() const {
    for (const auto& c : components_) {
        if (c->destroyed_)
            continue;
        if (auto* t = dynamic_cast<T*>(c.get()))
            return t;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> SceneObject::getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (c->destroyed_)
            continue;
        if (auto* t = dynamic_cast<T*>(c.get()))
            out.push_back(t);
    }
    return out;
}

template <typename T>
T* SceneObject::getComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_)
        return nullptr;
    if (T* own = getComponent<T>())
        return own;
    for (const Node* child : node_.children()) {
        if (T* found = child->object().getComponentInChildren<T>(includeInactive))
            return found;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> SceneObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_)
        return out;
    out = getComponents<T>();
    for (const Node* child : node_.children()) {
        auto more = child->object().getComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), more.begin(), more.end());
    }
    return out;
}

template <typename T>
T* SceneObject::getComponentInParent() const {
    for (const Node* n = &node_; n; n = n->parent()) {
        if (T* found = n->object().getComponent<T>())
            return found;
    }
    return nullptr;
}

}  // namespace gw
