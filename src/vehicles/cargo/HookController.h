// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/Material.h"

// The crane's hook: touching a cargo hangs a copy of its template on the hook, posed by the
// template's cargo kind. It holds one cargo and never lets go of it.
class HookController : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<HookController>& t);

    static constexpr int kCargoLayer = 25;
    static constexpr float kHangBelow = 0.9f;  // m below the hook where a copy appears

    gw::Ref<gw::SceneObject> objectAttached;  // the cargo on the hook, if any
    gw::Ref<gw::SceneObject> hook;            // carries the rigid body the cargo is fixed to
    gw::Material materialWhenGrabb;           // for the kinds that change their look

    void Grabb(gw::SceneObject* objectToGrabb);

private:
    void pose(gw::SceneObject& copy, const gw::SceneObject& cargoTemplate);
    void fixToHook(gw::SceneObject& copy);
};
