// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <string>

#include <gtest/gtest.h>

#include "cameras/FollowTarget.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/MeshRenderer.h"
#include "vehicles/MachineWorld.h"
#include "vehicles/cargo/AttachCargo.h"
#include "vehicles/cargo/CargoSettings.h"
#include "vehicles/cargo/HookController.h"
#include "vehicles/cargo/HookTrigger.h"

namespace {

using gw::test::MachineWorld;
using CargoType = CargoSettings::CargoType;

// A hook hanging at (0, 10, 0) whose grab material is red, its contact volume, and a lying
// panel with its pick-up volume; the panel's template stands turned 30 degrees.
const char* const kYard = R"({"objects": [
    {"id": "hook", "name": "Hook", "position": [0, 10, 0], "tag": "CraneHook", "components": [
        {"type": "Rigidbody", "fields": {"isKinematic": true}},
        {"type": "HookController", "fields": {"hook": "hook",
            "materialWhenGrabb": {"color": [1, 0, 0, 1]}}}],
     "children": [{"name": "HookVolume", "tag": "CraneHook", "components": [
        {"type": "BoxCollider", "fields": {"isTrigger": true}},
        {"type": "HookTrigger", "fields": {"hookController": "hook"}}]}]},
    {"id": "template", "name": "PanelTemplate", "position": [40, 0, 0], "rotation": [0, 30, 0],
     "components": [{"type": "CargoSettings", "fields": {"cargoType": "Panel"}},
        {"type": "MeshRenderer", "fields": {"material": {"color": [0, 0, 1, 1]}}},
        {"type": "BoxCollider", "fields": {"isTrigger": true}}]},
    {"name": "Panel", "position": [3, 0, 0], "tag": "CargoAttach", "components": [
        {"type": "BoxCollider", "fields": {"isTrigger": true}},
        {"type": "AttachCargo", "fields": {"cargoType": "template", "selfDestruction": true,
                                           "tagOfEnteredCollider": "CraneHook"}}]}]})";

// Loads the hook yard afresh for each test and keeps plain pointers to the hook's controller and
// the panel template. The tests then call Grabb or the trigger handlers themselves, so no volumes
// have to meet in the physics, and read the result from objectAttached. The scene owns both
// objects, so the pointers hold only while those objects live.
class Hook : public ::testing::Test {
protected:
    void SetUp() override {
        w.load(kYard);
        w.frame();
        hook = w->findFirst<HookController>();
        cargoTemplate = w->findObject("PanelTemplate");
    }
    // Changes the template itself, not a copy, so it must run before Grabb and stays in force for
    // later grabs in the same test.
    void kind(CargoType type) { cargoTemplate->getComponent<CargoSettings>()->cargoType = type; }

    MachineWorld w;
    gw::LogCapture log;
    HookController* hook = nullptr;
    gw::SceneObject* cargoTemplate = nullptr;
};

TEST_F(Hook, EachCargoKindHangsInItsOwnPose) {
    // Must match the template's rotation in kYard; kinds without a rotation of their own are
    // expected to keep it.
    const glm::quat templateTurn = gw::eulerToQuat({0.0f, 30.0f, 0.0f});
    // kind, rotation (none: the template's), offset along the copy's axes, grab material
    const struct {
        CargoType type;
        bool ownRotation;
        glm::vec3 rotation, offset;
        bool grabLook;
    } table[] = {
        {CargoType::Panel, false, {}, {0, 0, 0}, false},
        {CargoType::Pile, true, {90, 0, 0}, {2, 0, -0.18f}, true},
        {CargoType::Floor, true, {270, 90, 0}, {1.7f, -2, 0}, false},
        {CargoType::PanelVertical, false, {}, {0, 0.3f, -2}, true},
        {CargoType::Tube, true, {270, 0, 0}, {0, 0, -0.5f}, false},
        {CargoType::TubeSmall, true, {270, 0, 0}, {0, 0, 0}, false},
        {CargoType::Beam, true, {270, 0, 0}, {0, 0, -1.6f}, false},
        {CargoType::Road, true, {270, 0, 0}, {0, 0, -0.3f}, false},
        {CargoType::RoadPerpendicular, true, {270, 90, 0}, {0, 0, -0.3f}, false},
        {CargoType::BeamPerpendicular, true, {270, 90, 0}, {0, 0, -1.6f}, false},
    };
    for (const auto& c : table) {
        // The hook refuses cargo while it holds some, so the reference from the previous row is
        // cleared before the next grab.
        hook->objectAttached.reset();
        kind(c.type);
        hook->Grabb(cargoTemplate);
        gw::SceneObject* copy = hook->objectAttached.get();
        ASSERT_TRUE(copy) << static_cast<int>(c.type);
        const glm::quat turn = c.ownRotation ? gw::eulerToQuat(c.rotation) : templateTurn;
        // The anchor lies 0.9 m below the hook at y = 10, and the offset is turned with the copy
        // before it is added. For Pile, a 90 degree turn about X takes (2, 0, -0.18) to (2, 0.18,
        // 0), so the copy hangs at (2, 9.28, 0). For Tube, 270 degrees takes (0, 0, -0.5) to (0,
        // -0.5, 0), giving (0, 8.6, 0).
        const glm::vec3 at = glm::vec3(0.0f, 9.1f, 0.0f) + turn * c.offset;
        EXPECT_LT(gw::angleBetween(copy->node().rotation(), turn), 0.01f)
            << static_cast<int>(c.type);
        EXPECT_NEAR(glm::distance(copy->node().position(), at), 0.0f, 1e-4f)
            << static_cast<int>(c.type);
        // The template is blue and the hook's grab material red, so the colour tells whether the
        // copy took the grab material or kept its own. The values are set, not computed, so exact
        // comparison works.
        const gw::Color color = copy->getComponent<gw::MeshRenderer>()->material.color;
        EXPECT_EQ(color.r == 1.0f && color.b == 0.0f, c.grabLook) << static_cast<int>(c.type);
        // Clearing the reference does not remove the copy from the scene, so each row destroys its
        // own before the next one hangs in the same place.
        w->destroyNow(*copy);
    }
}

TEST_F(Hook, TheCopyHangsSolidOnTheHookAndTheHookHoldsOneCargo) {
    hook->Grabb(cargoTemplate);
    gw::SceneObject* copy = hook->objectAttached.get();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->node().parent(), &w->findObject("Hook")->node());
    EXPECT_EQ(copy->layer(), HookController::kCargoLayer);
    // The template's box is a trigger, so this shows that the copy's collider was switched to a
    // solid one.
    EXPECT_FALSE(copy->getComponent<gw::BoxCollider>()->isTrigger());
    const auto* body = copy->getComponent<gw::Rigidbody>();
    ASSERT_TRUE(body) << "a body is added when the template has none";
    EXPECT_TRUE(body->useGravity());
    EXPECT_FALSE(body->isKinematic());
    const auto* joint = copy->getComponent<gw::FixedJoint>();
    ASSERT_TRUE(joint);
    // The copy is a child of the hook and also has a moving body of its own; the fixed joint ties
    // that body to the hook's kinematic one.
    EXPECT_EQ(joint->connectedBody(), w->findObject("Hook")->getComponent<gw::Rigidbody>());
    ASSERT_TRUE(copy->getComponent<FollowTarget>());
    EXPECT_EQ(copy->getComponent<FollowTarget>()->target.get(), w->findObject("Hook"));
    EXPECT_TRUE(log.contains("PanelTemplate")) << "the template's name is logged";

    hook->Grabb(w->findObject("Panel"));
    EXPECT_EQ(hook->objectAttached.get(), copy) << "a second cargo is not taken";
    // A null cargo is reported even while the hook is loaded, and the held copy stays where it is.
    hook->Grabb(nullptr);
    EXPECT_TRUE(log.contains("No cargo to lift"));
    EXPECT_EQ(hook->objectAttached.get(), copy);
}

// Covers both sides of one contact: HookTrigger on the hook takes the template named by the
// panel's AttachCargo, and AttachCargo on the panel decides whether the lying cargo disappears.
TEST_F(Hook, TouchingAPickUpVolumeHangsItsTemplateAndHidesTheLyingCargo) {
    gw::SceneObject& panel = *w->findObject("Panel");
    auto& hookVolume = *w->findObject("HookVolume")->getComponent<gw::BoxCollider>();
    auto& panelVolume = *panel.getComponent<gw::BoxCollider>();
    auto& trigger = *w->findObject("HookVolume")->getComponent<HookTrigger>();

    // The refusal has to be tried first: after a successful grab objectAttached stays set and
    // could no longer show that a volume was ignored.
    panel.setTag("Untagged");
    trigger.onTriggerEnter(panelVolume);
    EXPECT_FALSE(hook->objectAttached) << "only a volume tagged CargoAttach is taken";
    panel.setTag("CargoAttach");
    trigger.onTriggerEnter(panelVolume);
    EXPECT_TRUE(hook->objectAttached);
    EXPECT_EQ(hook->objectAttached->name(), "PanelTemplate(Clone)");

    // own tag, selfDestruction, whether the lying cargo is still shown after the hook touched it
    auto* attach = panel.getComponent<AttachCargo>();
    // The first row gives both sides the tag "Untagged" and still expects the panel to stay, so
    // equal tags are not enough there. "Other" fails to match the hook's tag, the third row
    // matches with selfDestruction off, and only the last meets both conditions.
    const struct {
        const char* tag;
        bool selfDestruction, shown;
    } cases[] = {{"Untagged", true, true},
                 {"Other", true, true},
                 {"CraneHook", false, true},
                 {"CraneHook", true, false}};
    for (const auto& c : cases) {
        // Hiding only deactivates the panel, so switching it on again gives each row the same
        // start whatever the order of the rows.
        panel.setActive(true);
        attach->tagOfEnteredCollider = c.tag;
        attach->selfDestruction = c.selfDestruction;
        if (std::string(c.tag) == "Untagged")
            hookVolume.object().setTag("Untagged");
        attach->onTriggerEnter(hookVolume);
        // Restores the tag that the later rows match against; without this the "CraneHook" rows
        // would meet an untagged hook.
        hookVolume.object().setTag("CraneHook");
        EXPECT_EQ(panel.activeSelf(), c.shown) << c.tag << " " << c.selfDestruction;
    }
}

}  // namespace
