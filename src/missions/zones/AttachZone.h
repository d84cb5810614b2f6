// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "platform/core/Component.h"

namespace Construction {

// Where the hook takes a place task's load: the hook arriving hangs the load on it and arms
// the place zone.
class AttachZone : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<AttachZone>& t) {
        t.field("HookTag", &AttachZone::HookTag);
    }

    std::string HookTag;  // tag of the hook's collider

    void onTriggerEnter(gw::Collider& other) override;
};

}  // namespace Construction
