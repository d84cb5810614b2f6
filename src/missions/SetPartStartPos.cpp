// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "missions/SetPartStartPos.h"

#include "platform/core/Log.h"
#include "platform/core/MathCodecs.h"
#include "platform/core/Node.h"

// Replaces one coordinate of a part's local position when MultiMission calls Init at mission
// start, keeping the other two as the scene has them.
void SetPartStartPos::describe(gw::TypeBuilder<SetPartStartPos>& t) {
    t.field("part", &SetPartStartPos::part);
    t.field("pos", &SetPartStartPos::pos);
    t.field("needChange", &SetPartStartPos::needChange);
    t.field("axiesToChange", &SetPartStartPos::axiesToChange);
    t.operation("Init", &SetPartStartPos::Init);
}

std::span<const gw::EnumEntry> enumEntries(SetPartStartPos::Axies) {
    // Static because the returned span only points at the array. The numbers must match the values
    // of Axies.
    static const gw::EnumEntry entries[] = {{"xAxies", 0}, {"yAxies", 1}, {"zAxies", 2}};
    return entries;
}

void SetPartStartPos::Init() {
    gw::SceneObject* moved = part.get();
    if (!moved)
        return;
    const glm::vec3 current = moved->node().localPosition();
    // With the part at (1, 2, 3), pos (0, 5, 0) and yAxies, pos becomes (1, 5, 3).
    switch (axiesToChange) {
        case Axies::xAxies:
            pos = {pos.x, current.y, current.z};
            break;
        case Axies::yAxies:
            pos = {current.x, pos.y, current.z};
            break;
        case Axies::zAxies:
            pos = {current.x, current.y, pos.z};
            break;
    }
    // By now pos holds the merged position; without needChange only the part stays where it is.
    if (!needChange)
        return;
    moved->node().setLocalPosition(pos);
    gw::logInfo("SET NEW POSITION!!!");
}
