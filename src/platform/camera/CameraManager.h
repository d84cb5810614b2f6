// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/camera/CameraViewPoint.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace gw {

class FollowCamera;
class OrbitCameraView;

// On the main camera, beside its follow camera and the game's orbit camera: steps through the
// views follow, orbit, cockpit and wheel in that fixed cycle, skipping those it cannot show.
// The cockpit and wheel views are the CameraViewPoint markers found under the followed vehicle.
class CameraManager : public Component {
public:
    using Base = Component;
    static void describe(TypeBuilder<CameraManager>& t);

    enum class View { Follow, Orbit, Cockpit, Wheel };

    // Whose markers give the cockpit and wheel views; unset: the topmost object above the follow
    // camera's target (vehicles are root objects of the level).
    Ref<SceneObject> vehicle;
    float orbitDistance = 10.0f;  // m, handed to the orbit view when it is chosen

    // Changes to the next view of the cycle that can be shown; stays when none can.
    void NextView();
    // The view shown, as far as the manager can tell: a follow or orbit camera switched on by
    // someone else counts as that view.
    View currentView() const;

protected:
    void onLateFrame() override;

private:
    FollowCamera* follow() const;
    OrbitCameraView* orbit() const;
    Component* orbitComponent() const;
    SceneObject* followedVehicle() const;
    CameraViewPoint* findPoint(CameraViewPoint::View view) const;
    bool show(View view);
    void placeAtPoint();

    View view_ = View::Follow;
    Ref<CameraViewPoint> point_;  // the marker shown in the cockpit and wheel views
};

}  // namespace gw
