// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "vehicles/parts/PartAlwaysLookOneDirection.h"

#include "platform/core/Log.h"
#include "platform/core/Math.h"

// Points a part at a target, after lining the target up with the part on the chosen world axes.
// UpdatePart reads both positions, moves the target, turns the part and applies the optional fixed
// angle last, because lookAt would overwrite it.
void PartAlwaysLookOneDirection::describe(gw::TypeBuilder<PartAlwaysLookOneDirection>& t) {
    t.field("part", &PartAlwaysLookOneDirection::part);
    t.field("objectToLook", &PartAlwaysLookOneDirection::objectToLook);
    t.field("copy_pos_x", &PartAlwaysLookOneDirection::copy_pos_x);
    t.field("copy_pos_y", &PartAlwaysLookOneDirection::copy_pos_y);
    t.field("copy_pos_z", &PartAlwaysLookOneDirection::copy_pos_z);
    t.field("fixedRotation", &PartAlwaysLookOneDirection::fixedRotation);
    t.field("rotation", &PartAlwaysLookOneDirection::rotation);
    t.field("axis", &PartAlwaysLookOneDirection::axis);
}

void PartAlwaysLookOneDirection::UpdatePart() {
    gw::SceneObject* turned = part.get();
    gw::SceneObject* target = objectToLook.get();
    if (!turned || !target)
        return;
    gw::Node& node = turned->node();
    const glm::vec3 own = node.position();
    const glm::vec3 aim = target->node().position();
    // With the part at (1, 2, 3), the target at (4, 5, 6) and only copy_pos_y set, the point is
    // (4, 2, 6) and the part aims level. Setting all three flags puts the point on the part
    // itself, leaving no direction to look in.
    const glm::vec3 point(copy_pos_x ? own.x : aim.x, copy_pos_y ? own.y : aim.y,
                          copy_pos_z ? own.z : aim.z);
    target->node().setPosition(point);
    node.lookAt(point);
    if (!fixedRotation)
        return;
    // Z is forced in local angles but X and Y in world angles, so a rotated parent affects them
    // differently. Other axis values leave the lookAt result as it is.
    if (axis == 2) {
        const glm::vec3 local = node.localEulerAngles();
        gw::logInfo(local);
        node.setLocalEulerAngles({local.x, local.y, rotation});
    } else if (axis == 1) {
        const glm::vec3 e = node.eulerAngles();
        node.setEulerAngles({e.x, rotation, e.z});
    } else if (axis == 0) {
        const glm::vec3 e = node.eulerAngles();
        node.setEulerAngles({rotation, e.y, e.z});
    }
}
