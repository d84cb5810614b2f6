// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "ground/GroundComponents.h"

#include "ground/AsphaltZoneSpawner.h"
#include "ground/AsphaltZoneToPump.h"
#include "ground/Content.h"
#include "ground/ContentCreator.h"
#include "ground/Deformable.h"
#include "ground/Deformer.h"
#include "ground/DozerDestryer.h"
#include "ground/EmptyContainer.h"
#include "ground/FillContainer.h"
#include "ground/FreeContentReceiver.h"
#include "ground/FrontalLoaderScoop.h"
#include "ground/GroundDrop.h"
#include "ground/GroundSmooth.h"
#include "ground/KDMScoopTrigger.h"
#include "ground/Mover.h"
#include "ground/ObjectsPhysicsAdd.h"
#include "ground/PartOfContent.h"
#include "ground/Scoop.h"
#include "ground/ScoopControl.h"
#include "ground/ScoopController.h"
#include "ground/ScoopTrigger.h"
#include "ground/TreeIds.h"
#include "ground/UnloadingZoneContent.h"
#include "ground/VisualContentStorage.h"
#include "platform/core/Reflection.h"

// Enters the ground components in the global component registry, each under a string equal to its
// class name. Some of the types live in the Construction namespace and others, such as Deformer
// and GroundDrop, in the global one; the using directive lets both be written alike and stays
// confined to this function. A new component needs its header included above and a line here.
void registerGroundComponents() {
    using namespace Construction;
    auto& r = gw::ComponentRegistry::global();
    r.add<PartOfContent>("PartOfContent");
    r.add<Content>("Content");
    r.add<VisualContentStorage>("VisualContentStorage");
    r.add<UnloadingZoneContent>("UnloadingZoneContent");
    r.add<ContentCreator>("ContentCreator");
    r.add<FreeContentReceiver>("FreeContentReceiver");
    r.add<ScoopControl>("ScoopControl");
    // Derives from ScoopControl, which is entered just before it.
    r.add<FrontalLoaderScoop>("FrontalLoaderScoop");
    r.add<Scoop>("Scoop");
    r.add<FillContainer>("FillContainer");
    r.add<EmptyContainer>("EmptyContainer");
    // Deformable works through Deformer components found under the vehicle, so the two belong
    // together.
    r.add<Deformer>("Deformer");
    r.add<Deformable>("Deformable");
    r.add<ScoopController>("ScoopController");
    r.add<ScoopTrigger>("ScoopTrigger");
    r.add<GroundDrop>("GroundDrop");
    r.add<GroundSmooth>("GroundSmooth");
    r.add<DozerDestryer>("DozerDestryer");
    r.add<KDMScoopTrigger>("KDMScoopTrigger");
    r.add<AsphaltZoneSpawner>("AsphaltZoneSpawner");
    r.add<AsphaltZoneToPump>("AsphaltZoneToPump");
    r.add<TreeIds>("TreeIds");
    r.add<ObjectsPhysicsAdd>("ObjectsPhysicsAdd");
    r.add<Mover>("Mover");
}
