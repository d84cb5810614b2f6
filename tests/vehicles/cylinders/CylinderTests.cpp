// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/scene/LineRenderer.h"
#include "vehicles/MachineWorld.h"
#include "vehicles/cylinders/MoveCarHydroMech.h"
#include "vehicles/cylinders/Piston.h"
#include "vehicles/cylinders/RotateCarHydroMech.h"

namespace {

using gw::test::MachineWorld;

// A cylinder body between two anchors, not parented to each other.
struct CylinderRig {
    // The world must stay the first member: the references below spawn their objects from it, and
    // members are initialised in the order they are declared.
    MachineWorld w;
    gw::SceneObject& body = w.spawn("Body");
    gw::SceneObject& near = w.spawn("Near");
    gw::SceneObject& far = w.spawn("Far");
    Piston piston;

    // Leaves updatePistonSize at its default, so a test that wants stretching has to switch it on
    // itself.
    CylinderRig() {
        piston.pistonName = "boom cylinder";
        piston.part = &body;
        piston.pos1 = &near;
        piston.pos2 = &far;
        // Y and Z start at values other than 1, so a stretch that reset them instead of keeping
        // them would show.
        body.node().setLocalScale({1.0f, 0.3f, 0.4f});
    }
};

TEST(Piston, StretchesByTheAnchorsXDistanceAndSitsBetweenThem) {
    // far anchor (near one at the origin), expected X scale
    const struct {
        glm::vec3 far;
        float scaleX;
    } cases[] = {{{4.0f, 0.0f, 0.0f}, 4.0f},
                 {{-3.0f, 1.0f, 0.0f}, 3.0f},
                 {{0.0f, 5.0f, 6.0f}, 0.0f}};  // far away, yet at the same X
    // The second case is about 3.16 away but differs by 3 in X, so the scale is 3: the sign and
    // the Y offset are dropped. The third is about 7.8 away and still scales to 0.
    for (const auto& c : cases) {
        // A fresh rig for each case keeps the scale, position and rotation left by one case out of
        // the next.
        CylinderRig rig;
        rig.far.node().setPosition(c.far);
        rig.piston.updatePistonSize = true;
        rig.piston.UpdatePiston();
        const gw::Node& body = rig.body.node();
        EXPECT_FLOAT_EQ(body.localScale().x, c.scaleX) << "far at " << c.far;
        EXPECT_FLOAT_EQ(body.localScale().y, 0.3f) << "Y and Z scale stay";
        EXPECT_FLOAT_EQ(body.localScale().z, 0.4f);
        // The near anchor is at the origin, so the midpoint is half the far position: far at (4,
        // 0, 0) puts the body at (2, 0, 0).
        EXPECT_EQ(body.position(), c.far * 0.5f);
        EXPECT_LT(gw::angleBetween(body.forward(), c.far - body.position()), 0.1f);
    }
}

TEST(Piston, WithoutStretchingItOnlyFacesTheFarAnchorAndDrawsItsHoses) {
    CylinderRig rig;
    rig.body.node().setPosition({0.0f, 1.0f, 0.0f});
    // The far anchor differs from the body in Z alone, so facing it is a pure turn about Y, from
    // +Z round to -Z, which is the 180 degrees expected below.
    rig.far.node().setPosition({0.0f, 1.0f, -5.0f});
    rig.near.node().setPosition({2.0f, 0.0f, 0.0f});
    gw::LineRenderer& hose = rig.w.spawn("Hose").addComponent<gw::LineRenderer>();
    rig.piston.activePistonParts.push_back({&hose, &rig.near, &rig.far});
    rig.piston.activePistonParts.push_back({nullptr, &rig.near, &rig.far});  // skipped
    rig.piston.UpdatePiston();
    EXPECT_EQ(rig.body.node().position(), glm::vec3(0.0f, 1.0f, 0.0f));
    EXPECT_FLOAT_EQ(rig.body.node().localScale().x, 1.0f);
    EXPECT_NEAR(rig.body.node().eulerAngles().y, 180.0f, 1e-3f);
    // The two ends of the line are the world positions of the entry's own anchors, point 0 at the
    // first and point 1 at the second.
    EXPECT_EQ(hose.position(0), glm::vec3(2.0f, 0.0f, 0.0f));
    EXPECT_EQ(hose.position(1), glm::vec3(0.0f, 1.0f, -5.0f));
}

TEST(Piston, AMissingAnchorIsReportedEveryFrameAndNothingMoves) {
    CylinderRig rig;
    rig.piston.pos1.reset();
    // The far anchor is off to the side, so a piston that carried on without its near anchor would
    // have to turn to face it, and the rotation check at the end would catch that.
    rig.far.node().setPosition({3.0f, 0.0f, 0.0f});
    gw::LogCapture log;
    rig.piston.UpdatePiston();
    rig.piston.UpdatePiston();
    // Counts by level and exact text, so other lines in the log do not disturb the result. The
    // text begins with the pistonName set in the rig.
    int reports = 0;
    for (const gw::LogLine& line : log.lines())
        reports += line.level == gw::LogLevel::Error &&
                   line.text == "boom cylinder not setuped correctly!!!";
    EXPECT_EQ(reports, 2);
    EXPECT_EQ(rig.body.node().rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

// A rod between two joint points; the destination is moved by the tests.
template <typename Rod>
struct RodRig {
    MachineWorld w;
    gw::SceneObject& source = w.spawn("Source");
    gw::SceneObject& destination = w.spawn("Destination");
    gw::SceneObject& rod = w.spawn("Rod");
    Rod* mech = nullptr;

    RodRig() {
        // The source stays at the origin, so the joint distance begins at 3 along Z, with the rod
        // at 1 on the same line.
        destination.node().setPosition({0.0f, 0.0f, 3.0f});
        rod.node().setPosition({0.0f, 0.0f, 1.0f});
        // The rod is switched off before the component is added, because a component added to an
        // active object would be created at once, with both joint points still unset.
        rod.setActive(false);
        mech = &rod.addComponent<Rod>();
        mech->jointPointSource = &source;
        mech->jointPointDestination = &destination;
        rod.setActive(true);  // created now, with its joint points set
    }
};

TEST(MoveCarHydroMech, SlidesByTheChangeOfTheJointDistance) {
    RodRig<Construction::MoveCarHydroMech> rig;
    EXPECT_FLOAT_EQ(rig.mech->startDistance, 3.0f);
    // The offset is the current distance minus startDistance, added to the rod's starting place: 1
    // + (4.5 - 3) = 2.5, then 1 + (2 - 3) = 0, then 1 + (3 - 3) = 1. These values are exact in
    // binary, so EXPECT_EQ can be used.
    rig.destination.node().setPosition({0.0f, 0.0f, 4.5f});
    rig.w.frame();
    EXPECT_EQ(rig.rod.node().localPosition(), glm::vec3(0.0f, 0.0f, 2.5f)) << "out by 1.5";
    rig.destination.node().setPosition({0.0f, 0.0f, 2.0f});
    rig.w.frame();
    EXPECT_EQ(rig.rod.node().localPosition(), glm::vec3(0.0f, 0.0f, 0.0f)) << "in by 1";
    rig.destination.node().setPosition({0.0f, 0.0f, 3.0f});
    rig.w.frame();
    EXPECT_EQ(rig.rod.node().localPosition(), glm::vec3(0.0f, 0.0f, 1.0f))
        << "back at the start distance, back at the start";
}

TEST(RotateCarHydroMech, TurnsWithTheJointLineAndHoldsStillWithoutIt) {
    RodRig<Construction::RotateCarHydroMech> rig;
    rig.w.frames(3);
    EXPECT_EQ(rig.rod.node().rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f))
        << "joint points that do not move keep its rotation";

    rig.destination.node().setPosition({3.0f, 0.0f, 0.0f});  // the line turns 90 degrees
    rig.w.frame();
    EXPECT_NEAR(rig.rod.node().eulerAngles().y, 90.0f, 1e-3f);
    // A turn applied again on each frame, rather than once per change of the line, would carry the
    // rod on past 90 degrees here.
    rig.w.frames(3);
    EXPECT_NEAR(rig.rod.node().eulerAngles().y, 90.0f, 1e-3f) << "settled in one frame";
}

}  // namespace
