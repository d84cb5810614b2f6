// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "platform/core/Component.h"

namespace Construction {

// The zone of a move-inside task: counts each of the task's objects that is pushed into it.
class EnterMoveZone : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<EnterMoveZone>& t);

    std::string tagBiba;  // tag of the objects to push in

    void onTriggerEnter(gw::Collider& other) override;
};

}  // namespace Construction
