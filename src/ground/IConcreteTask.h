// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

namespace Construction {

// The concrete task as a pour zone sees it: one more zone has been poured.
class IConcreteTask {
public:
    virtual ~IConcreteTask() = default;
    virtual void OnZonePoured() = 0;
};

}  // namespace Construction
