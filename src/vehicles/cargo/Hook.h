// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace Construction {

// Marks a crane hook for the place task: a carried load hangs from `hookAnchor`.
class Hook : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<Hook>& t) { t.field("hookAnchor", &Hook::hookAnchor); }

    gw::Ref<gw::SceneObject> hookAnchor;
};

}  // namespace Construction
