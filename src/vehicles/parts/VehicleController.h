// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "vehicles/cylinders/Piston.h"
#include "vehicles/parts/MovingPart.h"
#include "vehicles/parts/MovingPartInSpace.h"
#include "vehicles/parts/PartAlwaysLookOneDirection.h"
#include "vehicles/parts/RotatingPart.h"

// The generic part driver of a machine: every frame it turns, slides, aims and spins the
// authored parts from their named input axes, whatever the machine's mode.
class VehicleController : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<VehicleController>& t);

    std::vector<MovingPart> parts;
    std::vector<Piston> pistons;
    std::vector<PartAlwaysLookOneDirection> oneDirectionParts;
    std::vector<RotatingPart> blades;
    std::vector<MovingPartInSpace> movingParts;

    // For the whole run, shared by every machine and never emptied, so they outlive a level:
    // facts set by touch detectors, and for each named rotating part whether it last snapped to
    // its maximum (true) or its minimum (false).
    static inline std::map<std::string, bool> conditions;
    static inline std::map<std::string, bool> movingPartStates;

    void Input();
    void findAndStartBlade(std::string bladeName);
    void findAndStopBlade(std::string bladeName);
    gw::SceneObject* findBladeParent(const std::string& bladeName) const;

protected:
    void onStart() override;
    void onFrame() override { Input(); }

private:
    RotatingPart* findBlade(const std::string& bladeName);
};
