// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

class GroundSmooth;

namespace Construction {

// The smoothing task as a ground patch sees it.
class ISmoothTask {
public:
    virtual ~ISmoothTask() = default;
    // Takes `ground` off the task's list; false when the list does not hold it.
    virtual bool RemoveGround(const GroundSmooth& ground) = 0;
};

}  // namespace Construction
