// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/physics/HingeJoint.h"

#include "platform/core/MathCodecs.h"

namespace gw {

void HingeJoint::describe(TypeBuilder<HingeJoint>& t) {
    t.field("axis", &HingeJoint::axis_);
}

void HingeJoint::setAxis(const glm::vec3& axis) {
    axis_ = axis;
    reform();
}

}  // namespace gw
