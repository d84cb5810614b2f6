// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
// The game's machine prefabs at work: the parts their levers move and what follows them.
#include <string_view>

#include <gtest/gtest.h>

#include "platform/core/Math.h"
#include "vehicles/PrefabYard.h"
#include "vehicles/parts/VehicleController.h"

namespace {

// The ground box is 2 m thick and centred at y = -1, so its top face is y = 0 and both machines
// start 0.3 m above it. Tests reach parts by object name, so the names used in their paths must
// match this scene and the prefabs.
const char* const yard = R"({"objects": [
    {"name": "Ground", "position": [0, -1, 0], "components": [{"type": "BoxCollider", "fields": {"size": [200, 2, 200]}}]},
    {"prefab": "prefabs/lorry.json", "id": "lorry", "name": "Lorry", "position": [0, 0.3, 0]},
    {"prefab": "prefabs/excavator.json", "id": "excavator", "position": [30, 0.3, 0]}]})";

class PrefabWork : public gw::test::PrefabYard {
protected:
    void SetUp() override {
        w.load(yard);
        w.frame();
    }
    // "Machine/Child/..." from the machine's root object.
    gw::Node& node(std::string_view path) {
        // Splits at the first slash only: "Lorry/Body" becomes "Lorry" and "Body", and deeper
        // slashes stay in the child path. The path needs a slash, since without one the whole
        // string would serve as both machine and child. The base class is named in the call
        // because this overload hides its two-argument one.
        const std::size_t slash = path.find('/');
        return PrefabYard::node(path.substr(0, slash), path.substr(slash + 1));
    }
};

TEST_F(PrefabWork, TheLorrysBedTipsToItsStopAndBackAndTheTipReadsWhereItStopped) {
    gw::Node& body = node("Lorry/Body");
    hold("Lever1", -1.0f, 5.0f);
    // Angles read back in 0 to 360, so a tip of -50 degrees about X shows as 310. The bed's
    // forward axis then rises by sin 50, about 0.77, which clears the 0.7 below.
    EXPECT_NEAR(body.localEulerAngles().x, 310.0f, 0.5f) << "tipped 50 degrees, front up";
    EXPECT_GT(body.forward().y, 0.7f) << "the bed's front end rises";
    ASSERT_TRUE(VehicleController::movingPartStates.contains("Track"));
    EXPECT_FALSE(VehicleController::movingPartStates.at("Track")) << "stopped at its minimum";

    hold("Lever1", 1.0f, 5.0f);
    EXPECT_NEAR(body.localEulerAngles().x, 0.0f, 0.01f) << "down on the chassis";
    EXPECT_TRUE(VehicleController::movingPartStates.at("Track"));
}

// Each cylinder's barrel and rod point at each other's anchor, however the joint stands.
TEST_F(PrefabWork, TheExcavatorsCylindersFollowTheirJoints) {
    const char* const cylinders[][2] = {
        // barrel, rod
        {"Excavator/Tower/BoomCylinderBarrel", "Excavator/Tower/Boom/BoomLine/BoomCylinderRod"},
        {"Excavator/Tower/Boom/BoomLine/StickCylinderBarrel",
         "Excavator/Tower/Boom/BoomLine/Stick/StickCylinderRod"},
    };
    // Looks the parts up by path and compares directions in world space, so it can run again after
    // any change of pose. A dot product above 0.999 allows each part about 2.5 degrees of error.
    auto check = [&](const char* when) {
        for (const auto& c : cylinders) {
            gw::Node& barrel = node(c[0]);
            gw::Node& rod = node(c[1]);
            const glm::vec3 line = glm::normalize(rod.position() - barrel.position());
            EXPECT_GT(glm::dot(barrel.forward(), line), 0.999f) << c[0] << " " << when;
            EXPECT_GT(glm::dot(rod.forward(), -line), 0.999f) << c[1] << " " << when;
        }
    };
    w.frame();
    check("at rest");
    // Poses the joints directly, without the levers, so only the following is tested. The frame
    // afterwards is needed for the cylinders to aim along the new line before the check.
    node("Excavator/Tower/Boom").setLocalEulerAngles({0.0f, 270.0f, 25.0f});
    node("Excavator/Tower/Boom/BoomLine/Stick").setLocalEulerAngles({0.0f, 0.0f, -30.0f});
    w.frame();
    check("with the boom raised and the stick folded");
}

}  // namespace
