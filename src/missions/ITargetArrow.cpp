// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "missions/ITargetArrow.h"

#include "framework/registry/Registered.h"
#include "platform/core/WorldInstance.h"

namespace Construction {

namespace {
const gw::WorldInstance<ITargetArrow> instance;
}  // namespace

ITargetArrow* ITargetArrow::Instance() {
    gw::World* world = gw::World::current();
    if (!world)
        return nullptr;
    if (ITargetArrow* arrow = instance.findIn(*world))
        return arrow;
    // The search sees switched-on objects only, and the arrow is off between tasks: the
    // registry still holds it.
    ITargetArrow* registeredArrow = registered<ITargetArrow>();
    instance.set(*world, registeredArrow);
    return registeredArrow;
}

}  // namespace Construction
