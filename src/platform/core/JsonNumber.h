// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>

namespace gw {

// A JSON number as T only when it fits: the library's own conversion wraps whole numbers and
// turns a double beyond the float range into undefined behaviour. Whole-number types take
// only whole numbers; nothing for a value of another kind or out of range.
template <typename T, typename Json>
std::optional<T> jsonNumber(const Json& j) {
    using Limits = std::numeric_limits<T>;
    if constexpr (std::is_integral_v<T>) {
        if (j.is_number_unsigned()) {
            const auto v = j.template get<std::uint64_t>();
            if (v > static_cast<std::uint64_t>(Limits::max()))
                return std::nullopt;
            return static_cast<T>(v);
        }
        if (!j.is_number_integer())
            return std::nullopt;
        const auto v = j.template get<std::int64_t>();
        if (v < static_cast<std::int64_t>(Limits::lowest()) ||
            (v > 0 && static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(Limits::max())))
            return std::nullopt;
        return static_cast<T>(v);
    } else {
        if (!j.is_number())
            return std::nullopt;
        const double v = j.template get<double>();
        if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(Limits::max()))
            return std::nullopt;
        return static_cast<T>(v);
    }
}

}  // namespace gw
