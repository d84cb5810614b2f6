// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

namespace gw {

class SceneObject;

// Implemented by a game's orbit camera component on the main camera, so that the camera manager
// can hand it the followed node without the engine knowing the game's class.
class OrbitCameraView {
public:
    virtual ~OrbitCameraView() = default;
    // distance: metres from the orbit centre.
    virtual void setOrbit(SceneObject& target, float distance) = 0;
};

}  // namespace gw
