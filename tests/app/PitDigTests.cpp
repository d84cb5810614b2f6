// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
// The shipped level's pit worked by the shipped excavator with the player's keys: the bucket
// takes a load where it meets the soil, the soil sinks there, and the load tips out again.
#include <algorithm>
#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include "ShippedLevel.h"
#include "framework/registry/Registered.h"
#include "platform/core/Application.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/MeshFilter.h"
#include "vehicles/PlayerController.h"

namespace {

using namespace Construction;

class PitDig : public gw::test::ShippedLevel {
protected:
    void SetUp() override {
        ASSERT_TRUE(loadLevel());
        frames(3);
        auto* player = registered<PlayerController>();
        ASSERT_NE(player, nullptr);
        player->currentCar = player->FindCarByType(CarType::Excavator);
        ASSERT_NE(player->currentCar.get(), nullptr);
        player->SpawnCar(w->findObject("PitDigSpot")->node());
        frames(60);  // it settles on its tracks before it parks to work
        player->SwitchCarWorkingMode();
        frames(10);
        excavator = &player->currentCar->object();
        bucket = excavator->node().find("Tower/Boom/BoomLine/Stick/StickLine/Bucket/BucketShell");
        ASSERT_NE(bucket, nullptr);
        soil = &bucket->find("Soil")->object();
    }
    // Holds a key's axis until `done` holds or the time runs out; true when it held.
    bool holdUntil(const char* axis, float value, float seconds,
                   const std::function<bool()>& done) {
        input->axes().setAxis(axis, value);
        bool held = false;
        for (int i = 0; i < static_cast<int>(seconds * 60.0f) && !(held = done()); ++i)
            frame();
        input->axes().setAxis(axis, 0.0f);
        return held;
    }
    // The lowest point of the pit's soil now, in world height.
    float lowestSoil() {
        float lowest = std::numeric_limits<float>::max();
        for (auto* filter : w->findAll<gw::MeshFilter>()) {
            if (filter->object().name().rfind("Soil", 0) != 0 || !filter->mesh())
                continue;
            for (const glm::vec3& v : filter->mesh()->vertices)
                lowest = std::min(lowest, filter->node().transformPoint(v).y);
        }
        return lowest;
    }

    gw::SceneObject* excavator = nullptr;
    gw::Node* bucket = nullptr;
    gw::SceneObject* soil = nullptr;
};

TEST_F(PitDig, TheBoomLoweredIntoTheSoilFillsTheBucketAndDigsAHoleThatStays) {
    const float undug = lowestSoil();
    ASSERT_FALSE(soil->activeInHierarchy()) << "the bucket starts empty";
    ASSERT_TRUE(holdUntil("Lever1", -1.0f, 8.0f, [&] { return soil->activeInHierarchy(); }))
        << "the boom going down puts the bucket into the soil";
    frames(90);
    EXPECT_LT(lowestSoil(), undug - 0.3f) << "the soil sank under the bucket";

    const float dug = lowestSoil();
    holdUntil("Lever1", 1.0f, 4.0f, [] { return false; });
    EXPECT_TRUE(soil->activeInHierarchy()) << "the load stays in the curled bucket";
    EXPECT_NEAR(lowestSoil(), dug, 0.01f) << "dug soil stays dug once the bucket is out";

    EXPECT_TRUE(holdUntil("Lever3", 1.0f, 6.0f, [&] { return !soil->activeInHierarchy(); }))
        << "tipping the bucket open drops the load";
}

}  // namespace
