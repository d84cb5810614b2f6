// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace Construction {

// One pour zone: it counts the time the pump pours on it and, once poured, shows the concrete
// surface, stops taking the pump's ray and counts once for the concrete task.
class AsphaltZoneToPump : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<AsphaltZoneToPump>& t);

    static constexpr float kPourSeconds = 0.2f;  // s of pouring that pour a zone

    gw::Ref<gw::SceneObject> zoneModel;  // the marker shown until poured
    float timer = 0.0f;                  // s of pouring received, over all pours

    // Arrives by name every physics step in which the pump's ray hits this zone.
    void CheckCollider();
    // Poured zones take the ray no more.
    bool poured() const;
};

}  // namespace Construction
