// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/vehicle/VehicleWheel.h"

namespace gw {

// Binds every authored field of a wheel to its reflected name; VehiclePhysics holds a list of
// these wheels and reads them when it builds its vehicle.
void VehicleWheel::describe(TypeBuilder<VehicleWheel>& t) {
    t.field("node", &VehicleWheel::node);
    t.field("visual", &VehicleWheel::visual);
    t.field("radius", &VehicleWheel::radius);
    t.field("suspensionRestLength", &VehicleWheel::suspensionRestLength);
    t.field("steered", &VehicleWheel::steered);
    t.field("driven", &VehicleWheel::driven);
    t.field("handbrake", &VehicleWheel::handbrake);
}

}  // namespace gw
