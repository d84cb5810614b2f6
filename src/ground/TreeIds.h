// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/Component.h"

// On the collider that stands at a painted tree: which tree of the terrain's list it is.
class TreeIds : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<TreeIds>& t) { t.field("Id", &TreeIds::Id); }

    int Id = 0;  // index into the terrain's painted trees
};
