// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/scene/CameraMath.h"

#include <cmath>

#include <gtest/gtest.h>

namespace gw {
namespace {

// Checks the conversions between world points and screen pixels for one fixed, turned camera. The
// fixture builds the view and projection once from a position, a yaw and a lens, and the tests
// send points through them: world to screen against known pixels, then screen to ray and back
// again. The last test uses no fixture and feeds the projection unusable lens values.
constexpr glm::vec2 kScreen{800.0f, 600.0f};

struct CameraFixture : ::testing::Test {
    // At (0, 2, -10), turned 30 degrees to the right (yaw about +Y).
    glm::vec3 position{0.0f, 2.0f, -10.0f};
    // Turns forward to about (0.5, 0, 0.87) and right to about (0.87, 0, -0.5).
    glm::quat rotation = glm::angleAxis(glm::radians(30.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    // Members are initialised in the order they are declared, so this must stay below position and
    // rotation.
    glm::mat4 view = CameraMath::view(position, rotation);
    glm::mat4 projection = CameraMath::projection(60.0f, kScreen.x / kScreen.y, 0.3f, 500.0f);
    glm::vec3 forward = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
    glm::vec3 right = rotation * glm::vec3(1.0f, 0.0f, 0.0f);
};

TEST_F(CameraFixture, LeftHandedAxesLandOnTheScreenWhereTheyShould) {
    // A positive yaw turns +Z towards +X in left-handed coordinates.
    EXPECT_GT(forward.x, 0.4f);
    // A point on the view axis must land on the centre of the screen, 800/2 by 600/2.
    const glm::vec3 ahead =
        CameraMath::worldToScreen(view, projection, kScreen, position + 20.0f * forward);
    EXPECT_NEAR(ahead.x, 400.0f, 1e-3f);
    EXPECT_NEAR(ahead.y, 300.0f, 1e-3f);
    EXPECT_NEAR(ahead.z, 20.0f, 1e-4f) << "z is the distance in front";
    const glm::vec3 rightOf =
        CameraMath::worldToScreen(view, projection, kScreen, position + 20.0f * forward + right);
    EXPECT_GT(rightOf.x, 400.0f);
    const glm::vec3 above = CameraMath::worldToScreen(
        view, projection, kScreen, position + 20.0f * forward + glm::vec3(0, 1, 0));
    EXPECT_LT(above.y, 300.0f) << "screen y grows downwards";
    // Behind the camera the perspective divisor is negative, and a plain division would mirror the
    // point to the left half.
    const glm::vec3 behind =
        CameraMath::worldToScreen(view, projection, kScreen, position - 5.0f * forward + right);
    EXPECT_LT(behind.z, 0.0f);
    EXPECT_GT(behind.x, 400.0f) << "a point behind and to the right stays on the right";
}

TEST_F(CameraFixture, VerticalFieldOfViewSpansTheScreenHeight) {
    // A point 30 degrees above the view axis sits on the top edge.
    const glm::vec3 up = rotation * glm::vec3(0.0f, 1.0f, 0.0f);
    // Half of the 60 degree field: at 10 m ahead the top edge is 10 * tan(30°), about 5.77 m,
    // above the axis.
    const glm::vec3 edge = position + 10.0f * forward + 10.0f * std::tan(glm::radians(30.0f)) * up;
    EXPECT_NEAR(CameraMath::worldToScreen(view, projection, kScreen, edge).y, 0.0f, 1e-2f);
}

TEST_F(CameraFixture, ScreenRaysGoBackThroughTheirPoints) {
    // The centre, a corner and an uneven point, so that a swapped or flipped axis shows up.
    for (const glm::vec2 point : {glm::vec2(400, 300), glm::vec2(0, 0), glm::vec2(731, 422)}) {
        const CameraMath::Ray ray = CameraMath::screenPointToRay(view, projection, kScreen, point);
        EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
        // The distance is arbitrary, as each point along the ray must project to the same pixel.
        const glm::vec3 far = ray.origin + 37.0f * ray.direction;
        const glm::vec3 back = CameraMath::worldToScreen(view, projection, kScreen, far);
        EXPECT_NEAR(back.x, point.x, 1e-2f);
        EXPECT_NEAR(back.y, point.y, 1e-2f);
    }
    const CameraMath::Ray centre =
        CameraMath::screenPointToRay(view, projection, kScreen, kScreen * 0.5f);
    EXPECT_GT(glm::dot(centre.direction, forward), 0.9999f);
    // The ray through the centre runs along the view axis, so its origin is exactly the near
    // distance of 0.3 from the camera.
    EXPECT_NEAR(glm::distance(centre.origin, position), 0.3f, 1e-3f) << "starts on the near plane";
}

TEST(CameraMathTest, NonsenseLensValuesStillGiveAFiniteProjection) {
    // fov (degrees), aspect, near (m), far (m)
    const float cases[][4] = {{0.0f, 1.5f, 0.3f, 100.0f},  {180.0f, 1.5f, 0.3f, 100.0f},
                              {60.0f, 0.0f, 0.3f, 100.0f}, {60.0f, 1.5f, 0.0f, 100.0f},
                              {60.0f, 1.5f, 5.0f, 1.0f},   {-20.0f, -1.0f, -1.0f, -5.0f}};
    // Taken as they are, these would divide by zero or nearly so: a field of 0 has a tangent of 0,
    // for instance. The last row has all four values negative at once.
    for (const auto& c : cases) {
        const glm::mat4 m = CameraMath::projection(c[0], c[1], c[2], c[3]);
        // Covers all sixteen entries, as one infinite or undefined entry spoils the points it
        // transforms.
        for (int i = 0; i < 4; ++i) {
            for (int j = 0; j < 4; ++j)
                EXPECT_TRUE(std::isfinite(m[i][j])) << c[0] << " " << c[3];
        }
    }
}

}  // namespace
}  // namespace gw
