// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "missions/ITargetArrow.h"

#include "platform/core/World.h"

namespace Construction {

ITargetArrow* ITargetArrow::Instance() {
    static gw::Ref<gw::Component> cached;
    if (auto* arrow = dynamic_cast<ITargetArrow*>(cached.get()))
        return arrow;
    gw::World* world = gw::World::current();
    ITargetArrow* found = world ? world->findFirst<ITargetArrow>() : nullptr;
    cached = dynamic_cast<gw::Component*>(found);
    return found;
}

}  // namespace Construction
