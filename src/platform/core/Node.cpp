// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/core/Node.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace gw {

// Keeps one object's pose under its parent and derives its world pose from it. Setters for world
// values convert into the parent's space and go through the local setters, which end in
// localChanged: it raises the version, marks the cached world matrix and rotation stale down the
// subtree, and queues the object with the world if something watches it. World getters go through
// localToWorld, which recomputes stale ancestors first, then this node. Hierarchy edits must keep
// the parent link, the child lists and the watcher counts in step, which is why setParent works in
// a fixed order.
glm::vec3 Node::localEulerAngles() const {
    return quatToEuler(localRotation_);
}

void Node::setLocalPosition(const glm::vec3& p) {
    if (p == localPosition_)
        return;
    localPosition_ = p;
    localChanged();
}

// Normalized before comparing, so a scaled copy of the current rotation changes nothing up to
// rounding. q and -q turn alike but compare unequal, so passing the negated one counts as a
// change.
void Node::setLocalRotation(const glm::quat& q) {
    const glm::quat normalized = glm::normalize(q);
    if (normalized == localRotation_)
        return;
    localRotation_ = normalized;
    localChanged();
}

void Node::setLocalEulerAngles(const glm::vec3& degrees) {
    setLocalRotation(eulerToQuat(degrees));
}

void Node::setLocalScale(const glm::vec3& s) {
    if (s == localScale_)
        return;
    localScale_ = s;
    localChanged();
}

// If `stop` is not an ancestor, the walk runs on to the root; if it is this node, the sum is 0.
// With versions 3 here, 2 on the parent and 5 on the root, the result is 10, or 5 when `stop` is
// the root.
std::uint64_t Node::chainVersion(const Node* stop) const {
    std::uint64_t sum = 0;
    for (const Node* n = this; n && n != stop; n = n->parent_)
        sum += n->localVersion_;
    return sum;
}

const glm::mat4& Node::localToWorld() const {
    if (dirty_) {
        // Scale applies first, then rotation, then translation, so the node's own scale never
        // moves its origin.
        glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) *
                          glm::mat4_cast(localRotation_) * glm::scale(glm::mat4(1.0f), localScale_);
        if (parent_) {
            world_ = parent_->localToWorld() * local;
            // Rotations are composed apart from the matrix, which carries scale too; normalizing
            // stops rounding error from building up down a deep chain.
            worldRotation_ = glm::normalize(parent_->rotation() * localRotation_);
        } else {
            world_ = local;
            worldRotation_ = localRotation_;
        }
        // Cleared only after the parent was brought up to date, so a clean node has clean
        // ancestors. markDirty relies on this.
        dirty_ = false;
    }
    return world_;
}

glm::mat4 Node::worldToLocal() const {
    return glm::inverse(localToWorld());
}

glm::vec3 Node::position() const {
    return glm::vec3(localToWorld()[3]);
}

glm::quat Node::rotation() const {
    // Called for its side effect: it refreshes worldRotation_ together with the matrix.
    localToWorld();
    return worldRotation_;
}

glm::vec3 Node::eulerAngles() const {
    return quatToEuler(rotation());
}

glm::vec3 Node::lossyScale() const {
    if (!parent_)
        return localScale_;
    // The world matrix with the world rotation taken out; a parent's uneven scale seen through
    // a rotated child lands on other axes, and any skew is what makes this lossy.
    const glm::mat3 scaled = glm::mat3_cast(glm::inverse(rotation())) * glm::mat3(localToWorld());
    return {scaled[0][0], scaled[1][1], scaled[2][2]};
}

void Node::setPosition(const glm::vec3& p) {
    // The w of 1 makes the parent's translation count. Under an unrotated, unscaled parent at (5,
    // 0, 0), world (7, 0, 0) is stored as local (2, 0, 0).
    setLocalPosition(parent_ ? glm::vec3(parent_->worldToLocal() * glm::vec4(p, 1.0f)) : p);
}

void Node::setRotation(const glm::quat& q) {
    // Undoes the parent's rotation, so that parent * local gives q again in localToWorld.
    setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

void Node::setEulerAngles(const glm::vec3& degrees) {
    setRotation(eulerToQuat(degrees));
}

void Node::setPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    setPosition(p);
    setRotation(q);
}

glm::vec3 Node::right() const {
    return rotation() * axes::right;
}
glm::vec3 Node::up() const {
    return rotation() * axes::up;
}
glm::vec3 Node::forward() const {
    return rotation() * axes::forward;
}

glm::vec3 Node::transformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Node::inverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldToLocal() * glm::vec4(world, 1.0f));
}

// Rotation only: neither scale nor position enters, so the length is kept, unlike with
// transformPoint.
glm::vec3 Node::transformDirection(const glm::vec3& local) const {
    return rotation() * local;
}

glm::vec3 Node::inverseTransformDirection(const glm::vec3& world) const {
    return glm::inverse(rotation()) * world;
}

void Node::translate(const glm::vec3& delta, Space space) {
    // A Self delta follows the node's axes but is still measured in world units, since no scale is
    // applied to it.
    setPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

void Node::rotate(const glm::vec3& eulerDegrees, Space space) {
    const glm::quat r = eulerToQuat(eulerDegrees);
    if (space == Space::Self) {
        // Multiplying on the right turns about the node's own axes; the World case multiplies on
        // the left to turn about the world's.
        setLocalRotation(localRotation_ * r);
    } else {
        setRotation(r * rotation());
    }
}

void Node::rotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
    const glm::quat r = angleAxis(degrees, axis);
    // Swings the offset from the point. With the point at (1, 0, 0), a node at (3, 0, 0) turned
    // 180 degrees about Y has its offset (2, 0, 0) become (-2, 0, 0) and lands at (-1, 0, 0).
    setPosition(point + r * (position() - point));
    setRotation(r * rotation());
}

void Node::lookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    const glm::vec3 dir = target - position();
    // A target at the node's own position gives no direction, so the rotation stays as it is.
    if (glm::length(dir) < 1e-6f)
        return;
    setRotation(lookRotation(dir, worldUp));
}

void Node::lookAt(const Node& target, const glm::vec3& worldUp) {
    lookAt(target.position(), worldUp);
}

Node& Node::root() {
    Node* n = this;
    while (n->parent_)
        n = n->parent_;
    return *n;
}

Node* Node::child(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

// An empty path gives this node. Among children with equal names the first wins, and the search
// does not go back to try the others if the rest of the path fails below it. For "a/b" the first
// pass takes "a" and leaves "b".
Node* Node::find(std::string_view path) const {
    const Node* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Node* next = nullptr;
        for (const Node* c : current->children_) {
            if (c->owner_.name() == name) {
                next = c;
                break;
            }
        }
        if (!next)
            return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Node*>(current);
}

// A node counts as a child of itself here; setParent depends on that to refuse a node as its own
// parent.
bool Node::isChildOf(const Node& ancestor) const {
    for (const Node* n = this; n; n = n->parent_) {
        if (n == &ancestor)
            return true;
    }
    return false;
}

int Node::siblingIndex() const {
    if (!parent_)
        return owner_.rootIndex();
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Node::setSiblingIndex(int index) {
    if (!parent_) {
        owner_.setRootIndex(index);
        return;
    }
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    // Clamped after the removal, so the index is the final place: moving A to 2 in [A, B, C]
    // leaves [B, C], then gives [B, C, A].
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Node::setParent(Node* parent, bool keepWorldPose) {
    if (parent == parent_)
        return;
    if (parent && parent->isChildOf(*this))
        return;  // would make a cycle
    // World values are read while the old parent is still linked; afterwards they would be
    // composed with the new one.
    const glm::vec3 worldPos = position();
    const glm::quat worldRot = rotation();
    const glm::vec3 worldScale = lossyScale();

    owner_.beforeReparent();
    // Must come before detaching, because it walks parent_ to take this subtree's watchers off the
    // old ancestors. The matching call below adds them to the new ones.
    addWatchersAbove(-poseWatchers_);
    detachFromParent();
    parent_ = parent;
    if (parent_)
        parent_->children_.push_back(this);
    addWatchersAbove(poseWatchers_);
    owner_.afterReparent();
    // Under another parent the same local pose is another world pose.
    localChanged();
    if (keepWorldPose) {
        setPosition(worldPos);
        setRotation(worldRot);
        const glm::vec3 parentScale = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
        setLocalScale(worldScale / glm::max(parentScale, glm::vec3(1e-6f)));
    }
    owner_.refreshActiveState();
}

void Node::localChanged() {
    ++localVersion_;
    markDirty();
    // The flag keeps an object from being queued again while it is already waiting. The count
    // includes watchers further down, so moving an ancestor queues that ancestor, not the
    // followers.
    if (poseWatchers_ > 0 && !moveQueued_) {
        moveQueued_ = true;
        owner_.world().queueWatchedMove(owner_);
    }
}

void Node::addPoseWatchers(int delta) {
    poseWatchers_ += delta;
    addWatchersAbove(delta);
}

void Node::addWatchersAbove(int delta) {
    if (delta == 0)
        return;
    for (Node* n = parent_; n; n = n->parent_)
        n->poseWatchers_ += delta;
}

void Node::markDirty() {
    // A stale node's descendants are already stale, so the walk can stop here; repeated changes
    // without a read in between cost little.
    if (dirty_)
        return;
    dirty_ = true;
    for (Node* c : children_)
        c->markDirty();
}

// Leaves the watcher counts of the former ancestors alone; a caller has to take them off first,
// while parent_ still points there.
void Node::detachFromParent() {
    if (!parent_)
        return;
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    parent_ = nullptr;
}

}  // namespace gw
