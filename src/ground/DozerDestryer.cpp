// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "ground/DozerDestryer.h"

#include "missions/CurrentTask.h"
#include "missions/IDestroyTask.h"
#include "platform/core/Node.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"

// Looks at the current task once, at start, and makes the blade's box collider solid for an
// IDestroyTask; a missing child or collider is passed over.
void DozerDestryer::onStart() {
    if (!Construction::currentTaskOfKind<Construction::IDestroyTask>())
        return;
    gw::Node* blade = node().find("Deformer");
    if (gw::BoxCollider* box = blade ? blade->object().getComponent<gw::BoxCollider>() : nullptr)
        box->setTrigger(false);
}
