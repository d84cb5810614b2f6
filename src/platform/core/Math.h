// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <ostream>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace gw {

// Left-handed: +X right, +Y up, +Z forward. Angles at this API are degrees.
namespace axes {
inline constexpr glm::vec3 right{1.0f, 0.0f, 0.0f};
inline constexpr glm::vec3 up{0.0f, 1.0f, 0.0f};
inline constexpr glm::vec3 forward{0.0f, 0.0f, 1.0f};
}  // namespace axes

// Euler (pitch about X, yaw about Y, roll about Z) applied as roll, then pitch, then yaw:
// q = qY * qX * qZ. A positive pitch turns the forward axis downward.
glm::quat eulerToQuat(const glm::vec3& eulerDegrees);
// Each component in [0, 360).
glm::vec3 quatToEuler(const glm::quat& q);
// Wraps an angle into [0, 360).
float wrapDegrees(float degrees);

// Turns +Z to `forward` with `up` as the up hint; a zero direction gives identity.
glm::quat lookRotation(const glm::vec3& forward, const glm::vec3& up = axes::up);
glm::quat angleAxis(float degrees, const glm::vec3& axis);
glm::quat fromToRotation(const glm::vec3& from, const glm::vec3& to);
// Smallest angle between two rotations or two directions, degrees in [0, 180].
float angleBetween(const glm::quat& a, const glm::quat& b);
float angleBetween(const glm::vec3& a, const glm::vec3& b);
glm::quat slerp(const glm::quat& a, const glm::quat& b, float t);

// The engine's default vector text: "(1.00, 2.00, 3.00)".
std::string toText(const glm::vec2& v);
std::string toText(const glm::vec3& v);
std::string toText(const glm::vec4& v);
std::string toText(const glm::quat& q);

}  // namespace gw

namespace glm {
std::ostream& operator<<(std::ostream& out, const vec2& v);
std::ostream& operator<<(std::ostream& out, const vec3& v);
std::ostream& operator<<(std::ostream& out, const vec4& v);
std::ostream& operator<<(std::ostream& out, const quat& q);
}  // namespace glm
