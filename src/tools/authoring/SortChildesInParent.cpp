// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "tools/authoring/SortChildesInParent.h"

#include <algorithm>
#include <regex>

#include "platform/core/Log.h"

using gw::LoadResult;
using namespace SceneObjectJson;

namespace {
// Rearranges the children of one scene object by editing its JSON in place; saving is left to the
// caller. The check point operation reads every child's number first, then moves, renames and
// equips the children, and last hands their way point ids to the Path component. Reversing and
// renumbering name children by position from 1, while grouping moves them below a "SortedObjects"
// child. The static helpers return pointers and references into the child list, which hold only
// until that list changes.
constexpr float kCheckPointRadius = 20.0f;  // m
}  // namespace

std::vector<SortChildesInParent::Json*> SortChildesInParent::GetChildrens(Json& parent) {
    std::vector<Json*> out;
    for (Json& child : children(parent))
        out.push_back(&child);
    return out;
}

// Looks at direct children only and appends an object holding just the name when none matches; the
// append can move the siblings in memory.
SortChildesInParent::Json& SortChildesInParent::FindObjectInOtherObject(
    const std::string& objectName, Json& parent) {
    for (Json& child : children(parent)) {
        if (name(child) == objectName)
            return child;
    }
    children(parent).push_back(Json{{"name", objectName}});
    return children(parent).back();
}

std::vector<SortChildesInParent::Json*> SortChildesInParent::GetChildesOnly(
    const std::vector<Json*>& all, const Json& parent) {
    std::vector<Json*> out;
    std::copy_if(all.begin(), all.end(), std::back_inserter(out),
                 [&](const Json* j) { return j != &parent; });
    return out;
}

// Digits from all over the name run together: "P2 (1)" gives "21", and a minus sign is lost.
std::string SortChildesInParent::CleanName(const std::string& name) {
    std::string digits;
    std::copy_if(name.begin(), name.end(), std::back_inserter(digits),
                 [](char c) { return c >= '0' && c <= '9'; });
    return digits;
}

std::vector<std::string> SortChildesInParent::ConvertListOfNodesToListOfWayPoints(
    const std::vector<Json*>& nodes) {
    std::vector<std::string> ids;
    for (Json* node : nodes) {
        // The id taken is the component's own, such as "checkPoint1", not the number kept in its
        // fields.
        if (Json* point = component(*node, "WayPoint"); point && point->contains("id"))
            ids.push_back((*point)["id"].get<std::string>());
    }
    return ids;
}

LoadResult SortChildesInParent::refusePrefabChildren() const {
    for (const Json& child : const_cast<Json&>(self_)["children"]) {
        if (isPrefabUse(child))
            return LoadResult::failure(name(self_) + "/" + name(child) +
                                       " is a prefab use; edit its prefab or unpack it first");
    }
    return {};
}

LoadResult SortChildesInParent::SortAndAddCheckPointsInChildren() {
    // Creates a missing list first, because refusePrefabChildren indexes "children" directly and
    // would add a null there.
    children(self_);
    if (LoadResult r = refusePrefabChildren(); !r)
        return r;
    // The numbers first: a child that has none stops the operation before anything changed.
    const std::size_t count = children(self_).size();
    std::vector<long> numbers;
    for (Json* child : GetChildrens(self_)) {
        const std::string digits = CleanName(name(*child));
        if (digits.empty())
            return LoadResult::failure(name(self_) + "/" + name(*child) +
                                       ": the name has no digits to number the check point by");
        // Nine digits stay below 2147483647, so std::stol cannot overflow even where long has 32
        // bits.
        if (digits.size() > 9)
            return LoadResult::failure(name(self_) + "/" + name(*child) + ": check point " +
                                       digits + " is too large a number");
        numbers.push_back(std::stol(digits));
    }

    removeComponents(self_, "MultiMission", false);
    // Children are taken in the order found before the loop, whatever their moves since.
    constexpr const char* place = "\x01order";
    // Moves shift the indices, so each child carries its starting place under a temporary key.
    // That ties it to numbers[k] until the key is erased after the loop.
    for (std::size_t k = 0; k < count; ++k)
        children(self_)[k][place] = k;
    for (std::size_t k = 0; k < count; ++k) {
        const long n = numbers[k];
        Json& list = children(self_);
        const auto found =
            std::find_if(list.begin(), list.end(), [&](const Json& c) { return c.at(place) == k; });
        moveChild(self_, static_cast<std::size_t>(found - list.begin()), 0);
        // A number past the last place leaves the child last, numbered all the same.
        const std::size_t at = std::min(static_cast<std::size_t>(n), count - 1);
        // The target is the final index, so the child can be fetched at `at` afterwards. Of three
        // children numbered 2, 0, 1 the first goes to index 2, and the list ends as 0, 1, 2.
        moveChild(self_, 0, at);
        Json& point = children(self_)[at];
        point["name"] = "[" + std::to_string(n) + "]";
        // Old way points go from the child and from everything below it, so the one added further
        // down is the only one left there.
        removeComponents(point, "WayPoint", true);
        removeComponents(point, "MultiMission", true);
        Json* sphere = component(point, "SphereCollider");
        if (!sphere)
            sphere = &addComponent(point, "SphereCollider", doc_.freshId("checkPointSphere"));
        fields(*sphere)["isTrigger"] = true;
        fields(*sphere)["radius"] = kCheckPointRadius;
        // The way point takes the sphere on its object as its collider when it is created.
        Json& wayPoint = addComponent(point, "WayPoint", doc_.freshId("checkPoint"));
        fields(wayPoint)["id"] = n;
        point["tag"] = "Untagged";
        gw::logInfo(point["name"].get<std::string>());
    }
    for (Json& child : children(self_))
        child.erase(place);
    // Filled after the last move, so the ids follow the final order of the children.
    if (Json* path = component(self_, "Path"))
        fields(*path)["waypoints"] = ConvertListOfNodesToListOfWayPoints(GetChildrens(self_));
    return {};
}

// Of [1], [2], [3] the old [3] ends up first and is named "[1]". The number in a way point's
// fields follows the new place, while its component id stays.
LoadResult SortChildesInParent::ReverseChildes() {
    Json& list = children(self_);
    std::reverse(list.begin(), list.end());
    for (std::size_t i = 0; i < list.size(); ++i) {
        list[i]["name"] = "[" + std::to_string(i + 1) + "]";
        if (Json* point = component(list[i], "WayPoint"))
            fields(*point)["id"] = i + 1;
    }
    return {};
}

LoadResult SortChildesInParent::RanameAndRemoveTrashFromCheckpoints() {
    removeComponents(self_, "MultiMission", false);
    Json& list = children(self_);
    for (std::size_t i = 0; i < list.size(); ++i) {
        list[i]["name"] = "[" + std::to_string(i + 1) + "]";
        removeComponents(list[i], "MultiMission", false);
    }
    return {};
}

LoadResult SortChildesInParent::SortObjects() {
    // Matches a space, opening brackets, digits or hyphens and a closing bracket, so "Cone (3)"
    // becomes "Cone" and joins the other Cones.
    static const std::regex counter(R"( \(+[\d-]+\))");
    FindObjectInOtherObject("SortedObjects", self_);
    std::vector<std::string> names;
    for (Json* child : GetChildrens(self_))
        names.push_back(name(*child));
    Json& list = children(self_);
    std::size_t at = 0;
    for (const std::string& original : names) {
        if (original == "SortedObjects") {
            ++at;
            continue;
        }
        const std::string cleaned = std::regex_replace(original, counter, "");
        // Taking a child out brings the next one to the same index, so `at` advances only past
        // "SortedObjects" itself.
        Json moved = std::move(list[at]);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
        moved["name"] = cleaned;
        // Looked up again for each child, since the erase may have shifted it.
        Json& sorted = FindObjectInOtherObject("SortedObjects", self_);
        children(FindObjectInOtherObject(cleaned, sorted)).push_back(std::move(moved));
        gw::logInfo(cleaned);
    }
    return {};
}
