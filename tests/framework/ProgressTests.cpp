// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "GameComponents.h"
#include "framework/progress/DataController.h"
#include "framework/registry/MainController.h"
#include "framework/screens/GUIController.h"
#include "support/TestWorld.h"

namespace {

using namespace Construction;
using gw::test::TestWorld;

// Checks how saved progress and the controller registry behave across saves, scene loads and edits
// to the list. The fixture registers the component types and two catalogued scenes first, then
// open() loads one at once and runs a frame so that its components start. The tests act on
// DataController::Instance() and read the result back through the world's settings or through
// MainController's typed lookup. Each test gets a fresh TestWorld.
class Progress : public ::testing::Test {
protected:
    void SetUp() override {
        registerGameComponents();
        w.world().catalog().addScene("Menu", GW_TEST_FIXTURES "/framework/menu.scene.json");
        w.world().catalog().addScene("Game", GW_TEST_FIXTURES "/framework/game.scene.json");
    }
    void open(const char* scene) {
        ASSERT_TRUE(w->loadSceneNow(scene).ok);
        w.frame();
    }
    // Asks the registry instead of DataController::Instance(), so comparing the two shows that
    // both paths lead to the same store. A MainController must exist, since its pointer is
    // dereferenced.
    DataController* registeredStore() {
        return MainController::instance()->GetController<DataController>();
    }
    TestWorld w;
};

TEST_F(Progress, FirstLaunchStoresTheAuthoredMissionAndKeepsLevelUnloced) {
    ASSERT_TRUE(w->loadSceneFromText(R"({"objects": [{"name": "Data", "components": [
        {"type": "DataController", "fields": {"levelUnloced": 3, "currentMission": 1}}]}]})",
                                     "first.json")
                    .ok);
    w.frame();
    // The default of -1 tells a missing key from a stored value. The key takes currentMission (1),
    // while the authored levelUnloced of 3 stays as it was.
    EXPECT_EQ(w->settings().getInt("UNLOCKED_LEVEL", -1), 1);
    EXPECT_EQ(DataController::Instance()->levelUnloced, 3);
}

TEST_F(Progress, StoredValueOnlyGrows) {
    open("Menu");
    DataController* store = DataController::Instance();
    store->currentMission = 4;
    store->Save();
    // Saving 2 after 4 must leave 4 in the settings. Load() then copies that 4 into levelUnloced,
    // although currentMission is still 2.
    store->currentMission = 2;
    store->Save();
    EXPECT_EQ(w->settings().getInt("UNLOCKED_LEVEL"), 4);
    store->Load();
    EXPECT_EQ(store->levelUnloced, 4);
}

TEST_F(Progress, TheMenusStoreSurvivesAndTakesTheLevelsRegistryPlace) {
    open("Menu");
    DataController* survivor = DataController::Instance();
    survivor->currentMission = 5;
    // Unlike loadSceneNow in open(), this only requests the load, so the frames below are needed
    // before the level's objects can be inspected.
    w->loadScene("Game");
    w.frame();  // the scene load happens at the end of this frame
    w.frame();  // the level's own store starts, hands over and is destroyed
    w.frame();
    ASSERT_EQ(DataController::Instance(), survivor);
    EXPECT_EQ(survivor->currentMission, 5);
    const auto& list = MainController::instance()->controllers;
    // Three entries after the handover: the survivor takes over from the level's own store, which
    // is not left beside it.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list.back().get(), survivor) << "the survivor is appended at the end";
    EXPECT_EQ(registeredStore(), survivor);
    EXPECT_EQ(w->findAll<DataController>().size(), 1u) << "the duplicate is gone";
}

TEST_F(Progress, ClearPrefsThenSceneLoadRecreatesTheKeyFromTheNewScene) {
    open("Menu");
    DataController::Instance()->currentMission = 6;
    DataController::Instance()->Save();
    DataController::Instance()->ClearPrefs();
    EXPECT_FALSE(w->settings().hasKey("UNLOCKED_LEVEL"));
    w->loadScene("Game");
    w.frames(3);
    // Three outcomes are told apart: -1 if nobody wrote the key, 6 if the surviving store wrote
    // its own mission, and 1 if the value came from the new scene.
    EXPECT_EQ(w->settings().getInt("UNLOCKED_LEVEL", -1), 1)
        << "the level's authored currentMission";
}

TEST_F(Progress, GoToNextLevelAdvancesSavesAndLoadsTheLevel) {
    open("Menu");
    DataController::Instance()->GoToNextLevel();
    w.frames(2);
    EXPECT_EQ(w->activeScene().name(), "Game");
    EXPECT_EQ(w->settings().getInt("UNLOCKED_LEVEL"), 1);
    EXPECT_EQ(DataController::Instance()->currentMission, 1);
}

TEST_F(Progress, TypeQueriesReturnTheFirstMatchIncludingDerivedClasses) {
    w.load(R"({"objects": [
        {"name": "Main", "components": [{"type": "MainController", "fields": {"controllers": ["gui", "base"]}}]},
        {"id": "gui", "name": "Gui", "components": [{"type": "GUIController"}]},
        {"id": "base", "name": "Base", "components": [{"type": "Controller"}]}]})");
    MainController* registry = MainController::instance();
    ASSERT_NE(registry, nullptr);
    // GUIController stands before the plain Controller in the list and derives from it, so a query
    // for the base type returns it. List order decides, not the exact type.
    EXPECT_EQ(registry->GetController<Controller>(), registry->GetController<GUIController>());
    EXPECT_EQ(registry->GetController<DataController>(), nullptr);
}

// The answers are kept between questions: every change to the list must still show.
TEST_F(Progress, TypeQueriesFollowChangesToTheList) {
    w.load(R"({"objects": [
        {"name": "Main", "components": [{"type": "MainController", "fields": {"controllers": ["gui", "base"]}}]},
        {"id": "gui", "name": "Gui", "components": [{"type": "GUIController"}]},
        {"id": "other", "name": "OtherGui", "components": [{"type": "GUIController"}]},
        {"id": "base", "name": "Base", "components": [{"type": "Controller"}]}]})");
    MainController& registry = *MainController::instance();
    auto controllerOf = [&](const char* name) {
        return w->findObject(name)->getComponent<Controller>();
    };
    // The static casts are unchecked and rely on the scene text giving both objects a
    // GUIController. "OtherGui" exists in the scene but is not in the registry's list yet.
    auto* gui = static_cast<GUIController*>(controllerOf("Gui"));
    auto* other = static_cast<GUIController*>(controllerOf("OtherGui"));
    Controller* base = controllerOf("Base");
    EXPECT_EQ(registry.GetController<GUIController>(), gui);

    // The list goes from gui, base to other, base. A remembered answer would still give gui here.
    registry.controllers[0] = other;
    EXPECT_EQ(registry.GetController<GUIController>(), other) << "replaced in its place";
    registry.controllers.insert(registry.controllers.begin(), gui);
    EXPECT_EQ(registry.GetController<GUIController>(), gui) << "put in front";
    w->destroyNow(gui->object());
    EXPECT_EQ(registry.GetController<GUIController>(), other) << "destroyed";
    // Destroying gui leaves its dead entry at index 0, so index 1 is other. Erasing it leaves the
    // dead entry and base, hence no GUIController and base as the first Controller.
    registry.controllers.erase(registry.controllers.begin() + 1);
    EXPECT_EQ(registry.GetController<GUIController>(), nullptr) << "taken out";
    EXPECT_EQ(registry.GetController<Controller>(), base);
}

TEST_F(Progress, RegistryFollowsTheCurrentScene) {
    open("Menu");
    // The Ref does not keep its target alive: exists() turns false once the menu's registry is
    // destroyed with its scene, which a raw pointer could not tell.
    gw::Ref<MainController> menu(MainController::instance());
    ASSERT_TRUE(menu.exists());
    w->loadScene("Game");
    w.frame();
    EXPECT_FALSE(menu.exists());
    ASSERT_NE(MainController::instance(), nullptr);
    EXPECT_EQ(MainController::instance()->controllers.size(), 3u);
}

}  // namespace
