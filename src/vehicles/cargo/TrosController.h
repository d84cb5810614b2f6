// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/LineRenderer.h"

// Draws the crane rope as one straight line from its top end to the hook.
class TrosController : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<TrosController>& t);

    gw::Ref<gw::SceneObject> hook;
    gw::Ref<gw::SceneObject> tross;  // the rope's top end
    gw::Ref<gw::LineRenderer> trossRenderer;

protected:
    void onFrame() override;
};
