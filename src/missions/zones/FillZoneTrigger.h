// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "missions/MissionController.h"
#include "platform/core/Component.h"
#include "vehicles/PlayerController.h"

namespace Construction {

// The zone above a truck bed: tells the excavator's bucket controller that the bucket allowed
// to fill the bed of the fill task is over it.
class FillZoneTrigger : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<FillZoneTrigger>&) {}

    gw::Ref<MissionController> missionController;
    gw::Ref<PlayerController> playerController;

    void onTriggerEnter(gw::Collider& other) override;
    void onTriggerExit(gw::Collider& other) override;

protected:
    void onCreate() override;

private:
    void setOverTruck(const gw::Collider& other, bool over);
};

}  // namespace Construction
