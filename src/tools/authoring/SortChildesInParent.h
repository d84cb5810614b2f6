// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "platform/core/World.h"
#include "tools/authoring/SceneDocument.h"

// The author's tool for a row of child objects in a scene file: numbered children become a
// chain of check points for a path, chains are reversed or renumbered, duplicated objects are
// grouped. Each operation checks everything before it changes anything, so a failed one
// leaves the document as it was.
class SortChildesInParent {
public:
    using Json = SceneDocument::Json;

    SortChildesInParent(SceneDocument& document, Json& self) : doc_(document), self_(self) {}

    gw::LoadResult SortAndAddCheckPointsInChildren();
    gw::LoadResult ReverseChildes();
    gw::LoadResult RanameAndRemoveTrashFromCheckpoints();
    gw::LoadResult SortObjects();

    static std::vector<Json*> GetChildrens(Json& parent);
    static Json& FindObjectInOtherObject(const std::string& objectName, Json& parent);
    static std::vector<Json*> GetChildesOnly(const std::vector<Json*>& all, const Json& parent);
    // Every character that is not a decimal digit removed.
    static std::string CleanName(const std::string& name);
    // The ids of the children's way points, in order, skipping children without one.
    static std::vector<std::string> ConvertListOfNodesToListOfWayPoints(
        const std::vector<Json*>& nodes);

private:
    gw::LoadResult refusePrefabChildren() const;

    SceneDocument& doc_;
    Json& self_;
};
