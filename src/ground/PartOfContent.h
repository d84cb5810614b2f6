// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/Component.h"

namespace Construction {

// Marks one visible part of a content; the content switches its object on and off.
class PartOfContent : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<PartOfContent>&) {}
};

}  // namespace Construction
