// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

// A truck bed that is unloaded piece by piece, last piece first.
class EmptyContainer : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<EmptyContainer>& t);

    std::vector<gw::Ref<gw::SceneObject>> content;  // the load pieces

    // Switches off the shown piece with the highest index; none shown, nothing happens.
    void Empty();
};
