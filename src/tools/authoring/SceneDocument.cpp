// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "tools/authoring/SceneDocument.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/core/AtomicFile.h"

namespace {
using Json = SceneDocument::Json;

// Loads a scene file as one JSON tree, lets a tool find and edit objects in place, and writes the
// whole tree back to the path it came from. Reading also gathers the string ids already present,
// which freshId checks and extends. The SceneObjectJson helpers hand out references into the tree
// and create missing lists on demand. ordered_json keeps arrays and objects alike in vectors, so
// adding or removing an element or key can invalidate references to its neighbours.
void collectIds(const Json& j, std::vector<std::string>& ids) {
    if (j.is_object()) {
        if (auto it = j.find("id"); it != j.end() && it->is_string())
            ids.push_back(it->get<std::string>());
        for (const auto& [key, value] : j.items())
            collectIds(value, ids);
    } else if (j.is_array()) {
        for (const Json& v : j)
            collectIds(v, ids);
    }
}

// Checks a whole level before going below it: with an X inside A and another X beside A, the one
// beside A is returned.
Json* findIn(Json& objects, std::string_view name) {
    if (!objects.is_array())
        return nullptr;
    for (Json& o : objects) {
        if (o.is_object() && o.value("name", "") == name)
            return &o;
    }
    for (Json& o : objects) {
        if (!o.is_object() || !o.contains("children"))
            continue;
        if (Json* found = findIn(o["children"], name))
            return found;
    }
    return nullptr;
}
}  // namespace

std::optional<SceneDocument> SceneDocument::read(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    SceneDocument doc;
    doc.path_ = path;
    // With exceptions switched off, bad JSON or an empty file comes back as a discarded value,
    // which the next test turns into an error message.
    doc.root_ = Json::parse(text.str(), nullptr, false);
    if (doc.root_.is_discarded() || !doc.root_.is_object() || !doc.root_.contains("objects") ||
        !doc.root_["objects"].is_array()) {
        error = path + ": not a scene file (a JSON object with an \"objects\" list)";
        return std::nullopt;
    }
    collectIds(doc.root_, doc.ids_);
    return doc;
}

bool SceneDocument::write(std::string& error) const {
    return gw::writeFileAtomically(path_, root_.dump(1, ' ', false) + "\n", error);
}

Json* SceneDocument::findObject(std::string_view name) {
    Json* scope = &root_["objects"];
    Json* found = nullptr;
    while (!name.empty()) {
        const std::size_t slash = name.find('/');
        const std::string_view part = name.substr(0, slash);
        // The first part is sought from the top, each later one at any depth below the previous
        // match. "A/B" settles on the first A and gives null if no B lies under it, without trying
        // another A.
        found = found ? findIn(SceneObjectJson::children(*found), part) : findIn(*scope, part);
        if (!found)
            return nullptr;
        name = slash == std::string_view::npos ? std::string_view() : name.substr(slash + 1);
    }
    return found;
}

// With "gate1" and "gate3" taken, the stem "gate" gives "gate2" and then "gate4". An id is
// recorded at once, so a second call differs even before the first id is placed in the tree.
std::string SceneDocument::freshId(std::string_view stem) {
    for (int n = 1;; ++n) {
        std::string id = std::string(stem) + std::to_string(n);
        if (std::find(ids_.begin(), ids_.end(), id) == ids_.end()) {
            ids_.push_back(id);
            return id;
        }
    }
}

namespace SceneObjectJson {

Json& children(Json& object) {
    if (!object.contains("children"))
        object["children"] = Json::array();
    return object["children"];
}

std::string name(const Json& object) {
    return object.value("name", "");
}

bool isPrefabUse(const Json& object) {
    return object.contains("prefab");
}

Json* component(Json& object, std::string_view type) {
    if (!object.contains("components"))
        return nullptr;
    for (Json& c : object["components"]) {
        if (c.value("type", "") == type)
            return &c;
    }
    return nullptr;
}

// Survivors move to a new list in their old order; a list that loses everything stays as an empty
// array.
void removeComponents(Json& object, std::string_view type, bool below) {
    if (object.contains("components")) {
        Json& list = object["components"];
        Json kept = Json::array();
        for (Json& c : list) {
            if (c.value("type", "") != type)
                kept.push_back(std::move(c));
        }
        list = std::move(kept);
    }
    if (below && object.contains("children")) {
        for (Json& child : object["children"])
            removeComponents(child, type, true);
    }
}

Json& addComponent(Json& object, std::string_view type, std::string id) {
    if (!object.contains("components"))
        object["components"] = Json::array();
    object["components"].push_back(Json{{"type", type}, {"id", std::move(id)}});
    return object["components"].back();
}

Json& fields(Json& component) {
    if (!component.contains("fields"))
        component["fields"] = Json::object();
    return component["fields"];
}

// A missing "active" counts as switched on.
void activeObjects(Json& node, std::vector<Json*>& out) {
    if (!node.value("active", true))
        return;
    out.push_back(&node);
    if (node.contains("children")) {
        for (Json& child : node["children"])
            activeObjects(child, out);
    }
}

void moveChild(Json& parent, std::size_t from, std::size_t to) {
    Json& list = children(parent);
    Json moved = std::move(list[from]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
    // The target counts places after the removal: moving a in [a, b, c, d] to 2 gives [b, c, a,
    // d], and a target of 9 becomes 3, the end of the shortened list.
    to = std::min(to, list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(to), std::move(moved));
}

}  // namespace SceneObjectJson
