// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "ground/ScoopControl.h"

namespace Construction {

// The front loader's bucket: rolled back it takes a part, tipped forward it gives its load.
class FrontalLoaderScoop : public ScoopControl {
public:
    using Base = ScoopControl;
    static void describe(gw::TypeBuilder<FrontalLoaderScoop>&) {}

    static constexpr float ANGLE_FOR_RECEIVE = 35.0f;  // degrees of roll-back, exclusive
    static constexpr float ANGLE_FOR_GIVE = -30.0f;    // degrees of tip, exclusive

    // Degrees: 0 level, positive rolled back, negative tipped forward.
    float tilt() const;
    bool CheckForReceiveContent() override;
    bool CheckForGiveContent() override;
};

}  // namespace Construction
