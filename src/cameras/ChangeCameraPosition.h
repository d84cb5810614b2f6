// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

// On a fixed-view object: when it is switched on, every camera behaviour of the main camera
// stops, so the scene's own placement or animation of the view takes over.
class ChangeCameraPosition : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<ChangeCameraPosition>& t);

    std::vector<gw::Ref<gw::SceneObject>> OtherUI;  // hidden with the fixed view

    // Bound to buttons in the scenes; the fixed view places itself.
    void SetCameraPosition() {}

protected:
    void onEnable() override;
};
