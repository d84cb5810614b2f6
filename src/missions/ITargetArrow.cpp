// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "missions/ITargetArrow.h"

#include "platform/core/WorldInstance.h"

namespace Construction {

namespace {
const gw::WorldInstance<ITargetArrow> instance;
}  // namespace

ITargetArrow* ITargetArrow::Instance() {
    return instance.find();
}

}  // namespace Construction
