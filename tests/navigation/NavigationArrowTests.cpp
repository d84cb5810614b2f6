// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "GameComponents.h"
#include "framework/registry/MainController.h"
#include "framework/registry/Registered.h"
#include "framework/screens/GUIController.h"
#include "missions/ITargetArrow.h"
#include "navigation/NavigationArrow.h"
#include "platform/core/Math.h"
#include "platform/scene/Camera.h"
#include "support/TestWorld.h"

namespace {

// Angles pass through quaternions and back, so they are compared with this tolerance and not for
// equality.
constexpr float kAngle = 1e-3f;  // degrees

// A new fixture, and with it a new world, is made for each test. Tests place an arrow and a
// target, give the arrow its target and run one frame, after which its rotation can be read.
class NavigationArrowTest : public ::testing::Test {
protected:
    // The level loaded from JSON further down names its components by type, and those names must
    // be registered before the load.
    void SetUp() override { registerGameComponents(); }

    NavigationArrow& makeArrow(const glm::vec3& position, const char* name = "Arrow") {
        gw::SceneObject& o = w.spawn(name);
        o.node().setPosition(position);
        return o.addComponent<NavigationArrow>();
    }
    gw::SceneObject& makeTarget(const glm::vec3& position) {
        gw::SceneObject& o = w.spawn("Target");
        o.node().setPosition(position);
        return o;
    }

    gw::test::TestWorld w;
};

// Yaw is measured from +Z towards +X: an offset of (5, 5) in x and z gives 45 degrees, and (-10,
// 0) gives 270. The height difference plays no part, so a target 47 m above and one 23 m below
// give the same pitch.
TEST_F(NavigationArrowTest, ShowsTheTargetsBearingRaisedBy25DegreesWhateverItsHeight) {
    struct Case {
        const char* what;
        glm::vec3 target;
        float yaw;
    };
    const Case cases[] = {
        // what                       target           yaw
        {"ahead, level", {0, 3, 10}, 0.0f},
        {"to the right, below", {10, -20, 0}, 90.0f},
        {"behind, high above", {0, 50, -10}, 180.0f},
        {"to the left, just below", {-10, 2, 0}, 270.0f},
        {"ahead and to the right", {5, 3, 5}, 45.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NavigationArrow& arrow = makeArrow({0, 3, 0});
        gw::SceneObject& target = makeTarget(c.target);

        arrow.StartArrow(&target);
        w.frame();

        const glm::vec3 euler = arrow.node().eulerAngles();
        EXPECT_NEAR(euler.x, 335.0f, kAngle) << "pitch -25 reads back as 335";
        // The difference is shifted by 180, wrapped and shifted back, so angles on both sides of
        // north compare as close. A yaw of 359.9996 against 0 becomes 539.9996, then 179.9996,
        // then -0.0004; a plain difference would be almost 360.
        EXPECT_NEAR(gw::wrapDegrees(euler.y - c.yaw + 180.0f) - 180.0f, 0.0f, kAngle);
        EXPECT_NEAR(euler.z, 0.0f, kAngle);
        // A negative pitch raises the forward axis here. This checks the direction itself, at
        // about 0.423, so a mistaken sign cannot hide in the Euler angles.
        EXPECT_NEAR(arrow.node().forward().y, std::sin(glm::radians(25.0f)), 1e-5f)
            << "forward raised, never lowered";
    }
}

TEST_F(NavigationArrowTest, RidingACameraItTiltsTowardsTheCameraSoBehindReadsDownTheScreen) {
    struct Case {
        const char* what;
        glm::vec3 target;  // the camera looks along +Z from the origin
        float forwardY;    // of the arrow's forward axis: + raised, - lowered
        float forwardZ;
    };
    const float up = std::sin(glm::radians(25.0f));
    // Ahead and behind keep the full 25 degrees: sin 25 is 0.423 and cos 25 is 0.906, with the
    // height turning negative behind. The camera is pitched by 20 degrees, so the arrow 7 m along
    // its view is 7 * cos 20 = 6.578 m ahead on the level. A target at z = 6.578 is therefore
    // exactly to the side, where the tilt passes through 0.
    const Case cases[] = {
        // what              target         forwardY  forwardZ
        {"ahead", {0, 0, 40}, up, 0.906f},
        {"behind", {0, 0, -40}, -up, -0.906f},
        {"to the right", {40, 0, 6.578f}, 0.0f, 0.0f},
    };
    // The second yaw proves that raised or lowered depends on the bearing relative to the camera
    // and not on world directions.
    for (const float cameraYaw : {0.0f, 130.0f}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            SCOPED_TRACE(cameraYaw);
            gw::SceneObject& camera = w.spawn("Camera");
            camera.addComponent<gw::Camera>();
            camera.node().setEulerAngles({20.0f, cameraYaw, 0.0f});
            NavigationArrow& arrow = makeArrow({0, 0, 0});
            arrow.node().setParent(&camera.node(), false);
            arrow.node().setLocalPosition({0, 0, 7});
            // This holds the camera's yaw without its 20 degrees of pitch, so the table's targets
            // turn with the camera's heading but stay level.
            const glm::quat turn = gw::eulerToQuat({0.0f, cameraYaw, 0.0f});
            gw::SceneObject& target = makeTarget(turn * c.target);

            arrow.StartArrow(&target);
            w.frame();

            // The inverse turn brings the axis back into the table's frame, so the same expected
            // values serve both camera yaws.
            const glm::vec3 forward = glm::inverse(turn) * arrow.node().forward();
            EXPECT_NEAR(forward.y, c.forwardY, 1e-3f);
            EXPECT_NEAR(forward.z, c.forwardZ, 1e-3f);
            // Removed before the next case so that one camera at a time is in the scene.
            w->destroyNow(camera);
            w->destroyNow(target);
        }
    }
}

// With the target at (0, -5, 0) and the arrow at (0, 3, 0) the level offset is zero and has no
// bearing. The 90 degrees found in the first frame must stay, and so must the pitch.
TEST_F(NavigationArrowTest, StraightAboveOrBelowItsTargetItKeepsItsLastBearing) {
    NavigationArrow& arrow = makeArrow({0, 3, 0});
    gw::SceneObject& target = makeTarget({10, 0, 0});
    arrow.StartArrow(&target);
    w.frame();
    target.node().setPosition({0, -5, 0});
    w.frame();
    EXPECT_NEAR(arrow.node().eulerAngles().y, 90.0f, kAngle);
    EXPECT_NEAR(arrow.node().eulerAngles().x, 335.0f, kAngle);
}

TEST_F(NavigationArrowTest, WithoutATargetItIsLeftAsItIs) {
    NavigationArrow& arrow = makeArrow({0, 3, 0});
    const glm::quat authored = gw::eulerToQuat({10, 20, 30});
    arrow.node().setRotation(authored);
    w.frame();
    EXPECT_EQ(arrow.node().rotation(), authored) << "no target set";

    gw::SceneObject& target = makeTarget({10, 3, 0});
    // The field is set without StartArrow and the target is destroyed before a frame runs, so the
    // arrow has had no chance to turn. The frame after it must treat the dead target like none at
    // all.
    arrow.targetPos = &target;
    w->destroyNow(target);
    w.frame();
    EXPECT_EQ(arrow.node().rotation(), authored) << "its target destroyed";
}

TEST_F(NavigationArrowTest, StartAndOffSwitchTheArrowAndItsTarget) {
    NavigationArrow& arrow = makeArrow({0, 0, 0});
    gw::SceneObject& target = makeTarget({0, 0, 10});
    // Switching off an arrow that never had a target must work too, as the end of a mission may do
    // so.
    arrow.OffArrow();
    EXPECT_FALSE(arrow.object().activeSelf());
    EXPECT_FALSE(arrow.targetPos.exists());

    arrow.StartArrow(&target);
    EXPECT_TRUE(arrow.object().activeSelf());
    EXPECT_EQ(arrow.targetPos.get(), &target);

    arrow.OffArrow();
    EXPECT_FALSE(arrow.object().activeSelf());
    EXPECT_FALSE(arrow.targetPos.exists());
}

// A lookup that finds nothing is not remembered: the null answer here does not keep the next call
// from finding the first arrow.
TEST_F(NavigationArrowTest, InstanceKeepsTheArrowItFoundUntilItIsDestroyed) {
    EXPECT_EQ(NavigationArrow::Instance(), nullptr) << "no arrow in the scene";

    NavigationArrow& first = makeArrow({0, 0, 0}, "First");
    NavigationArrow& second = makeArrow({0, 0, 0}, "Second");
    EXPECT_EQ(NavigationArrow::Instance(), &first) << "the first in hierarchy order";

    // Nothing else would hold on to it: a search of active objects would now return the second
    // arrow.
    first.OffArrow();
    EXPECT_EQ(NavigationArrow::Instance(), &first) << "switched off, it is still the arrow";

    // Destroying the kept arrow must make the next call search again instead of returning a
    // pointer to a dead object.
    w->destroyNow(first.object());
    EXPECT_EQ(NavigationArrow::Instance(), &second);
}

// Both lookups: the arrow's own, and the mission runner's (victory and defeat switch the arrow
// off and clear its target through it).
TEST_F(NavigationArrowTest, AnArrowSwitchedOffBeforeAnyoneAskedIsFoundThroughTheRegistry) {
    // Each lambda returns the common interface pointer, so both lookups fit one function pointer
    // type and can be compared with the same arrow.
    const struct {
        const char* lookup;
        Construction::ITargetArrow* (*instance)();
    } lookups[] = {
        {"NavigationArrow",
         [] { return static_cast<Construction::ITargetArrow*>(NavigationArrow::Instance()); }},
        {"ITargetArrow", [] { return Construction::ITargetArrow::Instance(); }},
    };
    for (const auto& l : lookups) {
        // A world of its own for each lookup, so an arrow remembered in the first round cannot
        // answer the second.
        gw::test::TestWorld fresh;
        NavigationArrow& arrow = fresh.spawn("Arrow").addComponent<NavigationArrow>();
        auto& registry = fresh.spawn("Main").addComponent<Construction::MainController>();
        registry.controllers.emplace_back(&arrow);
        // The arrow goes off before the first frame and before any lookup, so no earlier answer
        // exists to fall back on. It can then be reached through the controllers list filled
        // above.
        arrow.OffArrow();
        fresh.frame();
        EXPECT_EQ(l.instance(), &arrow) << l.lookup;
    }
}

// The first letter of СoncretePump is the Cyrillic one, here and in the enumerator used by the
// test. Typed with a Latin C the name would be a different string and would not match.
const char* const pumpAtWork = R"({"objects": [
    {"name": "Main", "components": [{"type": "MainController", "fields": {"controllers": ["gui"]}}]},
    {"id": "gui", "name": "Gui", "components": [{"type": "GUIController"}]},
    {"name": "PumpDrive", "components": [{"type": "ScreenControl", "fields": {"type": "СoncretePump", "ScreenMode": "DRIVEMODE"}}]},
    {"name": "PumpWork", "components": [{"type": "ScreenControl", "fields": {"type": "СoncretePump", "ScreenMode": "WORKMODE"}}]},
    {"name": "Camera", "rotation": [20, 130, 0], "components": [{"type": "Camera", "fields": {"fieldOfView": 55}}], "children": [
        {"name": "Arrow", "position": [0.2, 1.15, 7], "components": [{"type": "NavigationArrow"}]}]},
    {"name": "Target", "position": [30, 0, -20]}]})";

// The pump's boom tip and hose end sit in the upper middle of its work view, where the arrow
// rides while driving.
TEST_F(NavigationArrowTest, InAWorkViewItRidesSmallerClearOfTheMiddleAndBackAsAuthoredToDrive) {
    w.load(pumpAtWork);
    auto* gui = Construction::registered<Construction::GUIController>();
    ASSERT_NE(gui, nullptr);
    auto* arrow = w->findObject("Arrow")->getComponent<NavigationArrow>();
    arrow->StartArrow(w->findObject("Target"));
    // Half of what the view shows at the arrow's depth: 7 * tan(27.5 degrees), about 3.64 m.
    // Dividing positions by it makes the top edge 1 and the side edge of a 4:3 window 4/3.
    const float halfHeight = 7.0f * std::tan(glm::radians(55.0f / 2));  // m, at the arrow
    // A frame follows the change of screen because the arrow's place and turn are read afterwards.
    const auto show = [&](Construction::ScreenControl::DrivingMode mode) {
        gui->showScreen(CarType::СoncretePump, mode);
        w.frame();
    };

    show(Construction::ScreenControl::DrivingMode::DRIVEMODE);
    // Kept as the direction to compare with in the work view, since camera and target do not move
    // between the two.
    const glm::quat driving = arrow->node().localRotation();
    EXPECT_EQ(arrow->node().localPosition(), glm::vec3(0.2f, 1.15f, 7.0f));

    show(Construction::ScreenControl::DrivingMode::WORKMODE);
    // Clear of the middle third of the view, where the tool is, and all of it still in view
    // (it reaches 0.8 m from its centre at its authored size) even in a 4:3 window.
    const gw::Node& working = arrow->node();
    // One axis clear of the middle is enough, hence the maximum below. The authored place would
    // fail: 1.15 / 3.64 is about 0.32, and less the reach of 0.8 / 3.64, about 0.22, it leaves
    // 0.1, well under a third.
    const glm::vec3 at = working.localPosition() / halfHeight;
    const float reach = 0.8f * working.localScale().x / halfHeight;
    EXPECT_GT(std::max(std::abs(at.x) - reach, std::abs(at.y) - reach), 1.0f / 3.0f);
    EXPECT_LT(std::abs(at.x) + reach, 4.0f / 3.0f);
    EXPECT_LT(std::abs(at.y) + reach, 1.0f);
    EXPECT_LT(working.localScale().x, 0.8f);
    // The depth must stay 7 m, or halfHeight would no longer describe the view at the arrow.
    EXPECT_FLOAT_EQ(working.localPosition().z, 7.0f);
    EXPECT_LT(glm::length(working.localRotation() - driving), 1e-5f) << "it points as it did";

    // Position and scale are compared for exact equality, so the authored values must come back
    // themselves, without rounding left over from the work view.
    show(Construction::ScreenControl::DrivingMode::DRIVEMODE);
    EXPECT_EQ(arrow->node().localPosition(), glm::vec3(0.2f, 1.15f, 7.0f));
    EXPECT_EQ(arrow->node().localScale(), glm::vec3(1.0f));
}

}  // namespace
