// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/physics/Joint.h"

namespace gw {

// Lets its body turn about one axis through the anchor, relative to the connected body.
class HingeJoint : public Joint {
public:
    using Base = Joint;
    static void describe(TypeBuilder<HingeJoint>& t);

    glm::vec3 axis() const override { return axis_; }
    void setAxis(const glm::vec3& axis);  // node frame, any length but zero

protected:
    JointType type() const override { return JointType::Hinge; }

private:
    glm::vec3 axis_{1.0f, 0.0f, 0.0f};
};

}  // namespace gw
