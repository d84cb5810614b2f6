// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "app/autoplay/MissionList.h"

#include "framework/screens/CarType.h"
#include "missions/ILookAtTask.h"
#include "missions/MissionController.h"
#include "platform/core/World.h"

// Turns the mission controller's list into plain entries that can be printed without touching the
// scene again. A world without a controller gives an empty list.
std::vector<MissionEntry> listMissions(gw::World& world) {
    std::vector<MissionEntry> out;
    auto* controller = world.findFirst<Construction::MissionController>();
    if (!controller)
        return out;
    for (std::size_t i = 0; i < controller->missions.size(); ++i) {
        const Construction::MultiMission* m = controller->missions[i].get();
        // An empty slot is skipped but still counts, so slots A, null, B give indices 0 and 2,
        // matching positions in the controller's list.
        if (!m)
            continue;
        const gw::Node* parent = m->node().parent();
        const Construction::Task* first = m->tasks.empty() ? nullptr : m->tasks.front().get();
        std::string vehicle = "none";
        // A mission without tasks stays "none" too.
        if (first && !dynamic_cast<const Construction::ILookAtTask*>(first))
            vehicle = carTypeName(first->car);
        out.push_back(
            {static_cast<int>(i), m->missionName, parent ? parent->object().name() : "", vehicle});
    }
    return out;
}
