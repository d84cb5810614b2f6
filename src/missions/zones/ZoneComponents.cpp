// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "missions/zones/ZoneComponents.h"

#include "missions/zones/AddLighting.h"
#include "missions/zones/AttachZone.h"
#include "missions/zones/CargoCrash.h"
#include "missions/zones/Destroyble.h"
#include "missions/zones/DirtTunnel.h"
#include "missions/zones/Drill.h"
#include "missions/zones/DrillZoneEnter.h"
#include "missions/zones/EnterMoveZone.h"
#include "missions/zones/FillHoleZone.h"
#include "missions/zones/FillZoneTrigger.h"
#include "missions/zones/GrabContainer.h"
#include "missions/zones/Hole.h"
#include "missions/zones/InCorrectZone.h"
#include "missions/zones/LoseCargo.h"
#include "missions/zones/LoseTrigger.h"
#include "missions/zones/PartOfTunnel.h"
#include "missions/zones/PlaceZone.h"
#include "missions/zones/TimedWorkZone.h"
#include "missions/zones/UnloadingZone.h"
#include "missions/zones/WeldingZone.h"
#include "missions/zones/gDestroyObj.h"
#include "platform/core/Reflection.h"

// Enters the zone classes in the global component registry, each under a string equal to its class
// name. The fields and operations a class offers by name come from its own describe(), so a new
// zone needs both that function and a line here. Some of the classes live in the Construction
// namespace and others, such as LoseCargo, outside it.
void registerZoneComponents() {
    using namespace Construction;
    auto& r = gw::ComponentRegistry::global();
    r.add<UnloadingZone>("UnloadingZone");
    r.add<EnterMoveZone>("EnterMoveZone");
    r.add<FillZoneTrigger>("FillZoneTrigger");
    r.add<InCorrectZone>("InCorrectZone");
    r.add<LoseTrigger>("LoseTrigger");
    r.add<Destroyble>("Destroyble");
    r.add<gDestroyObj>("gDestroyObj");
    r.add<AddLighting>("AddLighting");
    r.add<AttachZone>("AttachZone");
    r.add<PlaceZone>("PlaceZone");
    r.add<GrabContainer>("GrabContainer");
    r.add<Hole>("Hole");
    r.add<DrillZoneEnter>("DrillZoneEnter");
    // This class is abstract, so it serves as a base and not as a zone of its own. WeldingZone
    // names it as its Base and does not describe isDone and effects again.
    r.add<TimedWorkZone>("TimedWorkZone");
    r.add<FillHoleZone>("FillHoleZone");
    r.add<WeldingZone>("WeldingZone");
    r.add<Drill>("Drill");
    r.add<PartOfTunnel>("PartOfTunnel");
    r.add<DirtTunnel>("DirtTunnel");
    r.add<LoseCargo>("LoseCargo");
    r.add<CargoCrash>("CargoCrash");
}
