// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

// Keeps its object turned towards a target every frame.
class TargetLook : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<TargetLook>& t);

    gw::Ref<gw::SceneObject> target;

protected:
    void onStart() override;
    void onFrame() override;
};
