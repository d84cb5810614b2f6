// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "vehicles/parts/VehicleController.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"

// Holds a machine's authored part lists and advances them together. Start-up gives the moving
// parts a first update and initialises the pistons; after that Input, run from onFrame, updates
// the lists one after another. Blades are also switched by name from outside, through a lookup
// shared by the start and stop calls.
void VehicleController::describe(gw::TypeBuilder<VehicleController>& t) {
    t.field("parts", &VehicleController::parts);
    t.field("pistons", &VehicleController::pistons);
    t.field("oneDirectionParts", &VehicleController::oneDirectionParts);
    t.field("blades", &VehicleController::blades);
    t.field("movingParts", &VehicleController::movingParts);
    t.operation("findAndStartBlade", &VehicleController::findAndStartBlade);
    t.operation("findAndStopBlade", &VehicleController::findAndStopBlade);
}

void VehicleController::onStart() {
    // An empty list is only logged; the loops below still run, so a machine with pistons alone
    // gets them initialised.
    if (parts.empty())
        gw::logError("You fogot set up Moving parts!!");
    for (MovingPart& part : parts)
        part.UpdatePart(world());
    for (Piston& piston : pistons)
        piston.Init();
}

void VehicleController::Input() {
    for (MovingPart& part : parts)
        part.UpdatePart(world());
    for (Piston& piston : pistons)
        piston.UpdatePiston();
    for (PartAlwaysLookOneDirection& part : oneDirectionParts)
        part.UpdatePart();
    for (RotatingPart& blade : blades)
        blade.UpdateBlade();
    for (MovingPartInSpace& part : movingParts)
        part.UpdatePart(world());
}

// The first match wins when names repeat. The pointer aims into the vector, so it must not be kept
// across a change to blades. An unknown name gives null, which turns start and stop into no-ops.
RotatingPart* VehicleController::findBlade(const std::string& bladeName) {
    for (RotatingPart& blade : blades) {
        if (blade.bladeName == bladeName)
            return &blade;
    }
    return nullptr;
}

void VehicleController::findAndStartBlade(std::string bladeName) {
    if (RotatingPart* blade = findBlade(bladeName))
        blade->TurnOnBlade();
}

void VehicleController::findAndStopBlade(std::string bladeName) {
    if (RotatingPart* blade = findBlade(bladeName))
        blade->TurnOffBlade();
}

// Unlike findBlade, a match without a parent does not end the search, so a later blade of the same
// name can supply one.
gw::SceneObject* VehicleController::findBladeParent(const std::string& bladeName) const {
    for (const RotatingPart& blade : blades) {
        if (blade.bladeName == bladeName && blade.bladeParent)
            return blade.bladeParent.get();
    }
    return nullptr;
}
