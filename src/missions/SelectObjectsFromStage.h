// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/Component.h"

// Marks objects an author picked out of a building stage; it has no behaviour.
class SelectObjectsFromStage : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<SelectObjectsFromStage>&) {}
};
