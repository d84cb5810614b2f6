// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace Construction {

// A rod that slides along the line between two joint points by as much as their distance has
// changed since it was created, so it stays attached to both.
class MoveCarHydroMech : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<MoveCarHydroMech>& t);

    gw::Ref<gw::SceneObject> jointPointSource;
    gw::Ref<gw::SceneObject> jointPointDestination;
    glm::vec3 startPosition{0.0f};  // local position when created
    float startDistance = 0.0f;     // m, joint distance when created

protected:
    void onCreate() override;
    void onFrame() override;
};

}  // namespace Construction
