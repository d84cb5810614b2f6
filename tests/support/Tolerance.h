// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <type_traits>

#include <glm/glm.hpp>

#include <gtest/gtest.h>

#include "platform/core/Math.h"

namespace gw::test {

// Whether every component of `actual` lies within `tolerance` of `expected` (a NaN never does).
// Written EXPECT_TRUE(near(got, want, 1e-4f)) << why, a failure points at the caller's line and
// shows both vectors.
template <glm::length_t N>
::testing::AssertionResult near(const glm::vec<N, float>& actual,
                                const std::type_identity_t<glm::vec<N, float>>& expected,
                                float tolerance) {
    if (glm::all(glm::lessThanEqual(glm::abs(actual - expected), glm::vec<N, float>(tolerance))))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << actual << " is not within " << tolerance << " of " << expected;
}

}  // namespace gw::test
