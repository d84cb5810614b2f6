// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/core/SceneObject.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace gw {

// Keeps an object's components, its layer and active flags, and its place in the scene's root list
// and object tree. A change to the active flag walks the subtree, gathers the objects whose
// effective state flipped and hands them to the world. Moving in the tree takes two calls around
// the change of parent: beforeReparent while the old parent still stands, afterReparent once the
// new one is set. Objects in a staging scene skip the component callbacks and activation here.
SceneObject::SceneObject(World& world, Scene& scene, std::string name)
    : world_(world), scene_(&scene), node_(*this), name_(std::move(name)) {}

SceneObject::~SceneObject() {
    expire();
}

void SceneObject::setLayer(int layer) {
    if (layer < 0 || layer >= 32 || layer == layer_)
        return;
    layer_ = layer;
    // Reached only on a real change, so a repeated or out-of-range layer leaves the version as it
    // was.
    ++world_.layerVersion_;
}

void SceneObject::setActive(bool active) {
    if (active == activeSelf_)
        return;
    activeSelf_ = active;
    refreshActiveState();
}

Component& SceneObject::addComponent(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.object_ = this;
    components_.push_back(std::move(component));
    world_.registerComponent(c);
    // On an inactive or staged object the component is only attached and registered; its created_
    // and live_ flags are not touched here.
    if (activeInHierarchy_ && !scene_->staging()) {
        c.created_ = true;
        c.onCreate();
        // onCreate may have disabled or destroyed this component or switched the object off, so
        // all three are tested again before it goes live.
        if (c.enabled_ && activeInHierarchy_ && !c.destroyed_) {
            c.live_ = true;
            world_.refreshDispatch(c);
            c.onEnable();
            world_.queueStart(c);
        }
    }
    return c;
}

Component* SceneObject::getComponent(const TypeInfo& type) const {
    for (const auto& c : components_) {
        if (!c->destroyed_ && type.isInstance(c.get()))
            return c.get();
    }
    return nullptr;
}

void SceneObject::sendMessage(std::string_view operation, const Argument& argument) {
    // Copy: a handler may add or remove components.
    std::vector<Ref<Component>> targets;
    for (const auto& c : components_)
        targets.emplace_back(c.get());
    for (const Ref<Component>& c : targets) {
        if (c && !c->destroyed_)
            c->call(operation, argument);
    }
}

std::string SceneObject::path() const {
    std::vector<const std::string*> names;
    for (const Node* n = &node_; n; n = n->parent())
        names.push_back(&n->object().name());
    std::string p;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (it != names.rbegin())
            p += '/';
        p += **it;
    }
    return p;
}

int SceneObject::rootIndex() const {
    const auto& roots = scene_->roots_;
    auto it = std::find(roots.begin(), roots.end(), this);
    return it == roots.end() ? -1 : static_cast<int>(it - roots.begin());
}

void SceneObject::setRootIndex(int index) {
    auto& roots = scene_->roots_;
    auto it = std::find(roots.begin(), roots.end(), this);
    if (it == roots.end())
        return;
    roots.erase(it);
    // Clamped after the erase, when the list is one shorter: with three roots, index 5 becomes 2,
    // which inserts at the end.
    index = std::clamp(index, 0, static_cast<int>(roots.size()));
    roots.insert(roots.begin() + index, this);
}

void SceneObject::beforeReparent() {
    if (!node_.parent()) {
        auto& roots = scene_->roots_;
        roots.erase(std::remove(roots.begin(), roots.end(), this), roots.end());
    }
}

void SceneObject::afterReparent() {
    ++world_.hierarchyVersion_;
    if (Node* parent = node_.parent()) {
        // Crossing into another scene updates the whole subtree, since each object holds its own
        // scene pointer.
        if (&parent->object().scene() != scene_)
            setSceneRecursive(parent->object().scene());
    } else {
        scene_->roots_.push_back(this);
    }
}

void SceneObject::setSceneRecursive(Scene& scene) {
    scene_ = &scene;
    for (Node* child : node_.children())
        child->object().setSceneRecursive(scene);
}

void SceneObject::updateActiveFlags(bool parentActive, std::vector<SceneObject*>& changed) {
    const bool now = parentActive && activeSelf_;
    if (now != activeInHierarchy_) {
        activeInHierarchy_ = now;
        changed.push_back(this);
    }
    for (Node* child : node_.children())
        child->object().updateActiveFlags(now, changed);
}

void SceneObject::refreshActiveState() {
    // A staged object (not yet in a loaded scene) gets its flags when it is committed.
    if (scene_->staging())
        return;
    std::vector<SceneObject*> changed;
    const Node* parent = node_.parent();
    updateActiveFlags(parent ? parent->object().activeInHierarchy_ : true, changed);
    // Called after the walk, so the flags of the whole subtree are already settled when the world
    // acts on the list.
    world_.activate(changed);
}

}  // namespace gw
