// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/Component.h"

// Marks an excavator bucket: a truck bed's fill zone knows the bucket allowed to fill it by this.
class Scoop : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<Scoop>&) {}
};
