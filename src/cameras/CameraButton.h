// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/Component.h"

// The on-screen camera button: toggles the main camera between its follow and orbit cameras.
class CameraButton : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<CameraButton>& t);

    // Nothing in a boring machine, whose view is fixed, nor after a fixed view switched both off.
    void SwitchCameraMode();
};
