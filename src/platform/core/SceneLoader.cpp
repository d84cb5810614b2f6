// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/core/SceneLoader.h"

#include <optional>
#include <set>
#include <stdexcept>

#include "platform/core/Layers.h"
#include "platform/core/ParsedScene.h"
#include "platform/core/SceneObject.h"

namespace gw {

namespace {
// A load error with file, object path and field already in its text.
class SceneError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Counts prefabs nested in prefabs. Uses at depth 0 to 15 are accepted, so a prefab that contains
// itself ends in an error at the seventeenth level instead of recursing on.
constexpr int maxPrefabDepth = 16;
// Far deeper than any authored tree; a file nested deeper is refused before the loader's
// recursion can run out of stack.
constexpr int maxObjectDepth = 100;

// Every message built here reads "file: where: what". The function never returns, and callers rely
// on that by using the checked value straight afterwards.
[[noreturn]] void fail(const std::string& file, const std::string& where, const std::string& what) {
    throw SceneError(file + ": " + where + ": " + what);
}

std::string objectWhere(const SceneObject& o) {
    return "object \"" + o.path() + "\"";
}

// The object path is built only for a message: building it for every object of a deep tree
// costs more than loading the tree.
[[noreturn]] void fail(const std::string& file, const SceneObject& o, const std::string& what) {
    fail(file, objectWhere(o), what);
}

std::string componentWhere(const SceneObject& o, const std::string& typeName) {
    return objectWhere(o) + ": component " + typeName;
}

// Accepts exactly three numbers, integers or floats, each within the range of float. The key is
// used only in the messages.
glm::vec3 readVec3(const Json& j, const std::string& file, const SceneObject& o, const char* key) {
    if (!j.is_array() || j.size() != 3 || !j[0].is_number() || !j[1].is_number() ||
        !j[2].is_number()) {
        fail(file, o, std::string("\"") + key + "\": expected a list of 3 numbers");
    }
    glm::vec3 v;
    for (int i = 0; i < 3; ++i) {
        const std::optional<float> value = jsonNumber<float>(j[static_cast<std::size_t>(i)]);
        if (!value)
            fail(file, o, std::string("\"") + key + "\": a number is out of range");
        v[i] = *value;
    }
    return v;
}

// Adds the file name to the parser's message and turns it into a SceneError, so load() does not
// put a second file name in front.
Json parseJson(std::string_view text, const std::string& file) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        throw SceneError(file + ": not valid JSON: " + e.what());
    }
}
}  // namespace

// Loads in two passes. The first builds the whole tree of objects and components, registers their
// ids and queues each "fields" block in pending_; the second reads the queued fields. By then
// every id is known, so a field may refer to an object that comes later in the file. Errors travel
// as exceptions and become a failed LoadResult here; objects built before the error stay in the
// staging scene. The queue and the id tables are not emptied, so a second call on the same loader
// would meet the entries of the first.
LoadResult SceneLoader::load(const Json& root, const std::string& file, std::string& sceneName) {
    try {
        if (!root.is_object())
            throw SceneError(file + ": expected a JSON object at the top");
        for (auto it = root.begin(); it != root.end(); ++it) {
            // Unknown keys are refused at every level of the file, so a misspelt key is reported
            // instead of being ignored.
            if (it.key() != "name" && it.key() != "objects") {
                throw SceneError(file + ": unknown top-level key \"" + it.key() + "\"");
            }
        }
        // A "name" that is not a string makes the JSON library throw; the second handler below
        // reports that with the file name.
        sceneName = root.value("name", std::string());
        if (sceneName.empty()) {
            // Without a name, the file name up to its first dot is used: "scenes/Intro.test.json"
            // gives "Intro".
            const std::size_t slash = file.find_last_of('/');
            std::string stem = file.substr(slash == std::string::npos ? 0 : slash + 1);
            sceneName = stem.substr(0, stem.find('.'));
        }
        // The key is tested before it is indexed because operator[] on a const Json requires the
        // key to exist.
        if (!root.contains("objects") || !root["objects"].is_array()) {
            throw SceneError(file + ": \"objects\" must be a list of objects");
        }
        // Root objects start with an empty id scope and at depth 0 for both objects and prefabs.
        for (const Json& entry : root["objects"])
            buildObject(entry, nullptr, "", file, {0, 0});
        for (const PendingFields& p : pending_)
            readFields(p);
    } catch (const SceneError& e) {
        return LoadResult::failure(e.what());
    } catch (const std::exception& e) {
        // Exceptions other than SceneError do not carry the file name yet, so it is added here.
        return LoadResult::failure(file + ": " + e.what());
    }
    return {};
}

// Builds one object and, through recursion, its children; an entry with "prefab" goes to
// buildPrefab instead. The object is created and attached to its parent before its keys are
// checked, so that error messages can give its full path. `scope` is the id prefix of the
// surrounding prefab uses and is empty in the scene file itself.
SceneObject& SceneLoader::buildObject(const Json& entry, Node* parent, const std::string& scope,
                                      const std::string& file, Depth depth) {
    if (!entry.is_object()) {
        fail(file, parent ? objectWhere(parent->object()) : std::string("the list of objects"),
             "each object must be a JSON object");
    }
    // Roots have depth 0 and only the recursion into children raises it, so a parent always exists
    // here. Depth 100 is still accepted and 101 is refused.
    if (depth.objects > maxObjectDepth) {
        fail(file, parent->object(),
             "objects nest deeper than " + std::to_string(maxObjectDepth) + " levels");
    }
    if (entry.contains("prefab"))
        return buildPrefab(entry, parent, scope, file, depth);

    static const std::set<std::string> known = {"id",         "name",     "tag",      "layer",
                                                "active",     "position", "rotation", "scale",
                                                "components", "children"};
    // A name of the wrong type falls back to "Object" for the moment; applyObjectKeys reports it
    // once the object exists.
    const std::string name = entry.contains("name") && entry["name"].is_string()
                                 ? entry["name"].get<std::string>()
                                 : std::string("Object");
    SceneObject& object = world_.createStaged(staging_, name);
    if (parent)
        object.node().setParent(parent, false);
    for (auto it = entry.begin(); it != entry.end(); ++it) {
        if (!known.count(it.key()))
            fail(file, object, "unknown key \"" + it.key() + "\"");
    }
    if (entry.contains("id")) {
        if (!entry["id"].is_string())
            fail(file, object, "\"id\" must be a string");
        registerId(scope + entry["id"].get<std::string>(), &object, nullptr, file);
    }
    applyObjectKeys(entry, object, file);
    if (entry.contains("components"))
        buildComponents(entry["components"], object, scope, file);
    if (entry.contains("children")) {
        if (!entry["children"].is_array())
            fail(file, object, "\"children\" must be a list");
        for (const Json& child : entry["children"]) {
            buildObject(child, &object.node(), scope, file, {depth.objects + 1, depth.prefabs});
        }
    }
    return object;
}

// Applies only the keys that are present and leaves everything else as it is. That lets
// buildPrefab call it a second time to lay the keys of the use over those from the prefab file.
void SceneLoader::applyObjectKeys(const Json& entry, SceneObject& object, const std::string& file) {
    if (entry.contains("name")) {
        if (!entry["name"].is_string())
            fail(file, object, "\"name\" must be a string");
        object.setName(entry["name"].get<std::string>());
    }
    if (entry.contains("tag")) {
        if (!entry["tag"].is_string())
            fail(file, object, "\"tag\" must be a string");
        object.setTag(entry["tag"].get<std::string>());
    }
    if (entry.contains("layer")) {
        const Json& l = entry["layer"];
        // -1 stands for every unusable value, so one check covers them: a list, a fraction, or an
        // integer such as 40000000000 that does not fit an int.
        int layer = -1;
        if (l.is_number_integer())
            layer = jsonNumber<int>(l).value_or(-1);
        else if (l.is_string())
            layer = Layers::nameToLayer(l.get<std::string>());
        if (layer < 0 || layer >= Layers::count) {
            // Only simple values are printed in full; for a list or an object the message names
            // just the kind, which keeps it short.
            fail(file, object,
                 "\"layer\": unknown layer " + (l.is_primitive() ? l.dump() : detail::jsonKind(l)));
        }
        object.setLayer(layer);
    }
    if (entry.contains("active")) {
        if (!entry["active"].is_boolean())
            fail(file, object, "\"active\" must be true or false");
        // The flag is written directly because the object is still in the staging scene, where no
        // life-cycle calls are made.
        object.activeSelf_ = entry["active"].get<bool>();
    }
    if (entry.contains("position")) {
        object.node().setLocalPosition(readVec3(entry["position"], file, object, "position"));
    }
    if (entry.contains("rotation")) {
        object.node().setLocalEulerAngles(readVec3(entry["rotation"], file, object, "rotation"));
    }
    if (entry.contains("scale")) {
        const Json& s = entry["scale"];
        // A single number scales all three axes, so 2 means (2, 2, 2); anything else must be a
        // list of three.
        if (!s.is_number()) {
            object.node().setLocalScale(readVec3(s, file, object, "scale"));
        } else if (const std::optional<float> uniform = jsonNumber<float>(s)) {
            object.node().setLocalScale(glm::vec3(*uniform));
        } else {
            fail(file, object, "\"scale\": the number is out of range");
        }
    }
}

// Adds the components in list order and sets their enabled flag and id. Field values are only
// queued, since they may refer to objects that do not exist yet.
void SceneLoader::buildComponents(const Json& list, SceneObject& object, const std::string& scope,
                                  const std::string& file) {
    if (!list.is_array())
        fail(file, object, "\"components\" must be a list");
    for (const Json& c : list) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
            fail(file, object, "each component needs a \"type\" naming its class");
        }
        const std::string typeName = c["type"].get<std::string>();
        // Always throws, and the code below relies on it: `type`, for example, is dereferenced
        // right after its null check. The path text is built only when a check fails.
        auto failHere = [&](const std::string& what) {
            fail(file, componentWhere(object, typeName), what);
        };
        for (auto it = c.begin(); it != c.end(); ++it) {
            if (it.key() != "type" && it.key() != "id" && it.key() != "enabled" &&
                it.key() != "fields") {
                failHere("unknown key \"" + it.key() + "\"");
            }
        }
        const TypeInfo* type = ComponentRegistry::global().find(typeName);
        if (!type)
            failHere("unknown component class");
        // create is empty for classes that are abstract or have no default constructor.
        if (!type->create)
            failHere("this class cannot be created from a scene file");
        Component& component = object.addComponent(type->create());
        if (c.contains("enabled")) {
            if (!c["enabled"].is_boolean())
                failHere("\"enabled\" must be true or false");
            component.enabled_ = c["enabled"].get<bool>();
        }
        if (c.contains("id")) {
            if (!c["id"].is_string())
                failHere("\"id\" must be a string");
            registerId(scope + c["id"].get<std::string>(), nullptr, &component, file);
        }
        if (c.contains("fields")) {
            if (!c["fields"].is_object())
                failHere("\"fields\" must be an object");
            // Queues the address of the JSON block, not its contents, so the scene's Json or the
            // cached prefab it belongs to must stay in place until readFields has run.
            pending_.push_back({&component, type, &c["fields"], scope, file});
        }
    }
}

// Builds the object described in a prefab file and then adjusts it with the keys and overrides of
// this use. Ids inside the prefab get the id of the use as a prefix: with a use called "door1", an
// inner "handle" is registered as "door1/handle". A use without an id adds no prefix, so its inner
// ids share the surrounding scope and a second such use of the same prefab would clash.
SceneObject& SceneLoader::buildPrefab(const Json& entry, Node* parent, const std::string& scope,
                                      const std::string& file, Depth depth) {
    const std::string where =
        parent ? objectWhere(parent->object()) + ": prefab use" : std::string("prefab use");
    if (!entry["prefab"].is_string())
        fail(file, where, "\"prefab\" must be a file path");
    if (depth.prefabs >= maxPrefabDepth)
        fail(file, where, "prefabs nest too deep (a cycle?)");
    static const std::set<std::string> known = {"prefab", "id",       "name",     "tag",
                                                "layer",  "active",   "position", "rotation",
                                                "scale",  "overrides"};
    for (auto it = entry.begin(); it != entry.end(); ++it) {
        if (!known.count(it.key()))
            fail(file, where, "unknown key \"" + it.key() + "\"");
    }
    const std::optional<std::string> prefabFileName =
        world_.catalog().resolve(entry["prefab"].get<std::string>());
    if (!prefabFileName) {
        fail(file, where,
             "\"prefab\": " + entry["prefab"].dump() + " must be a path inside the assets folder");
    }
    const std::string& prefabPath = *prefabFileName;
    // This reference points into the cache and is used while nested prefabs may add entries to it,
    // so the cache must not move its elements.
    const Json& prefab = prefabFile(prefabPath, file);
    std::string innerScope = scope;
    if (entry.contains("id")) {
        if (!entry["id"].is_string())
            fail(file, where, "\"id\" must be a string");
        innerScope = scope + entry["id"].get<std::string>() + "/";
    }
    // The prefab's top object takes the place of this entry, so the object depth stays the same
    // and only the prefab depth grows. Messages from inside name the prefab file rather than the
    // file that uses it.
    SceneObject& object = buildObject(prefab["object"], parent, innerScope, prefabPath,
                                      {depth.objects, depth.prefabs + 1});
    // The use's own id belongs to the outer scope, so the surrounding file can refer to the
    // prefab's top object simply as "door1".
    if (entry.contains("id"))
        registerId(scope + entry["id"].get<std::string>(), &object, nullptr, file);
    // Must come after the build, so that the name, position and other keys of the use replace
    // those set in the prefab file.
    applyObjectKeys(entry, object, file);

    if (!entry.contains("overrides"))
        return object;
    if (!entry["overrides"].is_array())
        fail(file, objectWhere(object), "\"overrides\" must be a list");
    for (const Json& o : entry["overrides"]) {
        if (!o.is_object())
            fail(file, objectWhere(object), "each override must be an object");
        for (auto it = o.begin(); it != o.end(); ++it) {
            const std::string& k = it.key();
            if (k != "path" && k != "active" && k != "component" && k != "fields") {
                fail(file, objectWhere(object), "override: unknown key \"" + k + "\"");
            }
        }
        const std::string path =
            o.contains("path") && o["path"].is_string() ? o["path"].get<std::string>() : "";
        // The path starts at the prefab's top object, and the tree searched already includes the
        // children that nested prefabs brought in.
        Node* target = object.node().find(path);
        if (!target)
            fail(file, objectWhere(object), "override: no child at path \"" + path + "\"");
        SceneObject& t = target->object();
        if (o.contains("active")) {
            if (!o["active"].is_boolean())
                fail(file, objectWhere(t), "override \"active\" must be true or false");
            t.activeSelf_ = o["active"].get<bool>();
        }
        if (!o.contains("component"))
            continue;
        if (!o["component"].is_string())
            fail(file, objectWhere(t), "override \"component\" must be a class name");
        const std::string typeName = o["component"].get<std::string>();
        const TypeInfo* type = ComponentRegistry::global().find(typeName);
        if (!type)
            fail(file, objectWhere(t), "override: unknown component class " + typeName);
        Component* c = t.getComponent(*type);
        if (!c)
            fail(file, objectWhere(t), "override: the object has no " + typeName);
        if (!o.contains("fields") || !o["fields"].is_object()) {
            fail(file, objectWhere(t) + ": component " + typeName, "override needs \"fields\"");
        }
        // The entry is queued after the prefab's own fields, which buildObject has already added,
        // so it is read later and wins where both set the same field. It carries the outer scope
        // and file because the override is written there, and its ids are meant from that place.
        // The component's own type is stored rather than the named one, so fields of a derived
        // class are found as well.
        pending_.push_back({c, c->typeInfo(), &o["fields"], scope, file});
    }
    return object;
}

// Parses each prefab file once and returns the cached Json afterwards. The result must keep its
// address, because pending_ holds pointers into it. A file that cannot be read is reported against
// the file that uses it, while bad contents are reported against the prefab itself.
const Json& SceneLoader::prefabFile(const std::string& path, const std::string& usedFrom) {
    auto it = prefabs_.find(path);
    if (it != prefabs_.end())
        return it->second;
    const std::optional<std::string> text = readFileText(path);
    if (!text)
        throw SceneError(usedFrom + ": cannot read prefab file " + path);
    Json j = parseJson(*text, path);
    // With "object" known to be there, a size of 1 means that no other key is present.
    if (!j.is_object() || !j.contains("object") || !j["object"].is_object() || j.size() != 1) {
        throw SceneError(path + ": a prefab file must be {\"object\": {...}}");
    }
    return prefabs_.emplace(path, std::move(j)).first->second;
}

// Reads one queued "fields" block into its component. Json keeps object keys sorted, so the fields
// are set in key order, not in the order they have in the file.
void SceneLoader::readFields(const PendingFields& p) {
    // The codecs call back into resolveObject and resolveComponent, which receive only the id; the
    // scope to search reaches lookup() through this member.
    scope_ = p.scope;
    for (auto it = p.fields->begin(); it != p.fields->end(); ++it) {
        const TypeInfo* owner = nullptr;
        const FieldInfo* field = p.type->findField(it.key(), &owner);
        if (!field) {
            fail(p.file, componentWhere(p.component->object(), p.type->name),
                 "unknown field \"" + it.key() + "\"");
        }
        try {
            // The field may belong to a base class, so the component is converted by the class
            // that owns the field, not by its own type.
            field->read(owner->self(p.component), it.value(), *this);
        } catch (const std::exception& e) {
            // Field errors, and any library error a codec lets through, name the field.
            fail(p.file, componentWhere(p.component->object(), p.type->name),
                 "field \"" + it.key() + "\": " + e.what());
        }
    }
}

// Objects and components share one set of ids, so a component cannot reuse the id of an object in
// the same scope. Callers pass one of the two pointers and null for the other.
void SceneLoader::registerId(const std::string& scopedId, SceneObject* object, Component* component,
                             const std::string& file) {
    if (objectIds_.count(scopedId) || componentIds_.count(scopedId)) {
        throw SceneError(file + ": id \"" + scopedId + "\" is used twice");
    }
    if (object)
        objectIds_[scopedId] = object;
    if (component)
        componentIds_[scopedId] = component;
}

template <typename T>
T* SceneLoader::lookup(const std::unordered_map<std::string, T*>& table,
                       const std::string& id) const {
    // Innermost scope first, so a prefab's own ids win inside it.
    std::string scope = scope_;
    for (;;) {
        auto it = table.find(scope + id);
        if (it != table.end())
            return it->second;
        if (scope.empty())
            return nullptr;
        // The search starts two characters from the end to skip the closing slash: in "a/b/" it
        // finds the slash at index 1 and leaves "a/".
        const std::size_t cut = scope.find_last_of('/', scope.size() - 2);
        scope = cut == std::string::npos ? std::string() : scope.substr(0, cut + 1);
    }
}

// Searches the object ids through all scopes before the component ids, so an object in an outer
// scope is preferred to a component with the same id further in. A component id stands for the
// object that holds it.
SceneObject* SceneLoader::resolveObject(const std::string& id) {
    if (SceneObject* o = lookup(objectIds_, id))
        return o;
    if (Component* c = lookup(componentIds_, id))
        return &c->object();
    return nullptr;
}

// Component ids come first here. If one matches but has the wrong class, the result is null and
// the object ids are not tried; otherwise an object id stands for its component of the wanted
// type.
Component* SceneLoader::resolveComponent(const std::string& id, const TypeInfo& type) {
    if (Component* c = lookup(componentIds_, id))
        return type.isInstance(c) ? c : nullptr;
    if (SceneObject* o = lookup(objectIds_, id))
        return o->getComponent(type);
    return nullptr;
}

// Asset fields follow the same path rule as prefab paths, so an absolute path or one that climbs
// out of the assets folder gives nothing.
std::optional<std::string> SceneLoader::assetPath(const std::string& relative) {
    return world_.catalog().resolve(relative);
}

}  // namespace gw
