// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

// The trigger volume on a reach task's finish marker: the vehicle entering it completes the
// current reach task.
class FinishZone : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<FinishZone>& t);

    std::string tag = "Player";  // tag of the vehicle's collider

    // The reaction to a collider on `visitor` entering the volume.
    void Entered(const gw::SceneObject& visitor);
    void onTriggerEnter(gw::Collider& other) override;

protected:
    void onCreate() override;
};
