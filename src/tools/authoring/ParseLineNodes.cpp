// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "tools/authoring/ParseLineNodes.h"

#include <vector>

using namespace SceneObjectJson;
using Json = SceneDocument::Json;

namespace {

// Builds LineDrawingsControl's line list from the nodes whose names contain NameToParse.
// ParseNodes takes two objects below such a node as the ends and the node's own LineRenderer as
// the drawing, and links them by id. idOf keeps an id that is already there and otherwise stores a
// fresh one, so other references to the object stay valid.
std::string idOf(SceneDocument& document, Json& j, const char* stem) {
    if (!j.contains("id"))
        j["id"] = document.freshId(stem);
    return j["id"].get<std::string>();
}

}  // namespace

gw::LoadResult ParseNodes(SceneDocument& document, Json& object) {
    Json* control = component(object, "LineDrawingsControl");
    if (!control)
        return gw::LoadResult::failure(name(object) + " has no LineDrawingsControl");
    const std::string wanted = fields(*control).value("NameToParse", "Plane");
    std::vector<Json*> nodes;
    activeObjects(object, nodes);
    // Works on a copy of the present list, so new lines are appended after those already there.
    Json lines = fields(*control).value("lineList", Json::array());
    for (Json* node : nodes) {
        if (name(*node).find(wanted) == std::string::npos)
            continue;
        std::vector<Json*> own;
        activeObjects(*node, own);
        // The gathered list starts with the node itself, so two ends need at least three entries,
        // and the ends are entries 1 and 2.
        if (own.size() < 3)
            return gw::LoadResult::failure(name(*node) +
                                           " needs two objects below it as the line's ends");
        Json* line = component(*node, "LineRenderer");
        if (!line)
            return gw::LoadResult::failure(name(*node) + " has no LineRenderer");
        const std::string renderer = idOf(document, *line, "line");
        lines.push_back(Json{{"startAnchor", idOf(document, *own[1], "lineStart")},
                             {"endAnchor", idOf(document, *own[2], "lineEnd")},
                             {"renderer", renderer}});
    }
    // Stored only after the loop, so a node that fails leaves the control's lineList unchanged.
    fields(*control)["lineList"] = std::move(lines);
    return {};
}
