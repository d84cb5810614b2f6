// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "platform/core/AssetRef.h"
#include "platform/core/Component.h"
#include "platform/scene/MeshData.h"

// The author's list of meshes for preparing imported scenery as destructible; the operations
// (`groundworks author ChangeMesh|AddMeshToCollider`) read it from the scene file. The game
// never runs them.
class AddScripts : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<AddScripts>& t) {
        t.field("newMeshes", &AddScripts::newMeshes);
    }

    std::vector<gw::AssetRef<gw::MeshData>> newMeshes;  // meshes to hand out, matched by name
};
