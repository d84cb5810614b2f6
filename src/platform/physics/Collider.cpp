// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/physics/Collider.h"

#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"

namespace gw {
namespace {

// Keeps a simulated collider in step with its node. onEnable() creates it the first time and
// switches it back on afterwards, rebind() attaches it to the nearest body or makes it static, and
// followNode() carries later changes of pose, scale and parent into it. noteInputs() remembers
// what the pose was composed from, so an unchanged collider costs a few comparisons. Settings live
// in the component's own fields; the setters pass them on only once collider_ exists.
glm::mat4 localMatrix(const Node& node) {
    return glm::translate(glm::mat4(1.0f), node.localPosition()) *
           glm::mat4_cast(node.localRotation()) * glm::scale(glm::mat4(1.0f), node.localScale());
}

// A turning parent leaves rounding noise in the world scale; rebuilding a shape (a convex
// hull costs milliseconds) for that would change nothing. Measured against the scale the shape
// was last built at, so that a slow resize still adds up to a rebuild.
bool scaleChanged(const glm::vec3& now, const glm::vec3& built) {
    constexpr float kRelativeNoise = 1e-5f;
    // One axis is enough to count as a change. Both scales arrive as absolute values, so the
    // larger is a magnitude: at 2 the tolerance is about 2e-5, so 2.00001 passes as noise and
    // 2.0001 rebuilds.
    return glm::any(glm::greaterThan(glm::abs(now - built), kRelativeNoise * glm::max(now, built)));
}

}  // namespace

void Collider::describe(TypeBuilder<Collider>& t) {
    t.field("isTrigger", &Collider::isTrigger_);
    t.field("friction", &Collider::friction_);
    t.field("restitution", &Collider::restitution_);
}

Collider::Collider() = default;

Collider::~Collider() = default;

void Collider::onEnable() {
    system_ = PhysicsSystem::of(world());
    if (!system_)
        return;
    // onDisable() keeps the collider, so switching on again needs no new shape.
    if (collider_) {
        // Layers are followed only while switched on.
        collider_->setLayer(object().layer());
        collider_->setEnabled(true);
    } else {
        // A mirrored node has a negative world scale, which would turn sizes negative and fail the
        // shape check; (-2, 1, 1) is used as (2, 1, 1).
        scale_ = glm::abs(node().lossyScale());
        ColliderShape wanted = shape(scale_);
        const std::string problem = describeShapeProblem(wanted);
        if (!problem.empty()) {
            logError(typeInfo() ? typeInfo()->name : "Collider", " on \"", object().path(),
                     "\": ", problem, "; it collides with nothing until that is mended");
            // A mesh shape with a null mesh is valid and builds nothing, so the component still
            // gets a collider that applyShape() can later give a real shape.
            wanted = MeshShape{};
        }
        collider_ = std::make_unique<PhysicsCollider>(
            system_->physicsWorld(), ColliderSettings{.shape = wanted,
                                                      .trigger = isTrigger_,
                                                      .layer = object().layer(),
                                                      .userKey = this,
                                                      .friction = friction_,
                                                      .restitution = restitution_});
    }
    system_->add(*this);
    // Needed on both paths: while switched off, the node may have moved or come under another
    // body.
    rebind();
}

void Collider::onDisable() {
    // Null when onEnable() found no physics system, which leaves nothing to undo.
    if (!collider_)
        return;
    collider_->setEnabled(false);
    watchNodes(false);
    system_->remove(*this);
}

void Collider::onDestroy() {
    collider_.reset();
}

void Collider::setTrigger(bool trigger) {
    isTrigger_ = trigger;
    if (collider_)
        collider_->setTrigger(trigger);
}

void Collider::setFriction(float friction) {
    // Negative values become 0, and so does NaN, because std::max returns its first argument when
    // the comparison fails.
    friction_ = std::max(0.0f, friction);
    if (collider_)
        collider_->setFriction(friction_);
}

void Collider::setRestitution(float restitution) {
    restitution_ = std::clamp(restitution, 0.0f, 1.0f);
    if (collider_)
        collider_->setRestitution(restitution_);
}

Rigidbody* Collider::attachedRigidbody() const {
    Rigidbody* body = body_.get();
    // body_ only records the last attachment, so it counts only while both sides still share one
    // simulated body. Without the body->body() test, a static collider and a Rigidbody that has no
    // body would match as two nulls.
    return body && collider_ && body->body() && collider_->body() == body->body() ? body : nullptr;
}

void Collider::shapeChanged() {
    // Before the first onEnable() there is nothing to update; it builds from the fields as they
    // are then.
    if (collider_)
        applyShape();
}

void Collider::centerChanged() {
    // followNode() finds the new centre through noteInputs(). A collider that is switched off
    // needs no request, since rebind() reads the centre when it comes back on.
    if (collider_ && system_ && isActiveAndEnabled())
        system_->followAtNextStep(*this);
}

void Collider::watchNodes(bool watch) {
    // The node is given +1 or -1, so a repeated call must not count twice.
    if (watch == watchingNodes_)
        return;
    watchingNodes_ = watch;
    node().addPoseWatchers(watch ? 1 : -1);
}

void Collider::applyShape() {
    std::string problem;
    // Built at the stored scale_, not the node's present one, so followNode() stores the new scale
    // first. As scale_ stays updated even when the shape is refused, the same scale is not tried
    // again on every call.
    if (!collider_->setShape(shape(scale_), &problem)) {
        logError(typeInfo() ? typeInfo()->name : "Collider", " on \"", object().path(),
                 "\": ", problem, "; keeping its previous shape");
    }
}

Rigidbody* Collider::findRigidbody() const {
    for (const Node* n = &node(); n; n = n->parent()) {
        for (Rigidbody* body : n->object().getComponents<Rigidbody>()) {
            // A Rigidbody without a simulated body is passed over, and the search goes on towards
            // the root.
            if (body->body())
                return body;
        }
    }
    return nullptr;
}

Collider::Pose Collider::poseIn(const Rigidbody* body) const {
    if (!body)
        return Pose{node().transformPoint(center()), node().rotation()};
    // Composed from the local poses below the body, so that it stays exactly the same while
    // only the body moves.
    const Node& top = body->node();
    glm::mat4 m(1.0f);
    // Each parent multiplies from the left, stopping short of the body. For a collider on the
    // body's own node the loop does nothing and m stays the identity.
    for (const Node* n = &node(); n && n != &top; n = n->parent())
        m = localMatrix(*n) * m;
    // The body's scale goes on last, while its position and rotation stay out. With body scale 2,
    // a child at (1, 0, 0) with no rotation, unit scale and centre (0, 0.5, 0) ends up at (2, 1,
    // 0).
    m = glm::scale(glm::mat4(1.0f), top.lossyScale()) * m;
    glm::mat3 basis(m);
    // The columns still carry scale, and quat_cast needs a pure rotation.
    for (int i = 0; i < 3; ++i)
        basis[i] = glm::normalize(basis[i]);
    return Pose{glm::vec3(m * glm::vec4(center(), 1.0f)), glm::quat_cast(basis)};
}

void Collider::rebind() {
    if (!collider_)
        return;
    Rigidbody* body = findRigidbody();
    body_ = body;
    if (isActiveAndEnabled()) {
        // A collider on a body is followed every step instead, so it gives up its watch.
        watchNodes(!body);
        system_->followEveryStep(*this, body != nullptr);
    }
    hierarchyVersion_ = world().hierarchyVersion();
    // Called for what it records; the result does not matter here, because the pose is worked out
    // anyway.
    noteInputs(body);
    pose_ = poseIn(body);
    collider_->attach(body ? body->body() : nullptr, pose_.position, pose_.rotation);
}

bool Collider::noteInputs(const Rigidbody* body) {
    const Node* top = body ? &body->node() : nullptr;
    const std::uint64_t chain = node().chainVersion(top);
    // The chain stops below the body, yet poseIn() uses the body's scale, so that is compared
    // separately. A static collider's chain runs to the root, and a constant 1 stands in.
    const glm::vec3 bodyScale = top ? top->lossyScale() : glm::vec3(1.0f);
    const glm::vec3 center = this->center();
    if (chain == chainVersion_ && bodyScale == bodyScale_ && center == center_)
        return false;
    chainVersion_ = chain;
    bodyScale_ = bodyScale;
    center_ = center;
    return true;
}

void Collider::followNode() {
    // Bodies that come and go rebind their colliders themselves; only a move to another
    // parent can put a different body above this one.
    Rigidbody* body = body_.get();
    bool reparented = false;
    if (hierarchyVersion_ != world().hierarchyVersion()) {
        body = findRigidbody();
        hierarchyVersion_ = world().hierarchyVersion();
        reparented = true;
    }
    // The second test catches a Rigidbody whose simulated body was replaced or dropped while the
    // component stayed the same. In the next condition noteInputs() must come first: behind a true
    // reparented it would be skipped and leave old inputs on record.
    if (body != body_.get() || collider_->body() != (body ? body->body() : nullptr)) {
        rebind();
    } else if (noteInputs(body) || reparented) {
        // Changed inputs can still compose to the same pose, which then needs no setPose().
        if (const Pose pose = poseIn(body); pose != pose_) {
            pose_ = pose;
            collider_->setPose(pose.position, pose.rotation);
        }
    } else {
        // Unchanged inputs also mean an unchanged scale, so the check below is skipped too.
        return;
    }
    if (const glm::vec3 scale = glm::abs(node().lossyScale()); scaleChanged(scale, scale_)) {
        scale_ = scale;
        applyShape();
    }
}

}  // namespace gw
