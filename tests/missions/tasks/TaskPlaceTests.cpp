// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "missions/LevelTest.h"
#include "missions/zones/AttachZone.h"
#include "missions/zones/PlaceZone.h"
#include "platform/core/Math.h"
#include "platform/physics/BoxCollider.h"

namespace {

using namespace Construction;

// A panel whose hook point is 2 m above its origin, its attach volume, a place zone turned
// 90 degrees, and a crane hook whose anchor hangs 1 m below it.
constexpr const char* placePanel = R"([{"id": "m0", "name": "Mission0",
    "components": [{"type": "MultiMission", "fields": {"startPosition": "start"}}],
    "children": [
        {"name": "Place", "components": [{"type": "TaskPlace", "fields": {
            "zone": "place", "container": "panel"}}]},
        {"name": "After", "components": [{"type": "CountedTask"}]},
        {"id": "panel", "name": "Panel", "position": [20, 0, 0], "tag": "Load", "components": [
            {"type": "GrabContainer", "fields": {"attach": "attach", "hookPosition": "point"}},
            {"type": "BoxCollider"}],
         "children": [
            {"id": "point", "name": "HookPoint", "position": [0, 2, 0]},
            {"id": "attach", "name": "Attach", "active": false, "components": [
                {"type": "BoxCollider", "fields": {"isTrigger": true}},
                {"type": "AttachZone", "fields": {"HookTag": "CraneHook"}}]}]},
        {"id": "place", "name": "PlaceSpot", "active": false, "position": [-8, 0, 4],
         "rotation": [0, 90, 0], "components": [
            {"type": "BoxCollider", "fields": {"isTrigger": true}},
            {"type": "PlaceZone", "fields": {"tag": "Load"}}]},
        {"id": "hook", "name": "CraneHook", "position": [19, 6, 1], "tag": "CraneHook", "components": [
            {"type": "BoxCollider"}, {"type": "Hook", "fields": {"hookAnchor": "anchor"}}],
         "children": [{"id": "anchor", "name": "HookAnchor", "position": [0, -1, 0]}]}]}])";

// The handlers of the zones are called directly with a collider, so no physics step or frame runs
// in this fixture's test and the outcome of each call can be checked at once. The mission is
// started in SetUp, which makes TaskPlace current and its attach volume active before the test
// body begins.
class Place : public missions_test::LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        start(placePanel);
    }
    // The result of findObject is dereferenced unchecked, and findObject does not return objects
    // that are switched off. Ask only for objects that are active at that moment.
    gw::Node& node(const char* name) { return w->findObject(name)->node(); }
};

// The order matters: the attach zone must take the hook before the place zone is armed, and the
// place zone must take the panel before the task is done. After each step the zone just used can
// no longer be found.
TEST_F(Place, TheHookCarriesThePanelByItsHookPointAndThePlaceZoneSetsItDown) {
    EXPECT_TRUE(loggedExactly("Activate TaskPlace for Panel"));
    gw::SceneObject* attach = w->findObject("Attach");
    ASSERT_TRUE(attach) << "the task shows where the hook takes the load";
    auto& hookCollider = *w->findObject("CraneHook")->getComponent<gw::BoxCollider>();
    auto& panelCollider = *w->findObject("Panel")->getComponent<gw::BoxCollider>();

    // The stranger carries no CraneHook tag, so the attach zone must ignore it and stay active for
    // the real hook.
    gw::SceneObject& stranger = w.spawn("Stranger");
    attach->getComponent<AttachZone>()->onTriggerEnter(stranger.addComponent<gw::BoxCollider>());
    EXPECT_TRUE(w->findObject("Attach")) << "only the hook's tag takes it";
    attach->getComponent<AttachZone>()->onTriggerEnter(hookCollider);
    EXPECT_FALSE(w->findObject("Attach"));
    ASSERT_TRUE(w->findObject("PlaceSpot")) << "the place zone is armed";
    EXPECT_EQ(node("Panel").parent(), &node("CraneHook"));
    // The hook is at (19, 6, 1) and its anchor 1 m lower, at (19, 5, 1). The hook point is 2 m
    // above the panel's origin, so an upright panel now has its origin at (19, 3, 1), not at the
    // hook itself.
    EXPECT_NEAR(glm::distance(node("HookPoint").position(), node("HookAnchor").position()), 0.0f,
                1e-4f)
        << "the hook point hangs on the anchor";

    // The anchor is now at (0, 9, 0). No frame runs before the check, so the panel can follow only
    // through being the hook's child.
    node("CraneHook").setPosition({0.0f, 10.0f, 0.0f});
    EXPECT_NEAR(glm::distance(node("HookPoint").position(), node("HookAnchor").position()), 0.0f,
                1e-4f)
        << "the load moves with the hook";

    // Read before the trigger, because afterwards PlaceSpot is switched off and node() would have
    // nothing to return.
    const glm::quat spotTurn = node("PlaceSpot").rotation();
    // The panel's tag is Load, which is the tag the place zone asks for; the hook's collider would
    // not match it.
    w->findObject("PlaceSpot")->getComponent<PlaceZone>()->onTriggerEnter(panelCollider);
    EXPECT_EQ(node("Panel").parent(), nullptr) << "set down as a root object";
    // With no parent left, the panel's position is its world position, and it must equal the
    // spot's (-8, 0, 4) whatever offset the panel had while hanging.
    EXPECT_NEAR(glm::distance(node("Panel").position(), glm::vec3(-8.0f, 0.0f, 4.0f)), 0.0f, 1e-4f);
    // Compared as an angle and not component by component, since a quaternion and its negative
    // stand for the same rotation.
    EXPECT_LT(gw::angleBetween(node("Panel").rotation(), spotTurn), 0.01f);
    EXPECT_FALSE(w->findObject("PlaceSpot"));
    EXPECT_EQ(running()->currentTask.get(), &task("After"));
}

}  // namespace
