// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"

// The working drum of the small digging machine: its button starts and stops it turning about
// its local X. Its collider is solid only while the drum stands.
class KDMScoopControl : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<KDMScoopControl>& t);

    gw::Ref<gw::SceneObject> Scoop;  // the drum
    bool isScoopActive = false;
    bool underGround = false;  // written by the drum's trigger
    float speed = 0.5f;        // degrees/s
    gw::Ref<gw::Collider> ScoopeCollider;
    glm::vec3 tempV{0.0f};  // the drum's commanded local Euler angles, degrees

    void ActivateScope();

protected:
    void onStart() override;
    void onFrame() override;
};
