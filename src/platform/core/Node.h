// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace gw {

class SceneObject;

enum class Space { Self, World };

// The transform of one scene object: a local pose under its parent, with the world pose cached
// and recomputed on read after any change above it.
class Node {
public:
    explicit Node(SceneObject& owner) : owner_(owner) {}
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    SceneObject& object() const { return owner_; }

    // Local pose.
    const glm::vec3& localPosition() const { return localPosition_; }
    const glm::quat& localRotation() const { return localRotation_; }
    const glm::vec3& localScale() const { return localScale_; }
    glm::vec3 localEulerAngles() const;
    void setLocalPosition(const glm::vec3& p);
    void setLocalRotation(const glm::quat& q);
    void setLocalEulerAngles(const glm::vec3& degrees);
    void setLocalScale(const glm::vec3& s);

    // World pose.
    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 eulerAngles() const;
    // Scale composed down the hierarchy, ignoring shear from rotated non-uniform parents.
    glm::vec3 lossyScale() const;
    void setPosition(const glm::vec3& p);
    void setRotation(const glm::quat& q);
    void setEulerAngles(const glm::vec3& degrees);
    void setPositionAndRotation(const glm::vec3& p, const glm::quat& q);

    glm::vec3 right() const;
    glm::vec3 up() const;
    glm::vec3 forward() const;

    const glm::mat4& localToWorld() const;
    glm::mat4 worldToLocal() const;
    glm::vec3 transformPoint(const glm::vec3& local) const;
    glm::vec3 inverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 transformDirection(const glm::vec3& local) const;
    glm::vec3 inverseTransformDirection(const glm::vec3& world) const;

    void translate(const glm::vec3& delta, Space space = Space::Self);
    void rotate(const glm::vec3& eulerDegrees, Space space = Space::Self);
    void rotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees);
    // Turns +Z towards the target point with `worldUp` as up.
    void lookAt(const glm::vec3& target, const glm::vec3& worldUp = {0.0f, 1.0f, 0.0f});
    void lookAt(const Node& target, const glm::vec3& worldUp = {0.0f, 1.0f, 0.0f});

    // Hierarchy.
    Node* parent() const { return parent_; }
    Node& root();
    const std::vector<Node*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Node* child(int index) const;
    // Path of child names separated by '/', relative to this node.
    Node* find(std::string_view path) const;
    bool isChildOf(const Node& ancestor) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    // Reparents, keeping the world pose unless told otherwise; nullptr makes it a root.
    void setParent(Node* parent, bool keepWorldPose = true);

    // Grows with every change of this node's local pose or scale.
    std::uint64_t localVersion() const { return localVersion_; }
    // The local versions summed from this node up to `stop` (not included) or the root: it
    // grows whenever a pose on that chain changes, so a cache of what the chain composes to
    // knows when to compose again (moves to another parent aside: the world counts those).
    std::uint64_t chainVersion(const Node* stop = nullptr) const;

    // Counts something at or below this node that follows its world pose (a static collider):
    // while any does, a change of a local pose on the way up to the root is queued with the
    // world (`World::takeWatchedMoves`), so that the follower need not look every step.
    void addPoseWatchers(int delta);
    int poseWatchers() const { return poseWatchers_; }

private:
    friend class SceneObject;
    friend class World;

    void localChanged();
    void markDirty();
    void detachFromParent();
    // Adds to the watcher counts of every node above this one.
    void addWatchersAbove(int delta);

    SceneObject& owner_;
    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    mutable glm::mat4 world_{1.0f};
    mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    std::uint64_t localVersion_ = 0;
    int poseWatchers_ = 0;  // at or below this node
    mutable bool dirty_ = true;
    bool moveQueued_ = false;  // with the world, since its last takeWatchedMoves
};

}  // namespace gw
