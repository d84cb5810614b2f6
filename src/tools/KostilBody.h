// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/physics/Rigidbody.h"

// Steadies a rigid body: on every second physics step it cuts back a sudden jump in its velocity
// and limits its spin about the vertical axis.
class KostilBody : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<KostilBody>& t);

    glm::vec3 curentVelosVector3{0.0f};  // m/s, read on the last sampling step
    glm::vec3 oldVelosVector3{0.0f};     // m/s, left after the last correcting step
    gw::Ref<gw::Rigidbody> SelfRigidbody;
    float RangeLimitChange = 0.5f;  // m/s of velocity change above which it is cut back
    float downChange = 0.9f;        // factor on the earlier velocity when cutting back
    float angularChange = 0.1f;     // rad/s, largest spin about the vertical axis either way

protected:
    void onEnable() override;

private:
    // Alternates a sampling and a correcting step, one physics step apart.
    gw::Sequence updte();
    void correct(gw::Rigidbody& body);
};
