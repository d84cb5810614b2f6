// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "ground/ObjectsPhysicsAdd.h"

#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/MathCodecs.h"
#include "platform/core/World.h"
#include "platform/physics/Collision.h"

// Reacts to the collisions of the object it sits on. At start it copies the terrain's painted
// trees and works out their world positions. A hit on a loose object gives that object a moving
// body, while a hit on a tree's collider hides the painted tree and puts an instantiated prototype
// in its place. The terrain's list is edited in place, so the copy is written back on destruction.
void ObjectsPhysicsAdd::describe(gw::TypeBuilder<ObjectsPhysicsAdd>& t) {
    t.field("terrain", &ObjectsPhysicsAdd::terrain);
    t.field("isCarDestroyTree", &ObjectsPhysicsAdd::isCarDestroyTree);
    t.field("rot", &ObjectsPhysicsAdd::rot);
    t.field("go", &ObjectsPhysicsAdd::go);
    t.field("colorZeroA", &ObjectsPhysicsAdd::colorZeroA);
}

void ObjectsPhysicsAdd::onStart() {
    td = terrain ? terrain->getComponent<gw::TerrainRenderer>() : nullptr;
    if (!td)
        return;
    tI = td->trees;
    const glm::vec3 size = td->size();
    const glm::vec3 origin = terrain->node().position();
    tIPositions.clear();
    // Painted positions are fractions of the terrain's size: 0.5 along a 200 m side with the
    // origin at 10 m gives 110 m.
    for (const gw::TerrainTree& painted : tI)
        tIPositions.push_back(painted.position * size + origin);
    tIbackup = tI;
}

void ObjectsPhysicsAdd::onDestroy() {
    if (td)
        td->trees = tIbackup;
}

void ObjectsPhysicsAdd::onCollisionEnter(const gw::Collision& collision) {
    gw::Collider* other = collision.collider;
    if (!other)
        return;
    otherC = other;
    gw::SceneObject& hit = other->object();
    if (hit.layer() == gw::Layers::nameToLayer("SmallObjects")) {
        wake(hit);
        return;
    }
    if (!isCarDestroyTree || !hit.compareTag("Terrain"))
        return;
    tempTreeId = hit.getComponent<TreeIds>();
    // A collider already switched off belongs to a tree that was handled before, so it is not
    // felled twice.
    if (tempTreeId && other->enabled())
        fell(*other, tempTreeId->Id);
}

void ObjectsPhysicsAdd::wake(gw::SceneObject& loose) {
    if (gw::Rigidbody* body = loose.getComponent<gw::Rigidbody>()) {
        body->setKinematic(false);
    } else {
        loose.addComponent<gw::Rigidbody>();
    }
    gw::logInfo("1");
}

void ObjectsPhysicsAdd::fell(gw::Collider& treeCollider, int id) {
    treeCollider.setEnabled(false);
    // The id comes from a component on the collider, so it is checked against both lists before it
    // is used as an index.
    if (!td || id < 0 || static_cast<std::size_t>(id) >= td->trees.size() ||
        static_cast<std::size_t>(id) >= tIPositions.size())
        return;
    const int prototype = td->trees[static_cast<std::size_t>(id)].prototype;
    gw::SceneObject* original =
        prototype >= 0 && static_cast<std::size_t>(prototype) < td->treePrototypes.size()
            ? td->treePrototypes[static_cast<std::size_t>(prototype)].get()
            : nullptr;
    if (!original)
        return;
    gw::SceneObject& copy = world().instantiate(*original, &terrain->node());
    // The copy stays inactive until its pose, size, body and collider are set, and is switched on
    // as the last step.
    copy.setActive(false);
    go = &copy;
    tree = td->trees[static_cast<std::size_t>(id)];
    copy.node().setPosition(tIPositions[static_cast<std::size_t>(id)]);
    rot = {0.0f, tree.rotation, 0.0f};
    copy.node().rotate(rot);
    // The body keeps the painted tree's size, so nothing jumps when it takes the tree's place.
    copy.node().setLocalScale(copy.node().localScale() *
                              glm::vec3(tree.widthScale, tree.heightScale, tree.widthScale));
    auto& body = copy.addComponent<gw::Rigidbody>();
    newRigidbody = &body;
    // The painted tree is hidden by zero scale and not erased, since erasing would shift the
    // indices that the other trees' ids and tIPositions rely on. Its scale has to be read for the
    // copy before this point.
    tree.widthScale = 0.0f;
    tree.heightScale = 0.0f;
    tree.color = colorZeroA;
    td->trees[static_cast<std::size_t>(id)] = tree;
    // Only the turn about Y is locked: the trunk can tip over but does not spin about its upright
    // axis.
    body.setFreezeRotation({false, true, false});
    body.setMass(kTreeMass);
    if (gw::Collider* collider = copy.getComponent<gw::Collider>())
        collider->setEnabled(true);
    copy.setActive(true);
}
