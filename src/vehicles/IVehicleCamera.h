// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

namespace gw {
class SceneObject;
}

namespace Construction {

// A camera component on the main camera's rig that follows the vehicle the player is given;
// the cameras live above the vehicles, so placing a vehicle reaches them through this.
class IVehicleCamera {
public:
    virtual ~IVehicleCamera() = default;

    virtual void followVehicle(gw::SceneObject& target) = 0;
};

}  // namespace Construction
