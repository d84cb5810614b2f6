// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/camera/CameraManager.h"

#include <vector>

#include <gtest/gtest.h>

#include "platform/camera/CameraFacilities.h"
#include "platform/camera/FollowCamera.h"
#include "platform/camera/OrbitCameraView.h"
#include "platform/core/Math.h"
#include "support/TestWorld.h"

namespace {

using gw::test::TestWorld;
using View = gw::CameraManager::View;

// Stands in for the game's orbit camera: records what the manager hands it.
class RecordingOrbit : public gw::Component, public gw::OrbitCameraView {
public:
    using Base = gw::Component;
    void setOrbit(gw::SceneObject& target, float distance) override {
        orbitTarget = &target;
        orbitDistance = distance;
    }
    gw::Ref<gw::SceneObject> orbitTarget;
    float orbitDistance = 0.0f;
};

// A view point whose kind can be set after creation, so one class serves for both cockpit and
// wheel markers.
class Point : public gw::CameraViewPoint {
public:
    View view() const override { return kind; }
    View kind = View::Cockpit;
};

const char* name(View view) {
    switch (view) {
        case View::Follow:
            return "Follow";
        case View::Orbit:
            return "Orbit";
        case View::Cockpit:
            return "Cockpit";
        case View::Wheel:
            return "Wheel";
    }
    // Reached only for a value outside the four enumerators.
    return "?";
}

// A lorry (root object) whose camera target is a child, with optional cockpit and wheel points
// on deeper children, and a main camera carrying the follow camera, the manager and optionally
// an orbit camera. The follow camera starts enabled.
struct Rig {
    Rig(bool withOrbit, bool withCockpit, bool withWheel) {
        gw::registerCameraFacilities();
        lorry.node().setPosition({0, 0, 50});
        follow.target = &target;
        manager = &camera.addComponent<gw::CameraManager>();
        if (withOrbit) {
            orbit = &camera.addComponent<RecordingOrbit>();
            // Only the follow camera may be on at the start, since the manager tells the current
            // view from which behaviours are enabled.
            orbit->setEnabled(false);
        }
        if (withCockpit)
            cockpit = &addPoint("Cab", Point::View::Cockpit, {0, 2, 1});
        if (withWheel)
            wheel = &addPoint("Wheel", Point::View::Wheel, {1.5f, 0.5f, -2});
        // Comes last, when the lorry stands in its place and the follow camera has its target.
        follow.Init();
    }

    Point& addPoint(const char* pointName, Point::View kind, glm::vec3 at) {
        // The extra Body level puts the marker two levels below the lorry, so the manager has to
        // search the whole subtree and not just direct children.
        gw::SceneObject& holder = w->createObject("Body", &lorry.node());
        gw::SceneObject& o = w->createObject(pointName, &holder.node());
        o.node().setLocalPosition(at);
        // A tilted marker makes expectAt() notice a camera that copies the position but not the
        // rotation.
        o.node().setLocalEulerAngles({10, 20, 0});
        Point& p = o.addComponent<Point>();
        p.kind = kind;
        return p;
    }

    // Compares world poses, with small tolerances for float rounding through the parent chain.
    void expectAt(const gw::Node& point, const char* why) {
        EXPECT_LT(glm::distance(camera.node().position(), point.position()), 1e-4f) << why;
        EXPECT_LT(gw::angleBetween(camera.node().rotation(), point.rotation()), 0.05f) << why;
    }

    TestWorld w;  // first member: the objects below live in it
    gw::SceneObject& lorry = w.spawn("Lorry");
    gw::SceneObject& target = w->createObject("CamTarget", &lorry.node());
    gw::SceneObject& camera = w.spawn("Camera");
    gw::FollowCamera& follow = camera.addComponent<gw::FollowCamera>();
    gw::CameraManager* manager = nullptr;
    // This pointer and the two below stay null unless the matching constructor flag is set, so a
    // test may use only the parts it asked for.
    RecordingOrbit* orbit = nullptr;
    Point* cockpit = nullptr;
    Point* wheel = nullptr;
};

// The full cycle is Follow, Orbit, Cockpit, Wheel and back to Follow. A view whose camera or
// marker is absent is passed over in the same NextView() call: with only a wheel point, one call
// goes from Follow straight to Wheel.
TEST(CameraManager, CycleSkipsViewsItCannotShow) {
    struct Case {
        bool orbit, cockpit, wheel;
        std::vector<View> views;  // after each NextView, starting from the follow view
    };
    const Case cases[] = {
        // orbit  cockpit wheel  views
        {true, true, true, {View::Orbit, View::Cockpit, View::Wheel, View::Follow, View::Orbit}},
        {true, false, false, {View::Orbit, View::Follow, View::Orbit}},
        {false, true, false, {View::Cockpit, View::Follow, View::Cockpit}},
        {true, false, true, {View::Orbit, View::Wheel, View::Follow}},
        {false, false, true, {View::Wheel, View::Follow}},
        {false, false, false, {View::Follow, View::Follow}},
    };
    for (const Case& c : cases) {
        // A fresh rig for each row, so each cycle starts from the follow view.
        Rig r(c.orbit, c.cockpit, c.wheel);
        std::string seen;
        for (View want : c.views) {
            r.manager->NextView();
            // Runs a frame after each switch, so the chosen view must also survive the manager's
            // own update.
            r.w.frame();
            seen += std::string(name(r.manager->currentView())) + " ";
            EXPECT_EQ(r.manager->currentView(), want)
                << "orbit " << c.orbit << " cockpit " << c.cockpit << " wheel " << c.wheel << ": "
                << seen;
        }
    }
}

TEST(CameraManager, EachViewSwitchesTheCameraBehaviours) {
    Rig r(true, true, true);
    // Set before the switch, because the orbit camera receives the distance through setOrbit()
    // when its view is entered.
    r.manager->orbitDistance = 17;

    r.manager->NextView();
    EXPECT_FALSE(r.follow.enabled()) << "orbit view: follow camera off";
    EXPECT_TRUE(r.orbit->enabled()) << "orbit view: orbit camera on";
    EXPECT_EQ(r.orbit->orbitTarget.get(), &r.target) << "orbits the followed node";
    EXPECT_FLOAT_EQ(r.orbit->orbitDistance, 17) << "at the manager's distance";

    r.manager->NextView();
    EXPECT_FALSE(r.follow.enabled() || r.orbit->enabled()) << "cockpit view: both off";
    // No frame has run since NextView(), so the pose must be applied by the switch itself;
    // otherwise the camera would show one frame from its old place.
    r.expectAt(r.cockpit->node(), "camera takes the cockpit point's pose at once");
    // Moving and turning the lorry carries its markers along. The camera is not a child of the
    // lorry, so the manager has to copy the new pose during the frame.
    r.lorry.node().translate({3, 0, 4});
    r.lorry.node().rotate({0, 30, 0});
    r.w.frame();
    r.expectAt(r.cockpit->node(), "and rides with the vehicle");

    r.manager->NextView();
    r.w.frame();
    r.expectAt(r.wheel->node(), "wheel view");

    r.manager->NextView();
    EXPECT_TRUE(r.follow.enabled()) << "back to the follow camera";
    EXPECT_FALSE(r.orbit->enabled());
    // Again no frame has run: the height above the target must come from the switch back to the
    // follow view.
    EXPECT_GT(r.camera.node().position().y, r.target.node().position().y + 3.9f)
        << "follow camera re-initialised behind and above the target";
}

TEST(CameraManager, TakesUpViewsSwitchedByOthers) {
    Rig r(true, true, true);
    // The camera button switched to the orbit: the next view after it is the cockpit.
    r.follow.setEnabled(false);
    // Swaps the two behaviours without telling the manager. currentView() must report the orbit at
    // once, so it has to go by the enabled components and not by a remembered step.
    r.orbit->setEnabled(true);
    EXPECT_EQ(r.manager->currentView(), View::Orbit);
    r.manager->NextView();
    EXPECT_EQ(r.manager->currentView(), View::Cockpit);

    // A script turns the follow camera back on during the cockpit view: the manager lets go.
    r.follow.setEnabled(true);
    // Moves the cockpit point away as well. A camera still held by the manager would move with it
    // and end at distance 0.
    r.lorry.node().translate({0, 0, 10});
    r.w.frame();
    EXPECT_EQ(r.manager->currentView(), View::Follow);
    EXPECT_GT(glm::distance(r.camera.node().position(), r.cockpit->node().position()), 1.0f)
        << "no longer pinned to the cockpit point";
}

TEST(CameraManager, FallsBackToFollowWhenTheViewPointGoes) {
    Rig r(true, true, false);
    // Two steps, through Orbit to Cockpit.
    r.manager->NextView();
    r.manager->NextView();
    ASSERT_EQ(r.manager->currentView(), View::Cockpit);
    // The marker goes while its view is showing. The manager has to notice during the next frame
    // and turn the follow camera back on, without a NextView() call.
    r.cockpit->object().setActive(false);
    r.w.frame();
    EXPECT_EQ(r.manager->currentView(), View::Follow);
    EXPECT_TRUE(r.follow.enabled());
}

TEST(CameraManager, MarkersOfTheNamedVehicleOnly) {
    Rig r(false, true, false);
    // A second vehicle that has only a wheel point, which is just the view the lorry lacks. A
    // search over the whole scene would wrongly offer it.
    gw::SceneObject& other = r.w.spawn("Crane");
    gw::SceneObject& cab = r.w->createObject("Cab", &other.node());
    cab.addComponent<Point>().kind = Point::View::Wheel;

    r.manager->NextView();
    EXPECT_EQ(r.manager->currentView(), View::Cockpit) << "the followed lorry's own marker";
    r.manager->NextView();
    EXPECT_EQ(r.manager->currentView(), View::Follow)
        << "another vehicle's wheel point is not used";

    // From Follow the cycle now passes Orbit, as the rig has no orbit camera, and Cockpit, which
    // the crane lacks, and stops at the crane's wheel point.
    r.manager->vehicle = &other;
    r.manager->NextView();
    EXPECT_EQ(r.manager->currentView(), View::Wheel) << "an explicit vehicle is searched instead";
}

TEST(CameraManager, WithoutFollowedNodeOnlyMarkersOfTheNamedVehicle) {
    Rig r(true, false, true);
    // With no followed node the orbit camera has nothing to circle, and with no vehicle set there
    // is nowhere to look for markers, so the cycle comes back to Follow.
    r.follow.target.reset();
    r.manager->NextView();
    EXPECT_EQ(r.manager->currentView(), View::Follow) << "nothing to show: stays";
    // Naming the lorry makes its wheel point reachable. The orbit view is still skipped, since it
    // depends on the followed node and not on the vehicle.
    r.manager->vehicle = &r.lorry;
    r.manager->NextView();
    EXPECT_EQ(r.manager->currentView(), View::Wheel);
}

}  // namespace
