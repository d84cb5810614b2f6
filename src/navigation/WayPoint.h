// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/SphereCollider.h"

// A point of the route graph that the driver passes: a check point of a route.
class WayPoint : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<WayPoint>& t);

    // Index of this point in the most recently built route, 0 for its first point; before the
    // first route of a level it holds the authored value.
    std::int32_t id = 0;
    // Cached straight-line distance (m) to the goal of a search; 0 until measured.
    float weight = 0.0f;
    // The point's trigger sphere, found on its own object when the point is created.
    gw::Ref<gw::SphereCollider> collider;

    // The reaction to a collider on `visitor` entering the point's sphere: the player's
    // vehicle passing it during a reach task moves the arrow on and hides the point.
    void Entered(const gw::SceneObject& visitor);
    void onTriggerEnter(gw::Collider& other) override;

protected:
    void onCreate() override;
};

using WayPointList = std::vector<gw::Ref<WayPoint>>;
