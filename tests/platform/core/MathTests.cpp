// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <limits>

#include <gtest/gtest.h>

#include "platform/core/Math.h"
#include "support/Tolerance.h"

namespace {

using gw::test::near;

struct EulerCase {
    glm::vec3 set;   // Euler angles written
    glm::vec3 read;  // what reading them back must give, each in [0, 360)
};

TEST(Euler, ReadsBackEachComponentInZeroTo360) {
    const EulerCase cases[] = {
        // set                  read
        {{0, 0, 0}, {0, 0, 0}},
        {{-30, 0, 0}, {330, 0, 0}},
        {{0, -30, 0}, {0, 330, 0}},
        {{0, 0, -30}, {0, 0, 330}},
        {{10, 20, 30}, {10, 20, 30}},
        {{0, 450, 0}, {0, 90, 0}},
        {{-45, -90, 15}, {315, 270, 15}},
        {{80, 190, 5}, {80, 190, 5}},
        // Straight up or down: the roll joins the yaw and the pitch is a right angle exactly.
        {{-90, 316, -50}, {270, 266, 0}},
        {{90, 40, 0}, {90, 40, 0}},
        {{-90, 0, 0}, {270, 0, 0}},
    };
    for (const EulerCase& c : cases) {
        const glm::quat q = gw::eulerToQuat(c.set);
        EXPECT_TRUE(near(gw::quatToEuler(q), c.read, 1e-3f)) << "set/read round trip";
        // A node keeps its rotation normalised, which rounds it once more.
        EXPECT_TRUE(near(gw::quatToEuler(glm::normalize(q)), c.read, 1e-3f))
            << "through a stored rotation";
    }
}

TEST(Euler, PitchReadsBackExactlyJustShortOfARightAngle) {
    // A part easing towards or away from a right angle reads where it is, or it never moves on.
    for (const float pitch : {89.7f, 89.8f, 89.95f, 89.99f, -89.9f}) {
        const glm::vec3 read = gw::quatToEuler(gw::eulerToQuat({pitch, 0, 180}));
        EXPECT_NEAR(read.x, pitch < 0 ? pitch + 360 : pitch, 1e-3f) << "pitch " << pitch;
    }
}

TEST(Euler, AppliesRollThenPitchThenYaw) {
    // Yaw 90 turns forward to +X; a positive pitch turns forward downward.
    EXPECT_TRUE(near(gw::eulerToQuat({0, 90, 0}) * gw::axes::forward, {1, 0, 0}, 1e-5f))
        << "yaw right";
    EXPECT_TRUE(near(gw::eulerToQuat({90, 0, 0}) * gw::axes::forward, {0, -1, 0}, 1e-5f))
        << "pitch down";
    // Pitch then yaw: looking down-right at 45/45.
    const glm::vec3 f = gw::eulerToQuat({45, 90, 0}) * gw::axes::forward;
    EXPECT_TRUE(near(f, {0.7071f, -0.7071f, 0}, 1e-4f)) << "pitch applied before yaw";
    // Roll about the forward axis leaves forward alone and tips up towards -X.
    EXPECT_TRUE(near(gw::eulerToQuat({0, 0, 90}) * gw::axes::up, {-1, 0, 0}, 1e-5f)) << "roll";
}

TEST(Euler, StraightUpOrDownKeepsYawInOneNumber) {
    const glm::vec3 e = gw::quatToEuler(gw::eulerToQuat({90, 40, 0}));
    const glm::vec3 again = gw::eulerToQuat(e) * gw::axes::right;
    EXPECT_TRUE(near(again, gw::eulerToQuat({90, 40, 0}) * gw::axes::right, 1e-4f))
        << "gimbal case";
}

TEST(LookRotation, TurnsForwardToTheTargetWithWorldUp) {
    const glm::vec3 dirs[] = {{1, 0, 0},  {0, 0, -1}, {1, 1, 1},
                              {0, -1, 0}, {0, 1, 0},  {-3, 0.5f, 2}};
    for (const glm::vec3& d : dirs) {
        const glm::quat q = gw::lookRotation(d);
        EXPECT_TRUE(near(q * gw::axes::forward, glm::normalize(d), 1e-5f))
            << "forward points at target";
        EXPECT_NEAR(glm::dot(q * gw::axes::right, gw::axes::up), 0.0f, 1e-5f)
            << "right axis stays level";
    }
    EXPECT_TRUE(near(gw::quatToEuler(gw::lookRotation({0, -1, 0})), {90, 0, 0}, 1e-3f))
        << "looking straight down reads as pitch 90";
}

TEST(Rotations, AnglesAndFromTo) {
    EXPECT_NEAR(gw::angleBetween(gw::eulerToQuat({0, 0, 0}), gw::eulerToQuat({0, 90, 0})), 90.0f,
                1e-3f);
    EXPECT_NEAR(gw::angleBetween(glm::vec3(1, 0, 0), glm::vec3(0, 0, 1)), 90.0f, 1e-3f);
    EXPECT_NEAR(gw::angleBetween(glm::vec3(1, 0, 0), glm::vec3(-1, 0, 0)), 180.0f, 1e-3f);
    const glm::vec3 from(0, 0, 1), to(0, -1, 0);
    EXPECT_TRUE(near(gw::fromToRotation(from, to) * from, to, 1e-5f)) << "from-to";
    EXPECT_TRUE(near(gw::fromToRotation(from, -from) * from, -from, 1e-5f)) << "from-to opposite";
    const glm::quat half = gw::slerp(gw::eulerToQuat({0, 0, 0}), gw::eulerToQuat({0, 90, 0}), 0.5f);
    EXPECT_NEAR(gw::quatToEuler(half).y, 45.0f, 1e-3f);
}

TEST(VectorText, TwoDecimals) {
    EXPECT_EQ(gw::toText(glm::vec3(1, -2.5f, 1.0f / 3.0f)), "(1.00, -2.50, 0.33)");
}

}  // namespace

namespace {
TEST(Euler, ZeroReadsAsPlainZero) {
    const glm::vec3 e = gw::quatToEuler(gw::eulerToQuat({0, 90, 0}));
    EXPECT_EQ(gw::toText(e), "(0.00, 90.00, 0.00)");
}

// Many tests lean on this helper: one that let a component slip would make them all vacuous.
TEST(Tolerance, EveryComponentMustBeWithinItAndANaNNeverIs) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        glm::vec3 actual;
        bool within;
    };
    const Case cases[] = {
        // actual against (1, 2, 3) within 0.01
        {{1, 2, 3}, true},      {{1.005f, 1.995f, 3}, true}, {{1.02f, 2, 3}, false},
        {{1, 2.02f, 3}, false}, {{1, 2, 2.98f}, false},      {{1, 2, nan}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(static_cast<bool>(near(c.actual, {1, 2, 3}, 0.01f)), c.within) << c.actual;
    EXPECT_FALSE(near(glm::vec2(0, 1), {0, 0}, 0.5f)) << "two components as well";
}

}  // namespace
