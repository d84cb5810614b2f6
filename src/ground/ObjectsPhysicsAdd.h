// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "ground/TreeIds.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/TerrainRenderer.h"
#include "platform/scene/TerrainTree.h"

// On a machine's body: small loose objects it touches wake up, and painted trees it hits are
// replaced by real trees that can fall. The terrain's painted trees are put back when it goes.
class ObjectsPhysicsAdd : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<ObjectsPhysicsAdd>& t);

    static constexpr float kTreeMass = 100.0f;  // kg

    gw::Ref<gw::SceneObject> terrain;
    std::vector<gw::TerrainTree> tI;        // the painted trees as they were at start
    gw::Ref<gw::TerrainRenderer> td;        // the terrain's tree data, on the terrain
    std::vector<gw::TerrainTree> tIbackup;  // what is written back when this goes
    std::vector<glm::vec3> tIPositions;     // world (m), index-aligned with tI
    bool isCarDestroyTree = true;
    glm::vec3 rot{0.0f};          // degrees, the new tree body's turn
    gw::Ref<gw::SceneObject> go;  // the last tree body made
    gw::Ref<TreeIds> tempTreeId;  // the tree collider last hit
    gw::Color colorZeroA{0.0f, 0.0f, 0.0f, 0.0f};
    gw::TerrainTree tree;          // the painted tree being hidden
    gw::Ref<gw::Collider> otherC;  // the collider last hit
    gw::Ref<gw::Rigidbody> newRigidbody;

    void onCollisionEnter(const gw::Collision& collision) override;

protected:
    void onStart() override;
    void onDestroy() override;

private:
    void wake(gw::SceneObject& loose);
    void fell(gw::Collider& treeCollider, int id);
};
