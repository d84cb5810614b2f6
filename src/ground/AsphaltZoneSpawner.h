// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

// Lays out a grid of pour zones under itself while the level is authored; the concrete task
// switches the spawner on to show them.
class AsphaltZoneSpawner : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<AsphaltZoneSpawner>& t);

    gw::Ref<gw::SceneObject> zone;  // template of one pour zone
    glm::vec3 deltaPos{0.0f};       // m: x between columns, z between rows; y unused
    int count = 0;                  // rows
    int countLines = 1;             // columns

    void Spawn();
};
