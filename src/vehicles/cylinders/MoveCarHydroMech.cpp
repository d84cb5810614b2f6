// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "vehicles/cylinders/MoveCarHydroMech.h"

#include "platform/core/MathCodecs.h"
#include "vehicles/cylinders/JointLine.h"

namespace Construction {

// Slides a rod by the change in distance between two joint points. onCreate records the distance
// and the rod's local position at rest; onFrame sets the position anew from those two values
// instead of adding to the last one, so rounding errors do not pile up.
void MoveCarHydroMech::describe(gw::TypeBuilder<MoveCarHydroMech>& t) {
    t.field("jointPointSource", &MoveCarHydroMech::jointPointSource);
    t.field("jointPointDestination", &MoveCarHydroMech::jointPointDestination);
    t.field("startPosition", &MoveCarHydroMech::startPosition);
    t.field("startDistance", &MoveCarHydroMech::startDistance);
}

void MoveCarHydroMech::onCreate() {
    if (const auto line = jointLine(node(), jointPointSource.get(), jointPointDestination.get()))
        startDistance = glm::length(*line);
    startPosition = node().localPosition();
}

void MoveCarHydroMech::onFrame() {
    const auto line = jointLine(node(), jointPointSource.get(), jointPointDestination.get());
    if (!line)
        return;
    const float length = glm::length(*line);
    // Joint points in the same place give length 0; the zero direction avoids a division by zero
    // and leaves the rod at startPosition.
    const glm::vec3 direction = length > 0.0f ? *line / length : glm::vec3(0.0f);
    // With a rest distance of 2 m, a distance of 2.5 m moves the rod 0.5 m along the line, and 1.8
    // m moves it 0.2 m the other way.
    node().setLocalPosition(startPosition + direction * (length - startDistance));
}

}  // namespace Construction
