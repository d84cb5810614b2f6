// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "vehicles/cylinders/RotateCarHydroMech.h"

#include "platform/core/Math.h"
#include "platform/core/MathCodecs.h"
#include "vehicles/cylinders/JointLine.h"

namespace Construction {

// Turns a rod with the line between two joint points. onCreate stores the line in the rod's own
// axes; onFrame measures it again in the axes the rod has by then and turns the rod by the
// difference.
void RotateCarHydroMech::describe(gw::TypeBuilder<RotateCarHydroMech>& t) {
    t.field("jointPointSource", &RotateCarHydroMech::jointPointSource);
    t.field("jointPointDestination", &RotateCarHydroMech::jointPointDestination);
    t.field("startDirect", &RotateCarHydroMech::startDirect);
}

void RotateCarHydroMech::onCreate() {
    if (const auto line = jointLine(node(), jointPointSource.get(), jointPointDestination.get()))
        startDirect = *line;
}

void RotateCarHydroMech::onFrame() {
    const auto line = jointLine(node(), jointPointSource.get(), jointPointDestination.get());
    // Joint points on top of each other give no line to follow.
    if (!line || glm::length(*line) == 0.0f || glm::length(startDirect) == 0.0f)
        return;
    // The turn is multiplied on the right because both lines are in the rod's own axes. If the
    // line has swung 10 degrees, the rod turns 10 degrees; the line then reads as startDirect
    // again, so nothing is added until it next moves.
    node().setLocalRotation(node().localRotation() * gw::fromToRotation(startDirect, *line));
}

}  // namespace Construction
