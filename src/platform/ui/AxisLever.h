// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "platform/core/Component.h"

namespace gw {

// Works the on-screen lever (the scrollbar on its object) from a named input axis, so keys and
// gamepad reach a lever the way a finger does: while the axis is pushed past half way the lever
// stands at its end (1 for positive, 0 for negative); when the axis lets go the lever springs back
// to its middle, 0.5. A finger holding the lever wins over the axis.
class AxisLever : public Component {
public:
    using Base = Component;
    static void describe(TypeBuilder<AxisLever>& t);

    std::string axis;  // e.g. "Lever1"; empty: the lever answers fingers only

protected:
    void onFrame() override;
    void onDisable() override;

private:
    bool pushing_ = false;  // the axis holds the lever at an end
};

}  // namespace gw
