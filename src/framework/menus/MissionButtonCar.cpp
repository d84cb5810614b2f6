// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "framework/menus/MissionButtonCar.h"

namespace Construction {

void MissionButtonCar::describe(gw::TypeBuilder<MissionButtonCar>& t) {
    t.field("carImage", &MissionButtonCar::carImage);
}

}  // namespace Construction
