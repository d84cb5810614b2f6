// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "missions/IAddLighting.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

// On a mission object: when the mission starts, its targets become quest targets and each gets
// a copy of the highlight laid over its own mesh.
class AddLighting : public gw::Component, public Construction::IAddLighting {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<AddLighting>& t);

    gw::Ref<gw::SceneObject> Lighting;              // the highlight template, with a mesh filter
    std::vector<gw::Ref<gw::SceneObject>> Objects;  // objects holding the mission's targets

    void AddLight() override;
};
