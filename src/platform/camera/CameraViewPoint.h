// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/Component.h"

namespace gw {

// A place inside a vehicle from which the camera manager shows one of its fixed views; the
// camera takes the point's world pose.
class CameraViewPoint : public Component {
public:
    using Base = Component;
    static void describe(TypeBuilder<CameraViewPoint>&) {}

    enum class View { Cockpit, Wheel };
    virtual View view() const = 0;
};

}  // namespace gw
