// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "missions/ContentType.h"

namespace Construction {

// What a bucket or a bed shows it holds; a task can preload it and empty it again.
class IContentStorage {
public:
    virtual ~IContentStorage() = default;
    // Shows `count` parts of `type`.
    virtual void Init(ContentType type, int count) = 0;
    virtual void Clear() = 0;
};

}  // namespace Construction
