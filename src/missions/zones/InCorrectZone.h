// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "platform/core/Component.h"

// On a machine part's volume (the pile driver's drill): tells the machine, by the named call
// "CorrectZoneHandler" on the vehicle it belongs to, when the part enters a zone tagged
// `TagObjectNeededInZone` (`messageInZone`) and when it has left the last such zone
// (`messageOutZone`).
class InCorrectZone : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<InCorrectZone>& t) {
        t.field("TagObjectNeededInZone", &InCorrectZone::TagObjectNeededInZone);
        t.field("messageInZone", &InCorrectZone::messageInZone);
        t.field("messageOutZone", &InCorrectZone::messageOutZone);
    }

    std::string TagObjectNeededInZone = "CorrectZone";
    std::string messageInZone;
    std::string messageOutZone = "None";

    void onTriggerEnter(gw::Collider& other) override;
    void onTriggerExit(gw::Collider& other) override;

protected:
    void onDisable() override;

private:
    void tellMachine(const std::string& message);
    int zonesInside_ = 0;  // overlapping zones may touch the part at once
};
