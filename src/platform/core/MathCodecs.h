// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/core/Reflection.h"

namespace gw {

namespace detail {
// Converts vectors, rotations and colours to and from JSON lists of numbers. readFloats checks a
// list's kind, length and elements and throws FieldError if one is wrong, so the codecs that read
// through it need no checks of their own. Their copies are plain assignments that ignore the
// RemapTable, because these values hold no references.
template <int N>
void readFloats(const Json& j, float* out) {
    if (!j.is_array() || j.size() != N) {
        throw FieldError("expected a list of " + std::to_string(N) + " numbers, got " +
                         jsonKind(j));
    }
    for (int i = 0; i < N; ++i) {
        if (!j[static_cast<std::size_t>(i)].is_number()) {
            throw FieldError("expected a list of " + std::to_string(N) + " numbers");
        }
        const std::optional<float> value = jsonNumber<float>(j[static_cast<std::size_t>(i)]);
        // The value is a number by now, so an empty result means it does not fit a float, as with
        // 1e39.
        if (!value)
            throw FieldError("[" + std::to_string(i) + "]: the number is out of range");
        // Elements before a bad one are already stored when the exception leaves.
        out[i] = *value;
    }
}
}  // namespace detail

template <int N>
struct FieldCodec<glm::vec<N, float, glm::defaultp>> {
    using V = glm::vec<N, float, glm::defaultp>;
    static void read(const Json& j, V& out, ReferenceResolver&) {
        detail::readFloats<N>(j, &out.x);
    }
    static Json write(const V& v) {
        Json j = Json::array();
        for (int i = 0; i < N; ++i)
            j.push_back(v[i]);
        return j;
    }
    static void copy(const V& from, V& to, const RemapTable&) { to = from; }
};

// Rotations are written as Euler angles in degrees.
template <>
struct FieldCodec<glm::quat> {
    static void read(const Json& j, glm::quat& out, ReferenceResolver&) {
        // Reading into a local keeps out unchanged when the list is bad.
        glm::vec3 e;
        detail::readFloats<3>(j, &e.x);
        out = eulerToQuat(e);
    }
    static Json write(const glm::quat& q) {
        // The angles come back in [0, 360), so a rotation read with a pitch of -30 is written with
        // about 330.
        const glm::vec3 e = quatToEuler(q);
        return Json::array({e.x, e.y, e.z});
    }
    static void copy(const glm::quat& from, glm::quat& to, const RemapTable&) { to = from; }
};

// Colours are [r, g, b], [r, g, b, a] (0..1) or "#rrggbb" / "#rrggbbaa".
template <>
struct FieldCodec<Color> {
    static void read(const Json& j, Color& out, ReferenceResolver&);
    static Json write(const Color& c) { return Json::array({c.r, c.g, c.b, c.a}); }
    static void copy(const Color& from, Color& to, const RemapTable&) { to = from; }
};

}  // namespace gw
