// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

namespace Construction {

class FillContainer;

// The fill task as the bucket sees it: the truck bed the current mission wants filled.
class IFillTask {
public:
    virtual ~IFillTask() = default;
    virtual FillContainer* Container() const = 0;
};

}  // namespace Construction
