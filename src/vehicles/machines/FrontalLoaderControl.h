// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "framework/screens/ScreenControl.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace Construction {

// The front loader: two input axes lift the arm and tip the bucket within fixed angles, at a
// fixed speed once pushed past JOYSTICK_EPSILON. Entering work mode taps the handbrake.
class FrontalLoaderControl : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<FrontalLoaderControl>& t);

    static constexpr float ARM_ANGLE_MIN = 0.0f;  // degrees
    static constexpr float ARM_ANGLE_MAX = 70.0f;
    static constexpr float ARM_SPEED = 10.0f;  // degrees/s
    static constexpr float SCOOP_ANGLE_MIN = -110.0f;
    static constexpr float SCOOP_ANGLE_MAX = 40.0f;
    static constexpr float SCOOP_SPEED = 20.0f;  // degrees/s
    static constexpr float JOYSTICK_EPSILON = 0.6f;
    static constexpr float kHandbrakeTap = 0.5f;  // s the handbrake is held

    gw::Ref<gw::SceneObject> arm;
    gw::Ref<gw::SceneObject> scoop;  // the bucket, whose node is turned
    std::string armAxisName;
    std::string scoopAxisName;
    glm::quat startArmRotate{1.0f, 0.0f, 0.0f, 0.0f};  // local rotations on the first frame
    glm::quat startScoopRotate{1.0f, 0.0f, 0.0f, 0.0f};
    float currentArmAngle = 0.0f;  // degrees from the start pose, raised positive
    float currentScoopAngle = 0.0f;

    void Handbreak(ScreenControl::DrivingMode newMode);
    void RotateMainArm(float incrementDegree);
    void RotateScoop(float incrementDegree);

protected:
    void onStart() override;
    void onFrame() override;

private:
    gw::Sequence tapHandbrake();
};

}  // namespace Construction
