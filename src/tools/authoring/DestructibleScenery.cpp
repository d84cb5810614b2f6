// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "tools/authoring/DestructibleScenery.h"

#include <cctype>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "platform/core/Log.h"

using namespace SceneObjectJson;
using Json = SceneDocument::Json;

namespace {

// Assigns listed meshes to scenery objects in a scene document and fits those objects out as
// destructible. ChangeMesh and AddMeshToCollider both read the AddScripts list through
// newMeshesOf, gather the objects with activeObjects and then edit their components in place.
// ChangeMesh matches by a single letter and adds components that are absent, while
// AddMeshToCollider matches by a run of letters and changes only existing colliders.
struct NewMesh {
    std::string path;  // as the scene file names it
    std::string name;  // the file's name without its folder and extension
};

// The AddScripts list of the object, or an error naming what is wrong with it.
gw::LoadResult newMeshesOf(Json& object, std::vector<NewMesh>& out) {
    Json* scripts = component(object, "AddScripts");
    if (!scripts)
        return gw::LoadResult::failure(name(object) + " has no AddScripts");
    // A missing list counts as an empty one and is no error; only a value of another type fails.
    const Json list = fields(*scripts).value("newMeshes", Json::array());
    if (!list.is_array())
        return gw::LoadResult::failure(name(object) + ": AddScripts.newMeshes is not a list");
    for (const Json& entry : list) {
        if (!entry.is_string())
            return gw::LoadResult::failure(
                name(object) + ": AddScripts.newMeshes holds a non-path " + entry.dump());
        const std::string path = entry.get<std::string>();
        // A path such as "models/Rock Big.obj" gives the name "Rock Big".
        out.push_back({path, std::filesystem::path(path).stem().string()});
    }
    return {};
}

// Returns the leftmost match, or an empty string when there is none.
std::string firstMatch(const std::string& text, const std::regex& pattern) {
    std::smatch m;
    return std::regex_search(text, m, pattern) ? m.str() : std::string();
}

// The id stem is the type with a small first letter, so "MeshCollider" asks for an id from
// "meshCollider". The type must not be empty, and the cast is needed because std::tolower is
// undefined for negative char values.
Json& addFreshComponent(SceneDocument& document, Json& object, const char* type) {
    std::string stem(type);
    stem[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(stem[0])));
    return addComponent(object, type, document.freshId(stem));
}

void prepareDrawnMesh(SceneDocument& document, Json& object, const std::vector<NewMesh>& meshes) {
    // Dereferenced unchecked: the caller has to make sure the object has a MeshFilter, as
    // ChangeMesh does.
    Json& filter = fields(*component(object, "MeshFilter"));
    const std::regex letter("[A-Za-z]");
    for (const NewMesh& mesh : meshes) {
        const std::size_t blank = mesh.name.find(' ');
        // The position of the blank is only logged, with -1 for none; it plays no part in the
        // match.
        gw::logInfo(mesh.name, " ", blank == std::string::npos ? -1 : static_cast<long>(blank));
        // Matching is case-sensitive: "2_rock" yields "r", which the object name "Barrel" holds
        // but "Rock" does not. The loop runs on after a match, so a later matching mesh replaces
        // an earlier one in the filter.
        const std::string first = firstMatch(mesh.name, letter);
        if (first.empty() || name(object).find(first) == std::string::npos)
            continue;
        filter["primitive"] = "None";
        filter["meshFile"] = mesh.path;
        if (!component(object, "MeshCollider"))
            fields(addFreshComponent(document, object, "MeshCollider")) =
                Json{{"convex", true}, {"meshFile", mesh.path}};
    }
    // Reached without a collider only when no listed mesh matched; the new one then names no mesh
    // file.
    if (!component(object, "MeshCollider"))
        fields(addFreshComponent(document, object, "MeshCollider")) = Json{{"convex", true}};
    object["layer"] = "Destroyer";
    // This and the following components are added only when absent, so running the operation again
    // keeps values tuned by hand and makes no duplicates.
    if (!component(object, "gDestroyObj"))
        fields(addFreshComponent(document, object, "gDestroyObj")) =
            Json{{"breakObjTag", "Player"}};
    if (!component(object, "Rigidbody"))
        fields(addFreshComponent(document, object, "Rigidbody")) =
            Json{{"mass", 500}, {"drag", 2}, {"isKinematic", true}};
    if (!component(object, "ImpactDeformation")) {
        Json& deformation = addFreshComponent(document, object, "ImpactDeformation");
        // Set on the component entry itself, not among its fields.
        deformation["enabled"] = false;
        fields(deformation) = Json{{"cacheOnLoad", true},
                                   {"impactShape", "Flat"},
                                   {"impactType", "Fracture"},
                                   {"forceResistance", 0.1}};
    }
}

}  // namespace

gw::LoadResult ChangeMesh(SceneDocument& document, Json& object) {
    std::vector<NewMesh> meshes;
    // The whole list is checked before any object is touched, so a bad entry leaves the scene as
    // it was.
    if (gw::LoadResult r = newMeshesOf(object, meshes); !r)
        return r;
    std::vector<Json*> objects;
    activeObjects(object, objects);
    for (Json* o : objects) {
        if (component(*o, "MeshFilter") && component(*o, "MeshRenderer"))
            prepareDrawnMesh(document, *o, meshes);
    }
    return {};
}

gw::LoadResult AddMeshToCollider(SceneDocument&, Json& object) {
    std::vector<NewMesh> meshes;
    // An empty list ends here with success, leaving the colliders as they are.
    if (gw::LoadResult r = newMeshesOf(object, meshes); !r || meshes.empty())
        return r;
    std::vector<Json*> objects;
    activeObjects(object, objects);
    const std::regex letters("[A-Za-z]+");
    for (Json* o : objects) {
        if (!o->contains("components"))
            continue;
        // "12_Wall_03" gives "Wall", which a mesh named "BigWall" holds. A name without letters
        // gives an empty run, which is found in any mesh name, so the first listed mesh is taken.
        const std::string run = firstMatch(name(*o), letters);
        for (Json& c : (*o)["components"]) {
            if (c.value("type", "") != "MeshCollider")
                continue;
            Json& collider = fields(c);
            for (const NewMesh& mesh : meshes) {
                const bool holds = mesh.name.find(run) != std::string::npos;
                gw::logInfo("collider.name == mesh.name ", name(*o), " == ", mesh.name, " is ",
                            holds ? "True" : "False");
                if (holds) {
                    gw::logInfo("Mesh found");
                    collider["meshFile"] = mesh.path;
                    // Also removes the false that an earlier miss in this loop may have written.
                    collider.erase("useFilterMesh");
                    break;
                }
                // Each miss clears the collider, and a later match overwrites that. With "Door"
                // and "Wall" listed and the run "Wall", "Door" clears the mesh and "Wall" then
                // sets it; with no match the cleared state stays.
                collider["meshFile"] = nullptr;
                collider["useFilterMesh"] = false;
            }
        }
    }
    return {};
}
