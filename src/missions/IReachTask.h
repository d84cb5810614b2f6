// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

namespace gw {
class Node;
}

namespace Construction {

// What the mission runner needs of the reach task: as a mission's first task it decides where
// the vehicle starts, and ending a mission on it switches the target arrow off.
class IReachTask {
public:
    virtual ~IReachTask() = default;
    // The node of the route's start key point; nullptr when the task has none.
    virtual gw::Node* startPoint() const = 0;
};

}  // namespace Construction
