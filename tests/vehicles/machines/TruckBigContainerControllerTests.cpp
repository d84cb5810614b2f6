// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <string>

#include <gtest/gtest.h>

#include "platform/core/Math.h"
#include "platform/scene/LineRenderer.h"
#include "platform/scene/ParticleEffect.h"
#include "vehicles/MachineWorld.h"
#include "vehicles/machines/TruckBigContainerController.h"

namespace {

using gw::test::MachineWorld;

// A dump truck floating without gravity: its body with a tailgate, the tipping cylinder's
// anchors and line, and its load (an empty variant, then the loaded one with its dust).
std::string truckScene(const char* kind, const char* bodyRotation, bool loaded = true) {
    // The argument strings are pasted straight into the JSON, so bodyRotation must be the text of
    // a three-number array. It is used for the body and for the tailgate under it. The kind also
    // chooses the limits: "Belaz" gets 300 to 359 and any other kind gets 45 to 90, the pasted
    // piece finishing minAngle and adding maxAngle.
    return std::string(R"({"objects": [
    {"id": "lever", "name": "Lever", "components": [{"type": "Scrollbar", "fields": {"value": 0.5}}]},
    {"name": "Truck", "components": [
        {"type": "Vehicle", "fields": {"carType": ")") +
           kind + R"("}},
        {"type": "Rigidbody", "fields": {"useGravity": false}},
        {"type": "TruckBigContainerController", "fields": {
            "ContainerControls": "lever", "Container_t": "body", "Container_door_t": "door",
            "AnchorOnContainer": "onBody", "AnchorOnCar": "onCar", "line": "cylinder",
            "Contains": "load", "minAngle": )" +
           (std::string(kind) == "Belaz" ? "300, \"maxAngle\": 359" : "45, \"maxAngle\": 90") +
           R"(}}],
     "children": [
        {"id": "onCar", "name": "OnCar", "position": [0, 1, 1]},
        {"id": "cylinder", "name": "Cylinder", "components": [{"type": "LineRenderer"}]},
        {"id": "body", "name": "Body", "position": [0, 2, -2], "rotation": )" +
           bodyRotation + R"(, "children": [
            {"id": "onBody", "name": "OnBody", "position": [0, 0, 2]},
            {"id": "door", "name": "Door", "rotation": )" +
           bodyRotation + R"(},
            {"id": "load", "name": "Load", "children": [
                {"name": "Empty", "active": false},
                {"name": "Full", "active": )" +
           (loaded ? "true" : "false") + R"(, "children": [
                    {"name": "Dust", "components": [{"type": "ParticleEffect", "fields": {"playOnAwake": false}}]}]}]}]}]}]})";
}

// Loads one truck scene and keeps direct pointers to the objects the tests still need once they
// have been switched off.
struct TruckRig {
    MachineWorld w;
    TruckBigContainerController* truck = nullptr;
    gw::SceneObject* load = nullptr;  // found while active: searches skip inactive objects
    gw::ParticleEffect* dustEffect = nullptr;

    TruckRig(const char* kind, const char* bodyRotation, bool loaded = true) {
        w.load(truckScene(kind, bodyRotation, loaded));
        truck = w->findFirst<TruckBigContainerController>();
        load = w->findObject("Load");
        // Dust hangs under Full, which is inactive when loaded is false, so the search is told to
        // include inactive children.
        dustEffect = load->getComponentInChildren<gw::ParticleEffect>(true);
    }
    // Dereferences the lookup at once, so the name must belong to an object that is active at that
    // moment. Once the load may have been switched off, use the load member instead.
    gw::SceneObject& part(const char* name) { return *w->findObject(name); }
    float bodyX() { return part("Body").node().localEulerAngles().x; }
    void setLever(float value) { part("Lever").getComponent<gw::Scrollbar>()->setValue(value); }
    gw::ParticleEffect& dust() { return *dustEffect; }
};

// Follows one whole cycle: tip from 90, dump on passing 70, stop at 45, then go back up without
// dumping again.
TEST(TruckBig, TheBedTipsDumpsOnceAndReturns) {
    TruckRig rig("TruckBig", "[90, 0, 180]");
    // The load state and the dust effect are read only after one frame has run.
    rig.w.frame();
    EXPECT_TRUE(rig.truck->isConteinerFull) << "the active load variant fills it";
    EXPECT_EQ(rig.truck->groundParticle.get(), &rig.dust());
    EXPECT_FALSE(rig.dust().isPlaying());

    rig.setLever(1.0f);
    float last = rig.bodyX();
    // The frame limit ends the loop if the truck never dumps, so the test fails on the next check
    // and does not hang.
    for (int i = 0; i < 1200 && rig.truck->isConteinerFull; ++i) {
        // Read before the frame, so after the loop it holds the body's angle just ahead of the
        // frame that dumped. The check against 69.8 below depends on this order.
        last = rig.bodyX();
        rig.w.frame();
        EXPECT_LE(rig.bodyX(), last + 1e-3f) << "frame " << i << ": tipping lowers its X";
    }
    EXPECT_FALSE(rig.truck->isConteinerFull);
    EXPECT_LT(rig.truck->curRotation.x, 70.0f) << "dumped once the command went below 70";
    EXPECT_GT(last, 70.0f - 0.2f) << "and not before";
    EXPECT_TRUE(rig.dust().isPlaying());
    EXPECT_EQ(rig.truck->rotateModificator, -1.0f);

    // The two runs stand either side of the 1.2 s delay: the load is still there after 1.1 s and
    // gone after 1.3 s.
    rig.w.run(1.1f);
    EXPECT_TRUE(rig.load->activeSelf()) << "the load stays 1.2 s";
    rig.w.run(0.2f);
    EXPECT_FALSE(rig.load->activeSelf());

    rig.w.run(20.0f);
    EXPECT_NEAR(rig.bodyX(), 45.0f, 1.0f) << "stops at its minimum";
    EXPECT_NEAR(rig.part("Door").node().localEulerAngles().x, 45.0f, 1.0f)
        << "the tailgate keeps pace";
    // Stopped by hand so that a second dump on the way back would show up as dust playing again.
    rig.dust().stop();
    rig.setLever(0.0f);
    rig.w.run(30.0f);
    EXPECT_GT(rig.bodyX(), 89.0f) << "lowered back";
    EXPECT_FALSE(rig.dust().isPlaying()) << "a truck dumps once";

    const auto* cylinder = rig.part("Cylinder").getComponent<gw::LineRenderer>();
    // Drawn before the frame's easing has moved the body on by its last sliver.
    EXPECT_EQ(cylinder->position(0), rig.part("OnCar").node().position());
    // This end needs a tolerance because OnBody moves with the body after the line is drawn. OnCar
    // is not under the body, so the other end is compared exactly.
    EXPECT_LT(glm::distance(cylinder->position(1), rig.part("OnBody").node().position()), 1e-3f);
}

TEST(TruckBig, ALeverShortOfItsEndsMovesNothing) {
    // 80 lies between the limits of 45 and 90, so the body has room to move either way and only
    // the lever can be what holds it.
    TruckRig rig("TruckBig", "[80, 0, 180]");
    rig.setLever(0.99f);
    rig.w.run(2.0f);
    EXPECT_NEAR(rig.bodyX(), 80.0f, 0.01f);
    EXPECT_EQ(rig.truck->rotateModificator, 0.0f);
}

TEST(Belaz, ABodyReadingBelowItsDumpAngleDumpsOnTheFirstFrame) {
    // body rotation, whether it is loaded, whether the dust plays after one frame
    const struct {
        const char* rotation;
        bool loaded, dumps;
    } cases[] = {
        {"[0, 0, 0]", true, true}, {"[340, 0, 0]", true, false}, {"[0, 0, 0]", false, false}};
    // The dump angle is 325: a body at 0 reads below it and dumps at once, while one at 340 stays
    // full. Without a load no dust effect is found, so nothing can play.
    for (const auto& c : cases) {
        TruckRig rig("Belaz", c.rotation, c.loaded);
        rig.w.frame();
        EXPECT_EQ(rig.truck->groundParticle.get() != nullptr, c.loaded) << c.rotation;
        EXPECT_EQ(rig.truck->groundParticle && rig.dust().isPlaying(), c.dumps) << c.rotation;
        EXPECT_EQ(rig.truck->isConteinerFull, c.loaded && !c.dumps) << c.rotation;
    }
}

TEST(Belaz, TipsByRaisingItsAngle) {
    // Starting at 340 leaves room on both sides within 300 to 359. The same lever end that lowers
    // X on a TruckBig raises it here, hence the modificator of 1 and not -1.
    TruckRig rig("Belaz", "[340, 0, 0]");
    rig.setLever(1.0f);
    rig.w.run(1.0f);
    EXPECT_GT(rig.bodyX(), 341.0f);
    EXPECT_EQ(rig.truck->rotateModificator, 1.0f);
    rig.setLever(0.0f);
    rig.w.run(3.0f);
    EXPECT_LT(rig.bodyX(), 340.0f);
    EXPECT_TRUE(rig.truck->isConteinerFull) << "not yet below 325";
}

TEST(DumpTruck, OtherKindsDoNothingAndAPauseHoldsTheTruck) {
    // This kind gets the 45 to 90 limits too, and from 90 a full lever would tip a TruckBig, so a
    // body that stays put shows that the kind is what matters.
    TruckRig lorry("Track", "[90, 0, 180]");
    lorry.setLever(1.0f);
    lorry.w.run(2.0f);
    EXPECT_NEAR(lorry.bodyX(), 90.0f, 0.1f);

    TruckRig rig("TruckBig", "[90, 0, 180]");
    auto* body = rig.part("Truck").getComponent<gw::Rigidbody>();
    // Frames still run at time scale zero, and that is when the truck makes its body kinematic.
    // The first frame at normal scale gives it back to physics.
    rig.w->setTimeScale(0.0f);
    rig.w.frame();
    EXPECT_TRUE(body->isKinematic());
    rig.w->setTimeScale(1.0f);
    rig.w.frame();
    EXPECT_FALSE(body->isKinematic());
}

}  // namespace
