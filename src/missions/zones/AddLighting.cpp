// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "missions/zones/AddLighting.h"

#include "missions/zones/Destroyble.h"
#include "platform/core/Node.h"
#include "platform/core/World.h"
#include "platform/scene/MeshFilter.h"

// AddLight walks the holders in Objects, marks each Destroyble found under them as a quest target
// and hangs a copy of the Lighting template on it. Marking and highlighting are separate, so the
// template may be unset.
void AddLighting::describe(gw::TypeBuilder<AddLighting>& t) {
    t.field("Lighting", &AddLighting::Lighting);
    t.field("Objects", &AddLighting::Objects);
    t.operation("AddLight", &AddLighting::AddLight);
}

void AddLighting::AddLight() {
    const gw::SceneObject* highlight = Lighting.get();
    for (const gw::Ref<gw::SceneObject>& holder : Objects) {
        if (!holder)
            continue;
        for (Construction::Destroyble* target :
             holder->getComponentsInChildren<Construction::Destroyble>()) {
            // Marked before the template check, so that targets count for the mission even without
            // a highlight.
            target->isQuestTarget = true;
            if (!highlight)
                continue;
            gw::SceneObject& copy = world().instantiate(*highlight, &target->node());
            gw::Node& at = copy.node();
            // Clears whatever offset, turn or scale the template had, so the copy lies exactly on
            // its parent target; the quaternion takes w first, making this one the identity.
            at.setLocalPosition(glm::vec3(0.0f));
            at.setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
            at.setLocalScale(glm::vec3(1.0f));
            // The template is kept switched off in the scene; its copies are meant to show.
            copy.setActive(true);
            const auto* shape = target->object().getComponent<gw::MeshFilter>();
            // The copy takes the target's shape only when both have a mesh filter; otherwise it
            // keeps the template's mesh.
            if (auto* filter = copy.getComponent<gw::MeshFilter>(); filter && shape)
                filter->setSharedMesh(shape->sharedMesh());
        }
    }
}
