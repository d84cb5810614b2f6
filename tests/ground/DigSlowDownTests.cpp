// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "GameComponents.h"
#include "ground/Deformable.h"
#include "ground/GridMesh.h"
#include "platform/scene/MeshFilter.h"
#include "platform/vehicle/SceneMachines.h"
#include "platform/vehicle/VehiclePhysics.h"
#include "support/TestWorld.h"
#include "vehicles/PlayerController.h"

namespace {

// The vehicle tests' lorry as the player's vehicle, a deformer under its middle and a patch of
// soft ground around it.
std::string lorryOnSoftGround(bool toDig) {
    // The id given here is what the player's "cars" list refers to below, so the two strings must
    // stay equal.
    nlohmann::json lorry = nlohmann::json::parse(gw::test::kLorry);
    lorry["id"] = "lorry";
    lorry["components"].push_back({{"type", "Vehicle"}});
    // The extra pair of braces makes "components" an array holding one object; with one pair fewer
    // it would be a plain object.
    lorry["children"].push_back({{"name", "Deformer"}, {"components", {{{"type", "Deformer"}}}}});
    nlohmann::json scene = {{"objects", nlohmann::json::array()}};
    scene["objects"].push_back(nlohmann::json::parse(R"({"id": "main", "name": "Main",
        "components": [{"type": "MainController", "fields": {"controllers": ["player"]}}]})"));
    scene["objects"].push_back(nlohmann::json::parse(R"({"id": "player", "name": "Player",
        "components": [{"type": "PlayerController", "fields": {"cars": ["lorry"]}}]})"));
    scene["objects"].push_back(nlohmann::json::parse(gw::test::kGround));
    scene["objects"].push_back(lorry);
    // The patch has a MeshFilter without a mesh, which the test supplies after loading. With the
    // 10 x 10 grid of 1 m cells used there, this position makes it cover x from -5 to 5 and z from
    // -105 to -95.
    scene["objects"].push_back(
        {{"name", "Soft"},
         {"position", {-5, 0, -105}},
         {"components",
          {{{"type", "MeshFilter"}},
           {{"type", "Deformable"},
            {"fields", {{"isToDig", toDig}, {"isNeedActiveAlways", true}}}}}}});
    return scene.dump();
}

// Both cases build the same lorry, ground and mesh in a fresh world and differ only in isToDig, so
// a difference in speed or torque can come from nothing else.
TEST(DigSlowDown, TheVehicleIsSlowedWhileItPushesGroundAside) {
    struct Case {
        bool toDig;  // ground that waits for a dig window, which stays shut here
        bool slowed;
    };
    const Case cases[] = {
        // to dig  slowed
        {false, true},
        {true, false},
    };
    registerGameComponents();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toDig ? "ground to dig" : "soft ground");
        gw::test::TestWorld w;
        w.load(lorryOnSoftGround(c.toDig));
        gw::SceneObject& lorry = *w->findObject("Lorry");
        w->findObject("Player")->getComponent<Construction::PlayerController>()->currentCar =
            lorry.getComponent<Construction::Vehicle>();
        // The mesh has to be in place before the run below, because the scene gives the patch no
        // vertices to push down.
        w->findObject("Soft")->getComponent<gw::MeshFilter>()->setSharedMesh(
            ground_test::gridMesh(10, 1.0f, 0.5f));
        w.run(0.5f);
        gw::WheeledVehicle* vehicle = lorry.getComponent<gw::VehiclePhysics>()->vehicle();
        ASSERT_NE(vehicle, nullptr);
        // A slowed vehicle has both limits changed, 60 to 10 for top speed and 12000 to 5000 for
        // torque, so each is checked on its own.
        EXPECT_EQ(vehicle->topSpeed(), c.slowed ? 10.0f : 60.0f);
        EXPECT_EQ(vehicle->engineTorque(), c.slowed ? 5000.0f : 12000.0f);
    }
}

}  // namespace
