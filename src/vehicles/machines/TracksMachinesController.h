// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/scene/MeshRenderer.h"
#include "vehicles/VehicleControl.h"

// Scrolls the track textures of a tracked machine from its travel sticks, in every mode.
class TracksMachinesController : public Construction::VehicleControl {
public:
    using Base = Construction::VehicleControl;
    static void describe(gw::TypeBuilder<TracksMachinesController>& t);

    gw::Ref<gw::MeshRenderer> leftTrack;
    gw::Ref<gw::MeshRenderer> rightTrack;
    bool isNeedX = true;  // scroll the texture's U; false: its V

protected:
    void onFrame() override;
};
