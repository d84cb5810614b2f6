// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "ground/Deformer.h"

#include <cmath>

#include "platform/core/MathCodecs.h"
#include "platform/core/Node.h"

namespace {

// Tracks each frame whether the body has moved, turned or been rescaled, and keeps a timed dig
// flag. Deformable reads both: Transformed() decides whether the body counts in a pass, and
// canDeform on the first deformer lets ground marked isToDig move.
constexpr float kDigWindow = 1.0f;  // s
// Smaller changes than this count as standing still, as the engine's vector equality has it.
constexpr float kSameEpsilon = 1e-5f;

bool samePose(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(a - b) < kSameEpsilon;
}

// A quaternion and its negative describe the same rotation, hence the absolute value.
bool sameRotation(const glm::quat& a, const glm::quat& b) {
    return std::abs(glm::dot(a, b)) > 1.0f - kSameEpsilon;
}

}  // namespace

void Deformer::describe(gw::TypeBuilder<Deformer>& t) {
    t.field("_spacing", &Deformer::_spacing);
    t.field("_ignoreTransformed", &Deformer::_ignoreTransformed);
    t.field("canDeform", &Deformer::canDeform);
    t.operation("ScoopDeform", &Deformer::ScoopDeform);
    t.operation("CloseDeform", &Deformer::CloseDeform);
}

void Deformer::ScoopDeform() {
    canDeform = true;
    invoke("CloseDeform", kDigWindow);
}

void Deformer::CloseDeform() {
    canDeform = false;
}

void Deformer::onFrame() {
    const glm::vec3 position = node().position();
    const glm::quat rotation = node().rotation();
    const glm::vec3 scale = node().lossyScale();
    // Compared before the stored pose is overwritten below. The first frame compares with the
    // defaults, so a body away from the origin counts as moved.
    _transformed = !samePose(position, _lastPosition) || !sameRotation(rotation, _lastRotation) ||
                   !samePose(scale, _lastScale);
    _lastPosition = position;
    _lastRotation = rotation;
    _lastScale = scale;
}
