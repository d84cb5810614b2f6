// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

namespace Construction {

// A construction shown in stages; a mission start moves it to the stage the mission lists.
class IBuildingStages {
public:
    virtual ~IBuildingStages() = default;
    // -1 resets the construction; 0 to the last index are its stages.
    virtual void SetStage(int stage) = 0;
};

}  // namespace Construction
