// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

namespace Construction {

// Hears each tunnel part the cutter bores. Implemented by components.
class ITunnelListener {
public:
    virtual ~ITunnelListener() = default;
    virtual void OnPartDrilled() = 0;
};

}  // namespace Construction
