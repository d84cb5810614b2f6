// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "ground/GroundComponents.h"

#include "ground/Content.h"
#include "ground/ContentCreator.h"
#include "ground/EmptyContainer.h"
#include "ground/FillContainer.h"
#include "ground/FreeContentReceiver.h"
#include "ground/FrontalLoaderScoop.h"
#include "ground/PartOfContent.h"
#include "ground/Scoop.h"
#include "ground/ScoopControl.h"
#include "ground/UnloadingZoneContent.h"
#include "ground/VisualContentStorage.h"
#include "platform/core/Reflection.h"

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
    r.add<FrontalLoaderScoop>("FrontalLoaderScoop");
    r.add<Scoop>("Scoop");
    r.add<FillContainer>("FillContainer");
    r.add<EmptyContainer>("EmptyContainer");
}
