// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

namespace Construction {

// A component on a mission object that moves one part of the mission's vehicle to its start
// position when the mission starts.
class IPartStartPos {
public:
    virtual ~IPartStartPos() = default;
    virtual void Init() = 0;
};

}  // namespace Construction
