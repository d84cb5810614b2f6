// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "missions/zones/AttachZone.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace Construction {

// The load of a place task: where the hook takes it and the point on it that hangs on the hook.
class GrabContainer : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<GrabContainer>& t);

    gw::Ref<AttachZone> attach;
    gw::Ref<gw::SceneObject> hookPosition;

    void Init();
};

}  // namespace Construction
