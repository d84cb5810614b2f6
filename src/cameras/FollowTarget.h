// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

// Removes its own object once it is more than 30 m from its target.
class FollowTarget : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<FollowTarget>& t);

    gw::Ref<gw::SceneObject> target;

    // For code that adds the component by name, without this header.
    void SetTarget(gw::SceneObject* followed) { target = followed; }

protected:
    void onStart() override;
    void onFrame() override;
};
