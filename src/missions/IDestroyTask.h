// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

namespace Construction {

// Marks the destroy task: while it runs, a dozer's blade pushes targets instead of passing
// through them.
class IDestroyTask {
public:
    virtual ~IDestroyTask() = default;
};

}  // namespace Construction
