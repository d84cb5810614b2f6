// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <span>

#include <glm/glm.hpp>

#include "missions/IPartStartPos.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

// On a mission object: when the mission starts, one coordinate of a part's local position is
// set, as a rule a moving part of the mission's vehicle.
class SetPartStartPos : public gw::Component, public Construction::IPartStartPos {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<SetPartStartPos>& t);

    enum class Axies { xAxies = 0, yAxies = 1, zAxies = 2 };

    gw::Ref<gw::SceneObject> part;
    glm::vec3 pos{0.0f};  // local, m; only the coordinate `axiesToChange` names is authored
    bool needChange = false;
    Axies axiesToChange = Axies::xAxies;

    void Init() override;
};

std::span<const gw::EnumEntry> enumEntries(SetPartStartPos::Axies);
