// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/render/ViewFrustum.h"

#include <algorithm>

namespace gw {

// Takes the six clip planes out of a view-projection matrix and tests spheres against them. GLM
// indexes columns first, so the constructor gathers the rows and combines them: x >= -w becomes
// row3 + row0. Dividing by the normal's length turns each plane's dot product into a distance that
// the tests can compare with a radius.
ViewFrustum::ViewFrustum(const glm::mat4& m) {
    const glm::vec4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
    const glm::vec4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
    const glm::vec4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
    const glm::vec4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
    planes_ = {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
    for (glm::vec4& plane : planes_) {
        const float length = glm::length(glm::vec3(plane));
        if (length > 0.0f)
            plane /= length;
    }
}

bool ViewFrustum::intersectsSphere(const glm::vec3& centre, float radius) const {
    for (const glm::vec4& plane : planes_) {
        // With a radius of 2, a centre 1.5 outside the plane still passes and one 2.5 outside is
        // rejected.
        if (glm::dot(glm::vec3(plane), centre) + plane.w < -radius)
            return false;
    }
    return true;
}

bool ViewFrustum::intersectsSweptSphere(const glm::vec3& centre, float radius,
                                        const glm::vec3& sweep) const {
    const glm::vec3 end = centre + sweep;
    for (const glm::vec4& plane : planes_) {
        const glm::vec3 normal(plane);
        // Distance to a plane changes linearly along the sweep, so its largest value is at one of
        // the two ends.
        if (std::max(glm::dot(normal, centre), glm::dot(normal, end)) + plane.w < -radius)
            return false;
    }
    return true;
}

}  // namespace gw
