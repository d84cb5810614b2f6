// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <string>

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "vehicles/MachineWorld.h"
#include "vehicles/parts/VehicleController.h"

namespace {

using gw::test::MachineWorld;
using Axis = MovingPart::axisOfRotation;

// One frame at 60 per second, so a speed of 60 degrees per second turns a part by 1 degree.
constexpr float kFrame = 1.0f / 60.0f;

// A machine with one rotating part named `partName` driven by the axis "Boom".
struct BoomRig {
    // Declared first because machine and boom are spawned from it, and members are initialised in
    // the order they are declared.
    MachineWorld w;
    gw::SceneObject& machine = w.spawn("Machine");
    gw::SceneObject& boom = w.spawnUnder(machine, "Boom");
    VehicleController* controller = nullptr;

    // The part is taken by value because the rig fills in its object and axis name. The caller
    // only describes how it turns and where it starts.
    explicit BoomRig(MovingPart part, glm::vec3 startEuler = glm::vec3(0.0f)) {
        boom.node().setLocalEulerAngles(startEuler);
        part.part = &boom;
        part.InputAxesName = "Boom";
        controller = &machine.addComponent<VehicleController>();
        controller->parts.push_back(part);
        // Start-up work and its log lines fall in this idle frame, so a test that captures the log
        // afterwards sees only its own pushes.
        w.frame(kFrame);  // the first frame, with no input yet
    }
    // Readings run from 0 to 360, so an angle of -20 comes back as 340.
    float angle(int axis) const { return boom.node().localEulerAngles()[axis]; }
    // The axis keeps its value after the call, until the next push changes it.
    void push(float value, int frames) {
        w.setAxis("Boom", value);
        w.frames(frames);
    }
};

// Describes a part turning about Y between two limits. The window is how near a limit, in degrees,
// the part must be to snap onto it. Leaving the name empty means no end state is recorded.
MovingPart limitedY(float minAngle, float maxAngle, float window, float speed,
                    std::string name = {}) {
    MovingPart p;
    p.current_axis = Axis::axis_y;
    p.speedAngle = speed;
    p.isLimited = true;
    p.minAngle = minAngle;
    p.maxAngle = maxAngle;
    p.limitCondition = window;
    p.PartName = std::move(name);
    return p;
}

TEST(MovingPart, TurnsOnlyWhenPushedAtLeastHalfWay) {
    // axis value, degrees turned in one frame at 60 degrees per second
    const struct {
        float value, degrees;
    } cases[] = {{0.0f, 0.0f}, {0.49f, 0.0f},  {-0.49f, 0.0f}, {0.5f, 0.5f},
                 {1.0f, 1.0f}, {-0.5f, -0.5f}, {-1.0f, -1.0f}};
    // Half way counts as pushed, so 0.5 turns the part and 0.49 does not. Past that the input
    // scales the step: 0.5 of 60 degrees per second over a sixtieth of a second is half a degree.
    for (const auto& c : cases) {
        MovingPart p;
        p.current_axis = Axis::axis_x;
        p.speedAngle = 60.0f;
        // Starting at 10 keeps the backward cases clear of the wrap at 0, so -1 reads 9 and not
        // 359.
        BoomRig rig(p, {10.0f, 0.0f, 0.0f});
        rig.push(c.value, 1);
        EXPECT_NEAR(rig.angle(0), 10.0f + c.degrees, 1e-3f) << "axis " << c.value;
        EXPECT_FLOAT_EQ(rig.controller->parts[0].axisValue, c.value) << "the latest input is kept";
    }
}

TEST(MovingPart, DrivenToItsLimitItStopsThereAndRecordsWhichEnd) {
    BoomRig rig(limitedY(-20.0f, 30.0f, 5.0f, 40.0f, "boom-limit"));
    // Unlimited, 120 frames at 40 degrees per second would cover 80 degrees, far past the limit at
    // 30. The recorded state is true for the maximum end and false for the minimum.
    rig.push(1.0f, 120);
    EXPECT_NEAR(rig.angle(1), 30.0f, 1e-3f) << "two seconds at 40 degrees/s end on the limit";
    EXPECT_TRUE(VehicleController::movingPartStates.at("boom-limit"));

    // One step back is about 0.67 degrees, to 29.33. That is still inside the 5 degree window of
    // the maximum, so the snap must depend on the direction of the push.
    rig.push(-1.0f, 1);
    EXPECT_LT(rig.angle(1), 30.0f - 0.5f) << "a limit holds only motion towards it";
    rig.push(-1.0f, 120);
    EXPECT_NEAR(rig.angle(1), 340.0f, 1e-3f) << "-20 reads 340";
    EXPECT_FALSE(VehicleController::movingPartStates.at("boom-limit"));
}

TEST(MovingPart, SnapsOntoTheLimitFromInsideTheWindow) {
    // At 1 degree per second a frame adds only about 0.017 degrees. Reaching 30 from 27 in one
    // frame can therefore only be the snap, as 27 is within 5 of the limit.
    BoomRig rig(limitedY(-30.0f, 30.0f, 5.0f, 1.0f, "snap-27"), {0.0f, 27.0f, 0.0f});
    rig.push(1.0f, 1);
    EXPECT_NEAR(rig.angle(1), 30.0f, 1e-4f) << "lands on the limit, not 27 + a step";
    EXPECT_TRUE(VehicleController::movingPartStates.at("snap-27"));
}

TEST(MovingPart, AnUnnamedPartRecordsNothing) {
    // The state map is static and may hold entries from other tests, so it is compared with a copy
    // taken beforehand and not with an empty map.
    const auto before = VehicleController::movingPartStates;
    BoomRig rig(limitedY(-30.0f, 30.0f, 5.0f, 60.0f), {0.0f, 27.0f, 0.0f});
    rig.push(1.0f, 3);
    EXPECT_NEAR(rig.angle(1), 30.0f, 1e-4f);
    EXPECT_EQ(VehicleController::movingPartStates, before);
}

TEST(MovingPart, ANegativeLimitIsSetAgainEveryFrameAndHoldsThePart) {
    // The Euler reading of -30 is 330, so the part is never "exactly at" its limit.
    BoomRig rig(limitedY(-30.0f, 30.0f, 5.0f, 60.0f, "negative-limit"), {0.0f, 333.0f, 0.0f});
    // 333 is 3 degrees from the limit's reading of 330, inside the window of 5, so the first push
    // snaps it there.
    rig.push(-1.0f, 1);
    EXPECT_NEAR(rig.angle(1), 330.0f, 1e-3f);
    for (int i = 0; i < 3; ++i) {
        // Erasing the entry before each push means that finding it afterwards proves this very
        // frame wrote it.
        VehicleController::movingPartStates.erase("negative-limit");
        rig.push(-1.0f, 1);
        EXPECT_NEAR(rig.angle(1), 330.0f, 1e-3f) << "frame " << i << ": does not move";
        EXPECT_EQ(VehicleController::movingPartStates.count("negative-limit"), 1u)
            << "frame " << i << ": its state is written again";
    }
}

TEST(MovingPart, AStepWiderThanTwiceTheWindowJumpsOverTheLimit) {
    // 600 degrees/s is 10 degrees a frame against a window of 2 either side.
    BoomRig rig(limitedY(-90.0f, 30.0f, 2.0f, 600.0f), {0.0f, 25.0f, 0.0f});
    // The window covers 28 to 32. The part goes from 25 to 35, and neither angle is inside, so no
    // frame ever sees it near the limit.
    rig.push(1.0f, 1);
    EXPECT_NEAR(rig.angle(1), 35.0f, 1e-3f) << "lands beyond the window without snapping";
    rig.push(1.0f, 1);
    EXPECT_NEAR(rig.angle(1), 45.0f, 1e-3f) << "and carries on";
}

TEST(MovingPart, AnUnlimitedPartTurnsWithoutEnd) {
    MovingPart p;
    p.current_axis = Axis::axis_y;
    p.speedAngle = 180.0f;
    p.maxAngle = 30.0f;  // ignored without isLimited
    // At 3 degrees a frame the part cannot jump over a window of 5 either side of 30, so isLimited
    // alone is what lets it pass.
    p.limitCondition = 5.0f;
    BoomRig rig(p);
    rig.push(1.0f, 150);  // 2.5 s: 450 degrees
    // 450 degrees is one full turn and 90 more, and the reading drops the full turn.
    EXPECT_NEAR(rig.angle(1), 90.0f, 1e-2f);
}

TEST(MovingPart, AZPartAtExactlyZeroChecksItsLimitsOnY) {
    MovingPart p = limitedY(-30.0f, 30.0f, 5.0f, 60.0f, "z-on-y");
    p.current_axis = Axis::axis_z;
    // Z starts at exactly 0 while Y is 2 degrees from its limit, so the Y angle is the one tested
    // and snapped although the part turns about Z.
    BoomRig rig(p, {0.0f, 28.0f, 0.0f});
    gw::LogCapture log;
    rig.push(1.0f, 1);
    EXPECT_NEAR(rig.angle(1), 30.0f, 1e-3f) << "Y is snapped to the limit";
    EXPECT_NEAR(rig.angle(2), 0.0f, 1e-3f) << "and Z does not turn in that frame";
    EXPECT_TRUE(log.contains(gw::LogLevel::Info, "AT START [Boom] xyz: (0.00, 28.00, 0.00)"));
    EXPECT_FALSE(log.contains("ROTATE: "));
}

TEST(MovingPart, AZPartLogsTheAngleItTurnsFrom) {
    MovingPart p;
    p.current_axis = Axis::axis_z;
    p.speedAngle = 60.0f;
    BoomRig rig(p, {0.0f, 0.0f, 10.0f});
    gw::LogCapture log;
    // The part ends at 11 but the log says 10, so the line is written from the angle read before
    // the turn.
    rig.push(1.0f, 1);
    EXPECT_NEAR(rig.angle(2), 11.0f, 1e-3f);
    EXPECT_TRUE(log.contains("AT START [Boom] xyz: (0.00, 0.00, 10.00)"));
    EXPECT_TRUE(log.contains("ROTATE: 10"));
}

TEST(MovingPart, WithoutAnAxisNameThePartIsSilent) {
    // Built by hand because BoomRig always gives its part an axis name.
    MachineWorld w;
    gw::SceneObject& machine = w.spawn("Machine");
    gw::SceneObject& boom = w.spawnUnder(machine, "Boom");
    MovingPart p;
    p.part = &boom;
    p.speedAngle = 60.0f;
    auto& controller = machine.addComponent<VehicleController>();
    controller.parts.push_back(p);
    w.setAxis("", 1.0f);
    w.frames(10);
    EXPECT_EQ(boom.node().localRotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

// A machine with one sliding part along local Y, 0 to 2, at 3 units/s on the axis "Slide".
struct SlideRig {
    MachineWorld w;
    gw::SceneObject& machine = w.spawn("Machine");
    gw::SceneObject& stick = w.spawnUnder(machine, "Stick");
    // Initialised after machine, which it is added to, so the declaration order must stay.
    VehicleController& controller = machine.addComponent<VehicleController>();

    // The default condition leaves the part free to move. Tests of conditions pass their own.
    explicit SlideRig(Condition condition = {}) {
        MovingPartInSpace p;
        p.part = &stick;
        p.condition = std::move(condition);
        p.minPos = {0.0f, 0.0f, 0.0f};
        p.maxPos = {0.0f, 2.0f, 0.0f};
        p.speed = 3.0f;
        p.moveBy = MovingPartInSpace::Axis::yAxis;
        p.InputAxesName = "Slide";
        controller.movingParts.push_back(p);
        // X and Z lie outside the 0 to 0 range of the bounds on purpose: if the bounds were
        // applied to axes other than moveBy, they would be pulled to 0. Y starts midway so it can
        // slide both ways.
        stick.node().setLocalPosition({5.0f, 1.0f, 7.0f});
    }
    // There is no idle frame as in BoomRig, so on a new rig this is the first frame and already
    // carries the input.
    glm::vec3 afterOneFrame(float value) {
        w.setAxis("Slide", value);
        w.frame(kFrame);
        return stick.node().localPosition();
    }
};

TEST(MovingPartInSpace, SlidesAtFullSpeedOnlyPastSevenTenths) {
    // axis value, local Y after one frame from 1 (3 units/s: 0.05 a frame)
    const struct {
        float value, y;
    } cases[] = {{0.7f, 1.0f}, {-0.7f, 1.0f}, {0.71f, 1.05f}, {1.0f, 1.05f}, {-0.71f, 0.95f}};
    // The threshold itself does not count: 0.7 stays still and 0.71 moves. The input gives only
    // the direction, so 0.71 and 1.0 both cover the full 0.05. A new rig for each case starts
    // again from 1.
    for (const auto& c : cases) {
        SlideRig rig;
        const glm::vec3 p = rig.afterOneFrame(c.value);
        EXPECT_NEAR(p.y, c.y, 1e-4f) << "axis " << c.value;
        EXPECT_EQ(p.x, 5.0f) << "the other axes stay";
        EXPECT_EQ(p.z, 7.0f);
    }
}

TEST(MovingPartInSpace, StopsAtItsBounds) {
    SlideRig rig;
    // A second at 3 units per second would carry the part from 1 to 4, and back from 2 to -1, so
    // both runs end against a bound.
    rig.w.setAxis("Slide", 1.0f);
    rig.w.run(1.0f);
    EXPECT_FLOAT_EQ(rig.stick.node().localPosition().y, 2.0f);
    rig.w.setAxis("Slide", -1.0f);
    rig.w.run(1.0f);
    EXPECT_FLOAT_EQ(rig.stick.node().localPosition().y, 0.0f);
}

TEST(MovingPartInSpace, MovesOnlyWhileItsConditionHolds) {
    // Conditions are static and shared by every controller, so they can be set before any rig
    // exists.
    VehicleController::conditions["slide-held"] = true;
    VehicleController::conditions["slide-not-held"] = false;
    // condition, required state, whether it moves
    const struct {
        const char* name;
        bool state;
        bool moves;
    } cases[] = {{"", false, true},
                 {"", true, true},
                 {"slide-held", true, true},
                 {"slide-held", false, false},
                 {"slide-not-held", false, true},
                 {"slide-not-held", true, false},
                 {"slide-never-set", false, false}};
    for (const auto& c : cases) {
        SlideRig rig(Condition{c.name, c.state});
        // The part starts at exactly 1 with room to move, so any other value means that the
        // condition let it slide. The name that was never set blocks the part even when false is
        // required: missing is not the same as false.
        const float y = rig.afterOneFrame(1.0f).y;
        EXPECT_EQ(y != 1.0f, c.moves) << "\"" << c.name << "\" must be " << c.state;
    }
    // Indexing a standard map with a missing key would insert it, so the check has to look the
    // name up another way.
    EXPECT_EQ(VehicleController::conditions.count("slide-never-set"), 0u)
        << "reading a condition does not add it";
}

TEST(RotatingPart, SpinsAFixedAnglePerFrameWhileSwitchedOn) {
    MachineWorld w;
    gw::SceneObject& machine = w.spawn("Machine");
    gw::SceneObject& drum = w.spawnUnder(machine, "Drum");
    gw::SceneObject& drumMount = w.spawnUnder(machine, "DrumMount");
    RotatingPart blade;
    blade.bladeName = "drum";
    blade.part = &drum;
    blade.axisOfRotation = Axis::axis_z;
    blade.turnDirection = RotatingPart::Direction::CounterClockWise;
    blade.speed = 2.0f;
    blade.bladeParent = &drumMount;
    auto& controller = machine.addComponent<VehicleController>();
    controller.blades.push_back(blade);

    w.frames(3);
    EXPECT_NEAR(drum.node().localEulerAngles().z, 0.0f, 1e-4f) << "off until started";

    controller.findAndStartBlade("drum");
    // The two frames differ threefold in length yet each turns the drum by 2 degrees, giving -4,
    // which reads 356. The speed of a blade is degrees per frame, not per second.
    w.frame(1.0f / 60.0f);
    w.frame(1.0f / 20.0f);
    EXPECT_NEAR(drum.node().localEulerAngles().z, 356.0f, 1e-3f)
        << "2 degrees backwards per frame, whatever the frame's length";

    controller.findAndStopBlade("drum");
    // An unknown name is ignored. Had it started the drum, the three frames below would have moved
    // it on from 356.
    controller.findAndStartBlade("no such blade");
    w.frames(3);
    EXPECT_NEAR(drum.node().localEulerAngles().z, 356.0f, 1e-3f);
    EXPECT_EQ(controller.findBladeParent("drum"), &drumMount);
    EXPECT_EQ(controller.findBladeParent("no such blade"), nullptr);
}

TEST(PartAlwaysLookOneDirection, AimsAtTheTargetMovedOntoItsOwnCoordinates) {
    MachineWorld w;
    gw::SceneObject& machine = w.spawn("Machine");
    gw::SceneObject& part = w.spawnUnder(machine, "Cab");
    gw::SceneObject& target = w.spawn("Target");
    part.node().setPosition({1.0f, 2.0f, 0.0f});
    target.node().setPosition({4.0f, 9.0f, 3.0f});
    PartAlwaysLookOneDirection look;
    look.part = &part;
    look.objectToLook = &target;
    look.copy_pos_y = true;
    auto& controller = machine.addComponent<VehicleController>();
    controller.oneDirectionParts.push_back(look);
    // The target itself is moved, from a height of 9 to the part's 2. The direction is then 3
    // along X and 3 along Z, a level yaw of 45 degrees. With the old height the part would have
    // pitched up as well.
    w.frame(kFrame);
    EXPECT_EQ(target.node().position(), glm::vec3(4.0f, 2.0f, 3.0f)) << "takes the part's Y";
    EXPECT_NEAR(part.node().eulerAngles().y, 45.0f, 1e-3f) << "faces it level";
}

TEST(PartAlwaysLookOneDirection, AFixedAngleIsForcedAfterAiming) {
    // forced axis, which Euler angles are read, forced component
    const struct {
        int axis;
        bool world;
        int component;
    } cases[] = {{0, true, 0}, {1, true, 1}, {2, false, 2}};
    for (const auto& c : cases) {
        MachineWorld w;
        gw::SceneObject& machine = w.spawn("Machine");
        // With the machine yawed by 20, world and local yaw differ, so the test can tell which of
        // the two is forced.
        machine.node().setEulerAngles({0.0f, 20.0f, 0.0f});
        gw::SceneObject& part = w.spawnUnder(machine, "Cab");
        gw::SceneObject& target = w.spawn("Target");
        // Straight ahead of the part along world Z, so aiming alone gives world angles of zero and
        // the 12 must come from the fixed rotation.
        target.node().setPosition({0.0f, 0.0f, 5.0f});
        PartAlwaysLookOneDirection look;
        look.part = &part;
        look.objectToLook = &target;
        look.fixedRotation = true;
        look.rotation = 12.0f;
        look.axis = c.axis;
        machine.addComponent<VehicleController>().oneDirectionParts.push_back(look);
        w.frame(kFrame);
        const glm::vec3 e = c.world ? part.node().eulerAngles() : part.node().localEulerAngles();
        EXPECT_NEAR(e[c.component], 12.0f, 1e-3f) << "axis " << c.axis;
    }
}

TEST(VehicleController, UpdatesPartsBeforeTheCylindersThatFollowThem) {
    MachineWorld w;
    gw::SceneObject& machine = w.spawn("Machine");
    gw::SceneObject& boom = w.spawnUnder(machine, "Boom");
    gw::SceneObject& tip = w.spawnUnder(boom, "Tip");
    gw::SceneObject& cylinder = w.spawnUnder(machine, "Cylinder");
    gw::SceneObject& base = w.spawnUnder(machine, "Base");
    // The tip is 4 units from the boom's pivot and the cylinder 2 units behind it, so the tip
    // starts 6 units from the cylinder.
    tip.node().setLocalPosition({0.0f, 0.0f, 4.0f});
    cylinder.node().setLocalPosition({0.0f, 0.0f, -2.0f});
    base.node().setLocalPosition({0.0f, 0.0f, -2.0f});
    MovingPart p;
    p.part = &boom;
    p.current_axis = Axis::axis_x;
    p.speedAngle = 60.0f;
    p.InputAxesName = "Boom";
    Piston piston;
    piston.pistonName = "lift";
    piston.part = &cylinder;
    piston.pos1 = &base;
    piston.pos2 = &tip;
    auto& controller = machine.addComponent<VehicleController>();
    controller.parts.push_back(p);
    controller.pistons.push_back(piston);

    w.setAxis("Boom", -1.0f);
    for (int i = 0; i < 30; ++i) {
        w.frame(kFrame);
        // Measured after the frame. The tip moves about 0.07 units a frame, so a cylinder aimed
        // before the boom turned would be off by roughly 0.67 degrees at the start, well over the
        // 0.1 allowed.
        const glm::vec3 toTip = tip.node().position() - cylinder.node().position();
        EXPECT_LT(gw::angleBetween(cylinder.node().forward(), toTip), 0.1f)
            << "frame " << i << ": the cylinder faces where the boom's tip is now";
    }
    EXPECT_NEAR(boom.node().localEulerAngles().x, 330.0f, 1e-2f) << "the boom rose 30 degrees";
}

TEST(VehicleController, TheFirstFrameAimsTheCylindersAndReportsAMissingPartList) {
    MachineWorld w;
    gw::SceneObject& machine = w.spawn("Machine");
    gw::SceneObject& cylinder = w.spawnUnder(machine, "Cylinder");
    gw::SceneObject& anchor = w.spawnUnder(machine, "Anchor");
    anchor.node().setLocalPosition({3.0f, 0.0f, 0.0f});
    Piston piston;
    piston.part = &cylinder;
    piston.pos2 = &anchor;  // pos1 missing: every frame's update is refused
    auto& controller = machine.addComponent<VehicleController>();
    controller.pistons.push_back(piston);
    // Capturing has to begin before the first frame, because that is when the empty parts list is
    // reported.
    gw::LogCapture log;
    w.frame(kFrame);
    EXPECT_TRUE(log.contains(gw::LogLevel::Error, "You fogot set up Moving parts!!"));
    // The anchor lies along X from the cylinder, which is a yaw of 90. The cylinder is aimed once
    // at the start using pos2, even though the later updates need pos1 too.
    EXPECT_NEAR(cylinder.node().eulerAngles().y, 90.0f, 1e-3f) << "turned to its far anchor";
}

TEST(VehicleController, FieldsLoadFromASceneByTheirNames) {
    MachineWorld w;
    w.load(R"({"objects": [{"name": "Machine", "components": [{"type": "VehicleController",
        "fields": {
            "parts": [{"part": "boom", "speedAngle": 60, "current_axis": "axis_y",
                       "isLimited": true, "minAngle": -30, "maxAngle": 30,
                       "limitCondition": 5, "InputAxesName": "Boom", "PartName": "scene-boom"}],
            "movingParts": [{"part": "stick", "speed": 3, "moveBy": "zAxis",
                             "minPos": [0, 0, 0], "maxPos": [0, 0, 2], "InputAxesName": "Boom",
                             "condition": {"condition": "", "state": false}}],
            "blades": [{"bladeName": "b", "part": "stick", "turnDirection": "ClockWise",
                        "axisOfRotation": "axis_z", "speed": 1, "isRotating": true}]}}],
        "children": [{"id": "boom", "name": "Boom"}, {"id": "stick", "name": "Stick"}]}]})");
    // Both the boom and the stick listen to this axis, so one input drives them to their ends.
    w.setAxis("Boom", 1.0f);
    // In one second the boom could turn 60 degrees and the stick slide 3 units, so they stop at 30
    // and 2 only if the limits were loaded. The blade spins the same stick about Z, which leaves
    // its local position alone.
    w.run(1.0f);
    gw::SceneObject& machine = *w->findObject("Machine");
    EXPECT_NEAR(machine.node().find("Boom")->localEulerAngles().y, 30.0f, 1e-3f);
    EXPECT_TRUE(VehicleController::movingPartStates.at("scene-boom"));
    EXPECT_FLOAT_EQ(machine.node().find("Stick")->localPosition().z, 2.0f);
}

}  // namespace
