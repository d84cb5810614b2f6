// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

// A scene file opened for an authoring tool: its JSON in file order, edited in place and
// written back whole, or not at all.
class SceneDocument {
public:
    using Json = nlohmann::ordered_json;

    // Nothing, with `error` naming the file and the fault, for a file that is no scene.
    static std::optional<SceneDocument> read(const std::string& path, std::string& error);
    // Replaces the file atomically, in the layout the content generator writes.
    [[nodiscard]] bool write(std::string& error) const;

    const std::string& path() const { return path_; }
    Json& root() { return root_; }
    // The first object named `name`, depth first; "A/B" names B among A's children.
    Json* findObject(std::string_view name);
    // An id no object or component of the file has yet, made from `stem`.
    std::string freshId(std::string_view stem);

private:
    std::string path_;
    Json root_;
    std::vector<std::string> ids_;
};

// Reading and changing one object of a scene file.
namespace SceneObjectJson {
using Json = SceneDocument::Json;

Json& children(Json& object);
std::string name(const Json& object);
bool isPrefabUse(const Json& object);
// The first component of `type`, null when there is none.
Json* component(Json& object, std::string_view type);
// Removes the components of `type`; with `below`, from every object under it too.
void removeComponents(Json& object, std::string_view type, bool below);
Json& addComponent(Json& object, std::string_view type, std::string id);
Json& fields(Json& component);
// Moves the element at `from` so that it ends at `to` (clamped to the last place).
void moveChild(Json& parent, std::size_t from, std::size_t to);
// `node` and the objects below it, depth first, parents before children, skipping switched-off
// objects and what is below them.
void activeObjects(Json& node, std::vector<Json*>& out);
}  // namespace SceneObjectJson
