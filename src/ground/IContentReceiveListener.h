// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "missions/ContentType.h"

namespace Construction {

// Hears what a receiving zone receives. Implemented by components.
class IContentReceiveListener {
public:
    virtual ~IContentReceiveListener() = default;
    virtual void OnContentReceive(ContentType type) = 0;
};

}  // namespace Construction
