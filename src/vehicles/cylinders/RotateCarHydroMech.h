// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace Construction {

// A rod that turns with the line between two joint points, keeping the orientation towards
// that line it had when it was created.
class RotateCarHydroMech : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<RotateCarHydroMech>& t);

    gw::Ref<gw::SceneObject> jointPointSource;
    gw::Ref<gw::SceneObject> jointPointDestination;
    glm::vec3 startDirect{0.0f};  // the joint line in the rod's axes when created

protected:
    void onCreate() override;
    void onFrame() override;
};

}  // namespace Construction
