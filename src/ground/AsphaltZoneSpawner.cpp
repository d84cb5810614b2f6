// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "ground/AsphaltZoneSpawner.h"

#include "platform/core/MathCodecs.h"
#include "platform/core/World.h"

// Fills a grid with copies of a template, all made children of the spawner's node. Spawn does
// nothing without a template or with a count of 0.
void AsphaltZoneSpawner::describe(gw::TypeBuilder<AsphaltZoneSpawner>& t) {
    t.field("zone", &AsphaltZoneSpawner::zone);
    t.field("deltaPos", &AsphaltZoneSpawner::deltaPos);
    t.field("count", &AsphaltZoneSpawner::count);
    t.field("countLines", &AsphaltZoneSpawner::countLines);
    t.operation("Spawn", &AsphaltZoneSpawner::Spawn);
}

void AsphaltZoneSpawner::Spawn() {
    if (!zone)
        return;
    gw::Node& here = node();
    for (int row = 0; row < count; ++row) {
        for (int column = 0; column < countLines; ++column) {
            gw::SceneObject& copy = world().instantiate(*zone, &here);
            gw::Node& placed = copy.node();
            // Puts the copy on the spawner first, so the offset below is measured from it along
            // its local axes. With deltaPos x 4 and z 5, row 1, column 2 lands at (8, 0, 5).
            placed.setPositionAndRotation(here.position(), here.rotation());
            placed.setLocalPosition(placed.localPosition() +
                                    glm::vec3(deltaPos.x * static_cast<float>(column), 0.0f,
                                              deltaPos.z * static_cast<float>(row)));
            // Set last, as it replaces the rotation copied above.
            placed.setLocalEulerAngles({90.0f, 0.0f, 0.0f});
        }
    }
}
