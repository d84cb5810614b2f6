// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

// A boom segment's contact volume. It recognises the pump's own body (tag "ConcretePump")
// coming and going; segments are not blocked by it.
class DetectCollision : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<DetectCollision>& t) {
        t.field("arm", &DetectCollision::arm);
    }

    gw::Ref<gw::SceneObject> arm;  // the segment this volume belongs to
};
