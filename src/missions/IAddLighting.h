// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

namespace Construction {

// A component on a mission object that lays highlight copies over the mission's targets when
// the mission starts.
class IAddLighting {
public:
    virtual ~IAddLighting() = default;
    virtual void AddLight() = 0;
};

}  // namespace Construction
