// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/core/Math.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace gw {

glm::quat eulerToQuat(const glm::vec3& e) {
    const glm::quat qx = glm::angleAxis(glm::radians(e.x), axes::right);
    const glm::quat qy = glm::angleAxis(glm::radians(e.y), axes::up);
    const glm::quat qz = glm::angleAxis(glm::radians(e.z), axes::forward);
    return qy * qx * qz;
}

float wrapDegrees(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a < 0.0f)
        a += 360.0f;
    // fmod of a tiny negative number plus 360 rounds to 360 itself.
    if (a >= 360.0f)
        a -= 360.0f;
    // Never -0: it would print as "-0.00".
    return a == 0.0f ? 0.0f : a;
}

glm::vec3 quatToEuler(const glm::quat& q) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    const glm::vec3 right = m[0];
    const glm::vec3 up = m[1];
    const glm::vec3 fwd = m[2];
    const float sinPitch = std::clamp(-fwd.y, -1.0f, 1.0f);
    // From the forward axis's rise over its run, not asin of the rise: asin loses a hundredth of a
    // degree near a right angle, and snapping to one there would freeze a part easing past it.
    const float pitch = std::atan2(sinPitch, std::hypot(fwd.x, fwd.z));
    float yaw;
    float roll;
    if (std::abs(sinPitch) < 0.99999f) {
        yaw = std::atan2(fwd.x, fwd.z);
        roll = std::atan2(right.y, up.y);
    } else {
        // Looking straight up or down: yaw and roll share one axis, keep it all in yaw.
        yaw = std::atan2(-right.z, right.x);
        roll = 0.0f;
    }
    return {wrapDegrees(glm::degrees(pitch)), wrapDegrees(glm::degrees(yaw)),
            wrapDegrees(glm::degrees(roll))};
}

glm::quat lookRotation(const glm::vec3& forward, const glm::vec3& up) {
    const float len = glm::length(forward);
    if (len < 1e-6f)
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::vec3 z = forward / len;
    glm::vec3 x = glm::cross(up, z);
    if (glm::length(x) < 1e-6f) {
        // Looking straight along the up hint: keep the right axis as if pitched from level.
        x = glm::cross(z.y < 0.0f ? axes::forward : -axes::forward, z);
    }
    x = glm::normalize(x);
    const glm::vec3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

glm::quat angleAxis(float degrees, const glm::vec3& axis) {
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

glm::quat fromToRotation(const glm::vec3& from, const glm::vec3& to) {
    const glm::vec3 a = glm::normalize(from);
    const glm::vec3 b = glm::normalize(to);
    const float d = glm::dot(a, b);
    if (d > 0.999999f)
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    if (d < -0.999999f) {
        glm::vec3 axis = glm::cross(axes::right, a);
        if (glm::length(axis) < 1e-6f)
            axis = glm::cross(axes::up, a);
        return glm::angleAxis(glm::pi<float>(), glm::normalize(axis));
    }
    return glm::normalize(glm::quat(1.0f + d, glm::cross(a, b)));
}

float angleBetween(const glm::quat& a, const glm::quat& b) {
    const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return glm::degrees(2.0f * std::acos(d));
}

float angleBetween(const glm::vec3& a, const glm::vec3& b) {
    const float la = glm::length(a);
    const float lb = glm::length(b);
    if (la < 1e-9f || lb < 1e-9f)
        return 0.0f;
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f)));
}

glm::quat slerp(const glm::quat& a, const glm::quat& b, float t) {
    return glm::slerp(a, b, std::clamp(t, 0.0f, 1.0f));
}

namespace {
std::string formatComponents(const float* values, int count) {
    std::string text = "(";
    char buffer[32];
    for (int i = 0; i < count; ++i) {
        std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(values[i]));
        if (i > 0)
            text += ", ";
        text += buffer;
    }
    return text + ")";
}
}  // namespace

std::string toText(const glm::vec2& v) {
    return formatComponents(&v.x, 2);
}
std::string toText(const glm::vec3& v) {
    return formatComponents(&v.x, 3);
}
std::string toText(const glm::vec4& v) {
    return formatComponents(&v.x, 4);
}
std::string toText(const glm::quat& q) {
    const float values[4] = {q.x, q.y, q.z, q.w};
    return formatComponents(values, 4);
}

}  // namespace gw

namespace glm {
std::ostream& operator<<(std::ostream& out, const vec2& v) {
    return out << gw::toText(v);
}
std::ostream& operator<<(std::ostream& out, const vec3& v) {
    return out << gw::toText(v);
}
std::ostream& operator<<(std::ostream& out, const vec4& v) {
    return out << gw::toText(v);
}
std::ostream& operator<<(std::ostream& out, const quat& q) {
    return out << gw::toText(q);
}
}  // namespace glm
