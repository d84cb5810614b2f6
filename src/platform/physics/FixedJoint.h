// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/physics/Joint.h"

namespace gw {

// Holds its body to the connected one (or the world) as they stood when the joint formed.
class FixedJoint : public Joint {
public:
    using Base = Joint;
    static void describe(TypeBuilder<FixedJoint>&) {}

protected:
    JointType type() const override { return JointType::Fixed; }
};

}  // namespace gw
