// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "missions/zones/ZoneComponents.h"

#include "missions/zones/EnterMoveZone.h"
#include "missions/zones/FillZoneTrigger.h"
#include "missions/zones/InCorrectZone.h"
#include "missions/zones/LoseTrigger.h"
#include "missions/zones/UnloadingZone.h"
#include "platform/core/Reflection.h"

void registerZoneComponents() {
    using namespace Construction;
    auto& r = gw::ComponentRegistry::global();
    r.add<UnloadingZone>("UnloadingZone");
    r.add<EnterMoveZone>("EnterMoveZone");
    r.add<FillZoneTrigger>("FillZoneTrigger");
    r.add<InCorrectZone>("InCorrectZone");
    r.add<LoseTrigger>("LoseTrigger");
}
