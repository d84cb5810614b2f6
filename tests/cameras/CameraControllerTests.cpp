// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "cameras/CameraController.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cameras/CameraLevel.h"
#include "platform/core/Math.h"

namespace {

using View = gw::CameraManager::View;

// Steps the view controller through its cycle of orbit, cockpit, wheel and follow, and checks the
// enabled cameras, the camera's pose or the manager's current view. Each change is followed by one
// frame, so the checks see the scene after its components have run. The cockpit and wheel views
// depend on marker objects under the lorry.
class CameraControllerTest : public cameras_test::CameraLevel {
protected:
    void changeView() {
        camera->getComponent<CameraController>()->ChangeView();
        w.frame();
    }
    void expectCameraAt(const char* point, const char* why) {
        const gw::Node& n = object(point).node();
        EXPECT_LT(glm::distance(camera->node().position(), n.position()), 1e-4f) << why;
        EXPECT_LT(gw::angleBetween(camera->node().rotation(), n.rotation()), 0.05f) << why;
    }
};

TEST_F(CameraControllerTest, CyclesThroughTheViewsOfTheLorry) {
    changeView();
    EXPECT_TRUE(orbit->enabled() && !follow->enabled()) << "orbit view";
    EXPECT_EQ(orbit->target.get(), &object("CamTarget"));
    changeView();
    EXPECT_FALSE(orbit->enabled() || follow->enabled()) << "cockpit view";
    expectCameraAt("Cab", "at the cockpit marker");
    changeView();
    expectCameraAt("FrontWheel", "at the wheel marker");
    changeView();
    EXPECT_TRUE(follow->enabled() && !orbit->enabled()) << "back to following";
}

TEST_F(CameraControllerTest, ViewsWithoutMarkersAreSkipped) {
    struct Case {
        const char* removed;  // marker objects taken off the lorry
        std::vector<View> views;
    };
    const Case cases[] = {
        {"Cab", {View::Orbit, View::Wheel, View::Follow}},
        {"FrontWheel", {View::Orbit, View::Cockpit, View::Follow}},
    };
    for (const Case& c : cases) {
        // A fresh level brings back the marker removed by the previous case and fetches the
        // component pointers again, since the old ones went with the old level.
        loadLevel();
        w->destroyNow(object(c.removed));
        // Without Cab the second change goes from Orbit straight to Wheel, and the third is
        // already back at Follow.
        for (View want : c.views) {
            changeView();
            EXPECT_EQ(manager->currentView(), want) << "without " << c.removed;
        }
    }
}

TEST_F(CameraControllerTest, WithoutCameraManagerNothingHappens) {
    // The fixture's manager pointer must not be used after this.
    w->destroyNow(*manager);
    changeView();
    EXPECT_TRUE(follow->enabled());
    EXPECT_FALSE(orbit->enabled());
}

}  // namespace
