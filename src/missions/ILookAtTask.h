// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

namespace Construction {

// Marks the scripted look-at task: as a mission's first task no vehicle is placed for it, and a
// briefing that ends while it runs hands over to the look-at screen.
class ILookAtTask {
public:
    virtual ~ILookAtTask() = default;
};

}  // namespace Construction
