// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/render/ShadowFrustum.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/ViewFrustum.h"
#include "platform/scene/CameraMath.h"

namespace gw {
namespace {

// Checks by matrices alone, without drawing, how the shadow map is fitted around the camera's view
// and how spheres are culled against a view. The shadow tests make a view with camera() and a
// light with sun(), let ShadowFrustum::fit() choose the map and use inMap() to see where world
// points land in it. The map has to cover the view up to the shadow distance, take in casters
// towards the sun, and keep its scale and texel grid while the camera turns and moves.
CameraView camera(const glm::vec3& position, const glm::vec3& eulerDegrees) {
    CameraView view;
    view.position = position;
    view.rotation = glm::quat(glm::radians(eulerDegrees));
    return view;
}

SunLight sun() {
    SunLight light;
    light.direction = glm::normalize(glm::vec3(0.3f, -0.8f, 0.5f));
    light.shadowDistance = 50.0f;
    return light;
}

// Inside the map x, y and z each lie between -1 and 1, and z grows away from the sun.
glm::vec3 inMap(const ShadowFrustum& frustum, const glm::vec3& world) {
    const glm::vec4 clip = frustum.viewProjection() * glm::vec4(world, 1.0f);
    return glm::vec3(clip) / clip.w;
}

TEST(ShadowFrustumTest, CoversTheCameraViewUpToTheShadowDistance) {
    const CameraView view = camera({10.0f, 4.0f, -20.0f}, {15.0f, 40.0f, 0.0f});
    const ShadowFrustum frustum = ShadowFrustum::fit(view, 16.0f / 9.0f, sun(), 2048);
    const glm::mat4 cameraToWorld = glm::inverse(CameraMath::view(view.position, view.rotation));
    const float tanHalf = std::tan(glm::radians(view.verticalFov * 0.5f));
    // At depth z the view reaches z * tanHalf above and below its axis, and 16/9 of that to each
    // side. The 50 is sun()'s shadowDistance and has to change with it. The view volume is convex,
    // so with its corners inside the map everything between them is inside too.
    for (const float z : {view.nearPlane, 25.0f, 50.0f}) {
        for (const float sx : {-1.0f, 1.0f}) {
            for (const float sy : {-1.0f, 1.0f}) {
                const glm::vec3 corner(cameraToWorld * glm::vec4(sx * z * tanHalf * 16.0f / 9.0f,
                                                                 sy * z * tanHalf, z, 1.0f));
                const glm::vec3 p = inMap(frustum, corner);
                EXPECT_LE(glm::abs(p.x), 1.0f);
                EXPECT_LE(glm::abs(p.y), 1.0f);
                EXPECT_LE(glm::abs(p.z), 1.0f);
            }
        }
    }
}

TEST(ShadowFrustumTest, CastersBetweenTheSunAndTheViewAreInside) {
    const CameraView view = camera({0.0f, 2.0f, 0.0f}, {10.0f, 0.0f, 0.0f});
    const ShadowFrustum frustum = ShadowFrustum::fit(view, 1.5f, sun(), 2048);
    // A crane jib 60 m up above the middle of the view still shadows the ground below it.
    const glm::vec3 ground = view.position + view.rotation * glm::vec3(0.0f, 0.0f, 20.0f);
    // Follows the sun's ray back until it is 60 m higher: direction.y is about -0.81, so that
    // takes about 74 m. Both points lie on one ray and differ in the map only by depth.
    const glm::vec3 high = ground - sun().direction * (60.0f / -sun().direction.y);
    EXPECT_TRUE(ViewFrustum(frustum.viewProjection()).intersectsSphere(high, 0.5f));
    EXPECT_LT(inMap(frustum, high).z, inMap(frustum, ground).z) << "nearer the sun, smaller depth";
}

TEST(ShadowFrustumTest, TurningTheCameraKeepsTheSizeAndMovingItKeepsTexelSteps) {
    const ShadowFrustum ahead =
        ShadowFrustum::fit(camera({0, 2, 0}, {10, 0, 0}), 1.5f, sun(), 1024);
    const ShadowFrustum turned =
        ShadowFrustum::fit(camera({0, 2, 0}, {10, 73, 0}), 1.5f, sun(), 1024);
    EXPECT_FLOAT_EQ(ahead.radius(), turned.radius());
    EXPECT_FLOAT_EQ(ahead.texelSize(), 2.0f * ahead.radius() / 1024.0f);

    // A small move shifts the map by whole texels only: a fixed world point lands on the same
    // place within a texel, seen from the texel grid.
    const ShadowFrustum moved =
        ShadowFrustum::fit(camera({0.37f, 2, 0.11f}, {10, 0, 0}), 1.5f, sun(), 1024);
    const glm::vec3 point(3.0f, 0.0f, 12.0f);
    // Turns -1 to 1 into texels, so 0 becomes 512. A shift with a fraction in it would make shadow
    // edges crawl as the camera moves.
    const glm::vec2 a = (glm::vec2(inMap(ahead, point)) * 0.5f + 0.5f) * 1024.0f;
    const glm::vec2 b = (glm::vec2(inMap(moved, point)) * 0.5f + 0.5f) * 1024.0f;
    const glm::vec2 shift = b - a;
    EXPECT_NEAR(shift.x, std::round(shift.x), 1e-2f);
    EXPECT_NEAR(shift.y, std::round(shift.y), 1e-2f);
}

TEST(ViewFrustumTest, KeepsWhatCanShowAndDropsWhatCannot) {
    const glm::mat4 viewProjection = CameraMath::projection(60.0f, 1.5f, 0.3f, 100.0f) *
                                     CameraMath::view(glm::vec3(0.0f), glm::identity<glm::quat>());
    const ViewFrustum frustum(viewProjection);
    // centre (m), radius (m), may show
    const std::tuple<glm::vec3, float, bool> cases[] = {
        {{0, 0, 10}, 1.0f, true},     {{0, 0, -5}, 1.0f, false},  {{0, 0, 150}, 1.0f, false},
        {{0, 0, 100.5f}, 1.0f, true}, {{40, 0, 10}, 1.0f, false}, {{40, 0, 10}, 30.0f, true},
        {{0, -20, 10}, 1.0f, false},
    };
    // A sphere counts as soon as part of it reaches in. At z = 10 the view extends about 8.7 m to
    // each side, and x = 40 is some 24 m outside the side plane, so radius 1 is dropped and radius
    // 30 kept. The 1 m sphere at 100.5 reaches back over the far plane at 100.
    for (const auto& [centre, radius, shows] : cases) {
        EXPECT_EQ(frustum.intersectsSphere(centre, radius), shows)
            << centre.x << "," << centre.y << "," << centre.z << " r " << radius;
    }
}

}  // namespace
}  // namespace gw
