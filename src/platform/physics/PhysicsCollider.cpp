// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/physics/PhysicsCollider.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "platform/core/Layers.h"
#include "platform/physics/BulletConversions.h"
#include "platform/physics/BulletObjectTag.h"
#include "platform/physics/BulletShape.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"

namespace gw {

// Keeps one collider's state and its place in the Bullet world in agreement. Changes of shape,
// owner, enabled or trigger state end in refreshPlacement(), which takes the collider's own Bullet
// object out, has the body rebuild its compound where this collider is or should be a part, and
// adds the object back when ownsObject() holds. Static solids and triggers have an object of their
// own, while a solid on a body lives in the body's compound. Pose changes and mesh refits normally
// update Bullet in place instead. After orphan() world_ is null, and ownsObject() then keeps the
// collider out of Bullet.
PhysicsCollider::PhysicsCollider(PhysicsWorld& world, const ColliderSettings& settings)
    : world_(&world),
      id_(world.registerCollider(*this)),
      position_(settings.position),
      rotation_(glm::normalize(settings.rotation)),
      trigger_(settings.trigger),
      enabled_(settings.enabled),
      layer_(std::clamp(settings.layer, 0, Layers::count - 1)),
      userKey_(settings.userKey),
      friction_(std::max(0.0f, settings.friction)),
      restitution_(std::clamp(settings.restitution, 0.0f, 1.0f)) {
    // Bad shape data is not an error here: shape_ stays null, and the collider is still registered
    // and attached, but is not placed in Bullet until setShape() succeeds.
    if (describeShapeProblem(settings.shape).empty()) {
        shape_ = BulletShape::build(settings.shape);
        if (const auto* mesh = std::get_if<MeshShape>(&settings.shape)) {
            meshSettings_ = *mesh;
            fromMesh_ = true;
        }
    }
    body_ = settings.body;
    if (body_)
        body_->attach(*this);
    refreshPlacement();
}

PhysicsCollider::~PhysicsCollider() {
    removeObject();
    if (world_) {
        world_->forgetContacts(id_);
        world_->unregisterCollider(*this);
    }
    if (body_) {
        // Asked before detach(), because afterwards the body could no longer tell whether its
        // compound used this shape, which dies with the collider.
        const bool wasPart = body_->isPart(*this);
        body_->detach(*this);
        if (wasPart)
            body_->rebuildShape();
    }
}

// Validation comes before any change, so a false return leaves the old shape and settings
// untouched. After that a mesh is set aside, refitted or rebuilt, in that order of preference.
bool PhysicsCollider::setShape(const ColliderShape& shape, std::string* problem) {
    std::string why = describeShapeProblem(shape);
    if (!why.empty()) {
        if (problem)
            *problem = std::move(why);
        return false;
    }
    const auto* mesh = std::get_if<MeshShape>(&shape);
    // A tree can be reused only if the new mesh would be turned into a shape the same way, so any
    // difference in convexity or scale goes on to a full build.
    if (mesh && fromMesh_ && mesh->convex == meshSettings_.convex &&
        mesh->scale == meshSettings_.scale) {
        if (!mesh->mesh) {
            // Meshes are often taken away only to come back with their vertices moved: keep
            // the built tree aside so that it can be refitted rather than built again.
            std::unique_ptr<BulletShape> shelved = std::move(shape_);
            // With shape_ already empty this takes the collider out of its compound or the world,
            // so Bullet has let go of the tree before it is set aside.
            refreshPlacement();
            // A second call without a mesh finds nothing to shelve and must not overwrite the tree
            // kept by the first.
            if (shelved)
                spare_ = std::move(shelved);
            return true;
        }
        if (refitInPlace(*mesh->mesh))
            return true;
    }
    spare_.reset();
    fromMesh_ = mesh != nullptr;
    if (mesh)
        meshSettings_ = *mesh;
    replaceShape(BulletShape::build(shape));
    return true;
}

// Passing on the stored convexity and scale makes the comparison in setShape() succeed, so a refit
// is tried before a rebuild.
bool PhysicsCollider::updateMesh(const Mesh& mesh, std::string* problem) {
    if (!fromMesh_) {
        if (problem)
            *problem = "collider was not built from a mesh";
        return false;
    }
    return setShape(MeshShape{&mesh, meshSettings_.convex, meshSettings_.scale}, problem);
}

// Tries the shape in use, or the spare tree when there is none. On false the caller builds a new
// shape, so the placement is left alone.
bool PhysicsCollider::refitInPlace(const Mesh& mesh) {
    if (shape_) {
        if (!shape_->refit(mesh))
            return false;
        // A compound part has no Bullet object of its own: the body has to take in the changed
        // bounds, and the stale contacts hang on the body's object.
        if (body_ && body_->isPart(*this)) {
            body_->updateChildPose(*this);
            forgetStaleContacts(body_->bulletBody());
        } else if (objectInWorld_) {
            world_->world_->updateSingleAabb(object_.get());
            forgetStaleContacts(*object_);
        }
        return true;
    }
    if (!spare_ || !spare_->refit(mesh))
        return false;
    shape_ = std::move(spare_);
    refreshPlacement();
    return true;
}

void PhysicsCollider::forgetStaleContacts(btCollisionObject& object) {
    // Bullet keeps contact points on the surface as it was; bodies resting there would float
    // above a dent or sink into a mound.
    wakeTouching(object);
    // An object outside the broadphase has no proxy and thus no pairs. Cleaning drops the cached
    // contact data but keeps the pairs, so the next step computes fresh contacts.
    if (btBroadphaseProxy* proxy = object.getBroadphaseHandle())
        world_->world_->getPairCache()->cleanProxyFromPairs(proxy, world_->world_->getDispatcher());
}

void PhysicsCollider::wakeTouching(btCollisionObject& object) {
    // Sleeping bodies do not notice ground that appears, goes or moves under them.
    btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    if (!proxy)
        return;
    const btBroadphasePairArray& pairs = world_->world_->getPairCache()->getOverlappingPairArray();
    // The pairs come from overlapping bounding boxes, so this may also wake a body that is near
    // without touching. The scan covers every pair in the world, and the object can be on either
    // side of one.
    for (int i = 0; i < pairs.size(); ++i) {
        const btBroadphasePair& pair = pairs[i];
        btBroadphaseProxy* other = pair.m_pProxy0 == proxy   ? pair.m_pProxy1
                                   : pair.m_pProxy1 == proxy ? pair.m_pProxy0
                                                             : nullptr;
        if (other)
            static_cast<btCollisionObject*>(other->m_clientObject)->activate();
    }
}

void PhysicsCollider::replaceShape(std::unique_ptr<BulletShape> shape) {
    // The old shape stays alive until nothing in Bullet points at it any more.
    std::unique_ptr<BulletShape> old = std::move(shape_);
    shape_ = std::move(shape);
    refreshPlacement();
}

void PhysicsCollider::setEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    if (!enabled && world_)
        world_->forgetContacts(id_);
    refreshPlacement();
}

void PhysicsCollider::setTrigger(bool trigger) {
    if (trigger == trigger_)
        return;
    trigger_ = trigger;
    if (world_)
        world_->forgetContacts(id_);
    refreshPlacement();
}

// Out of range values are clamped: with layers 0-31, 40 is stored as 31 and -1 as 0. Bullet is not
// told of the layer here.
void PhysicsCollider::setLayer(int layer) {
    layer_ = std::clamp(layer, 0, Layers::count - 1);
}

void PhysicsCollider::setFriction(float friction) {
    friction_ = std::max(0.0f, friction);
    applyMaterial();
}

void PhysicsCollider::setRestitution(float restitution) {
    restitution_ = std::clamp(restitution, 0.0f, 1.0f);
    applyMaterial();
}

void PhysicsCollider::attach(PhysicsBody* body, const glm::vec3& position,
                             const glm::quat& rotation) {
    // The object goes first, while body_ and the old pose still describe how it was placed.
    removeObject();
    if (body_) {
        const bool wasPart = body_->isPart(*this);
        body_->detach(*this);
        if (wasPart)
            body_->rebuildShape();
    }
    body_ = body;
    position_ = position;
    rotation_ = glm::normalize(rotation);
    if (body_)
        body_->attach(*this);
    refreshPlacement();
}

void PhysicsCollider::setPose(const glm::vec3& position, const glm::quat& rotation) {
    position_ = position;
    rotation_ = glm::normalize(rotation);
    // A part is moved through its body, a standalone object directly. With neither, the stored
    // pose is enough, since addObject() reads it later.
    if (body_ && body_->isPart(*this)) {
        body_->updateChildPose(*this);
    } else if (objectInWorld_) {
        object_->setWorldTransform(worldTransform());
        world_->world_->updateSingleAabb(object_.get());
        if (!body_ && !trigger_)
            wakeTouching(*object_);
    }
}

btTransform PhysicsCollider::localTransform() const {
    const btTransform pose = bullet::toBt(position_, rotation_);
    // The offset is applied inside the collider's frame and so turns with it: at position (5, 0,
    // 0), turned 90 degrees about z, an offset of (1, 0, 0) gives (5, 1, 0).
    return shape_ ? pose * shape_->offset() : pose;
}

btTransform PhysicsCollider::worldTransform() const {
    return body_ ? body_->ownFrame() * localTransform() : localTransform();
}

bool PhysicsCollider::ownsObject() const {
    return world_ && enabled_ && shape_ && (trigger_ || !body_);
}

void PhysicsCollider::refreshPlacement() {
    removeObject();
    const bool belongsInCompound = enabled_ && !trigger_ && shape_;
    // The isPart() test covers a collider that has just been disabled, lost its shape or become a
    // trigger: the body must rebuild to drop it.
    if (body_ && (belongsInCompound || body_->isPart(*this)))
        body_->rebuildShape();
    if (ownsObject())
        addObject();
}

void PhysicsCollider::addObject() {
    if (!object_) {
        object_ = std::make_unique<btCollisionObject>();
        object_->setUserIndex(static_cast<int>(BulletObjectTag::Collider));
        object_->setUserPointer(this);
    }
    // Set on each insertion, because the object is reused and the shape may have been replaced
    // while it was out of the world.
    object_->setCollisionShape(&shape_->shape());
    // Only a trigger has an object while on a body; it is kinematic because it is moved along by
    // setting its transform, not by the solver.
    int flags =
        body_ ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (trigger_)
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object_->setCollisionFlags(flags);
    object_->setWorldTransform(worldTransform());
    applyMaterial();
    world_->world_->addCollisionObject(object_.get());
    // Triggers stay awake so that they keep noticing sleeping bodies; static solids sleep so
    // that the world never recomputes their bounds.
    object_->forceActivationState(trigger_ ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    objectInWorld_ = true;
    if (!trigger_)
        wakeTouching(*object_);
}

void PhysicsCollider::removeObject() {
    if (!objectInWorld_)
        return;
    // Waking has to come before the removal, which destroys the proxy and the pairs that
    // wakeTouching() searches.
    if (!trigger_)
        wakeTouching(*object_);
    world_->world_->removeCollisionObject(object_.get());
    objectInWorld_ = false;
}

void PhysicsCollider::applyMaterial() {
    if (object_) {
        object_->setFriction(friction_);
        object_->setRestitution(restitution_);
    }
    if (body_)
        body_->refreshMaterial();
}

// Turns the pose from the body's frame into world space so that the collider stays where it was.
// The shape's offset is left out because localTransform() adds it again. Clearing body_ before
// refreshPlacement() keeps that from calling into the body that is going away.
void PhysicsCollider::becomeStatic(const btTransform& bodyFrame) {
    const btTransform pose = bodyFrame * bullet::toBt(position_, rotation_);
    position_ = bullet::toGlm(pose.getOrigin());
    rotation_ = bullet::toGlm(pose.getRotation());
    removeObject();
    body_ = nullptr;
    refreshPlacement();
}

void PhysicsCollider::orphan() {
    // Needs world_, so it must run before the pointer is cleared.
    removeObject();
    world_ = nullptr;
}

}  // namespace gw
