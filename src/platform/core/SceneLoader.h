// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Reflection.h"
#include "platform/core/World.h"

namespace gw {

// Builds the objects of one scene file into a staging scene. Nothing is created live: the
// world commits the staging scene only when the whole file, its prefabs and every field and
// reference have loaded, so a bad file never leaves half a scene.
//
// A scene file:  {"name": "Menu", "objects": [object, ...]}
// An object:     {"id", "name", "tag", "layer" (name or 0-31), "active", "position" [x,y,z],
//                 "rotation" [pitch,yaw,roll], "scale" [x,y,z] or s,
//                 "components": [{"type", "id", "enabled", "fields": {...}}],
//                 "children": [object, ...]}
// A prefab use:  {"prefab": "prefabs/lorry.json", "id", and any object key above but
//                 "components"/"children", "overrides": [{"path": "Cab/Door", "active",
//                 "component": "Class", "fields": {...}}]}; a prefab file is {"object": object}.
// Ids inside a prefab are seen from outside as "<use id>/<inner id>".
class SceneLoader : public ReferenceResolver {
public:
    SceneLoader(World& world, Scene& staging) : world_(world), staging_(staging) {}

    // `root` is the parsed file; `file` names it in errors.
    LoadResult load(const Json& root, const std::string& file, std::string& sceneName);

    SceneObject* resolveObject(const std::string& id) override;
    Component* resolveComponent(const std::string& id, const TypeInfo& type) override;
    std::optional<std::string> assetPath(const std::string& relative) override;

private:
    struct PendingFields {
        Component* component;
        const TypeInfo* type;
        const Json* fields;
        std::string scope;
        std::string file;
    };

    // How deep the object being built sits: in the object tree and in prefab uses.
    struct Depth {
        int objects;
        int prefabs;
    };

    SceneObject& buildObject(const Json& entry, Node* parent, const std::string& scope,
                             const std::string& file, Depth depth);
    SceneObject& buildPrefab(const Json& entry, Node* parent, const std::string& scope,
                             const std::string& file, Depth depth);
    void applyObjectKeys(const Json& entry, SceneObject& object, const std::string& file);
    void buildComponents(const Json& list, SceneObject& object, const std::string& scope,
                         const std::string& file);
    void readFields(const PendingFields& pending);
    void registerId(const std::string& scopedId, SceneObject* object, Component* component,
                    const std::string& file);
    const Json& prefabFile(const std::string& path, const std::string& usedFrom);
    template <typename T>
    T* lookup(const std::unordered_map<std::string, T*>& table, const std::string& id) const;

    World& world_;
    Scene& staging_;
    std::unordered_map<std::string, SceneObject*> objectIds_;
    std::unordered_map<std::string, Component*> componentIds_;
    std::vector<PendingFields> pending_;
    std::map<std::string, Json> prefabs_;  // std::map: element addresses stay put
    std::string scope_;                    // id scope of the fields being read
};

}  // namespace gw
