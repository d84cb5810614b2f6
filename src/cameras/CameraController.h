// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/Component.h"

// The on-screen view button: asks the camera manager for its next view.
class CameraController : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<CameraController>& t);

    void ChangeView();
};
