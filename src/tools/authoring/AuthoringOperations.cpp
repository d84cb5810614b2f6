// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "tools/authoring/AuthoringOperations.h"

#include <array>

#include "tools/authoring/DestructibleScenery.h"
#include "tools/authoring/ParseLineNodes.h"
#include "tools/authoring/SortChildesInParent.h"

namespace {
// Runs a named authoring operation on one object of a scene file. authorSceneFile reads the file,
// finds the object, passes both to runAuthoringOperation and writes the document back if that
// succeeds. This list only reports the names: the dispatch compares its own literals, so a new
// operation has to be added in both places.
constexpr std::array<std::string_view, 7> kOperations{
    "SortAndAddCheckPointsInChildren",
    "ReverseChildes",
    "RanameAndRemoveTrashFromCheckpoints",
    "SortObjects",
    "ParseNodes",
    "ChangeMesh",
    "AddMeshToCollider",
};
}  // namespace

// The span views a constant array with static storage, so callers may keep it for the whole run.
std::span<const std::string_view> authoringOperationNames() {
    return kOperations;
}

gw::LoadResult runAuthoringOperation(std::string_view operation, SceneDocument& document,
                                     SceneDocument::Json& object) {
    // Built before the name is examined, so the sorter is constructed even for the operations that
    // don't use it.
    SortChildesInParent sorter(document, object);
    if (operation == "SortAndAddCheckPointsInChildren")
        return sorter.SortAndAddCheckPointsInChildren();
    if (operation == "ReverseChildes")
        return sorter.ReverseChildes();
    if (operation == "RanameAndRemoveTrashFromCheckpoints")
        return sorter.RanameAndRemoveTrashFromCheckpoints();
    if (operation == "SortObjects")
        return sorter.SortObjects();
    if (operation == "ParseNodes")
        return ParseNodes(document, object);
    if (operation == "ChangeMesh")
        return ChangeMesh(document, object);
    if (operation == "AddMeshToCollider")
        return AddMeshToCollider(document, object);
    return gw::LoadResult::failure("no authoring operation \"" + std::string(operation) + "\"");
}

gw::LoadResult authorSceneFile(std::string_view operation, const std::string& path,
                               std::string_view objectName) {
    std::string error;
    std::optional<SceneDocument> document = SceneDocument::read(path, error);
    if (!document)
        return gw::LoadResult::failure(error);
    // The result points into the loaded document, so edits made through it are part of what write
    // saves.
    SceneDocument::Json* object = document->findObject(objectName);
    if (!object)
        return gw::LoadResult::failure(path + ": no object \"" + std::string(objectName) + "\"");
    // Returning before write is what keeps a failed operation off the disk, whatever it has
    // already changed in memory.
    if (gw::LoadResult r = runAuthoringOperation(operation, *document, *object); !r)
        return gw::LoadResult::failure(path + ": " + r.error + "; the file is unchanged");
    if (!document->write(error))
        return gw::LoadResult::failure(error);
    return {};
}
