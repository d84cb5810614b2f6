// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "Recorder.h"
#include "platform/core/ActionList.h"
#include "platform/core/SceneCatalog.h"
#include "support/TestWorld.h"

namespace {

using gw::test::Recorder;
using gw::test::TestWorld;

// Loads scenes from JSON text and fixture files into a TestWorld and checks the objects,
// references and error messages that come out. Before each test the fixture registers the
// component names used in the JSON, clears the shared journal and points the catalog at the
// fixture folder. loadSceneFromText and loadSceneNow hand back a result at once, while loadScene
// is followed by a frame before its effect is checked. A load that fails must leave the running
// scene as it was.
class SceneLoading : public ::testing::Test {
protected:
    void SetUp() override {
        gw::test::registerRecorder();
        gw::ComponentRegistry::global().add<Clicker>("Clicker");
        // The journal is static and outlives each test, so entries of an earlier test could still
        // be in it.
        Recorder::journal().clear();
        w.world().catalog().setAssetsDirectory(GW_TEST_FIXTURES "/core");
    }

    // Holds nothing but an action list, so that a scene file can fill the list by field name and a
    // test can run it directly.
    struct Clicker : gw::Component {
        using Base = gw::Component;
        static void describe(gw::TypeBuilder<Clicker>& t) { t.field("onClick", &Clicker::onClick); }
        gw::ActionList onClick;
    };

    TestWorld w;
};

TEST_F(SceneLoading, PrefabsWithOverridesAndScopedIds) {
    w.load(R"({"name": "Yard", "objects": [
        {"prefab": "machine.prefab.json", "id": "lorry", "name": "Lorry", "position": [10, 0, 0],
         "overrides": [{"path": "Cab", "component": "Recorder", "fields": {"label": "lorry cab"}}]},
        {"prefab": "machine.prefab.json", "id": "digger", "name": "Digger"},
        {"name": "Watcher", "components": [{"type": "Recorder",
            "fields": {"label": "watcher", "buddy": "lorry/cab", "other": "digger/brain"}}]}]})");
    gw::SceneObject* lorry = w->findObject("Lorry");
    gw::SceneObject* digger = w->findObject("Digger");
    gw::SceneObject* watcher = w->findObject("Watcher");
    // Stops here if a name was not found, since the pointers are dereferenced below.
    ASSERT_TRUE(lorry && digger && watcher);
    gw::SceneObject& lorryCab = lorry->node().find("Cab")->object();
    EXPECT_EQ(lorryCab.getComponent<Recorder>()->label, "lorry cab");
    // The override belongs to the lorry's use of the prefab; the digger, made from the same file,
    // keeps the label "cab".
    EXPECT_EQ(digger->node().find("Cab")->object().getComponent<Recorder>()->label, "cab");
    EXPECT_EQ(lorry->getComponent<Recorder>()->buddy.get(), &lorryCab)
        << "ids inside a prefab resolve within its own use";
    // The position given where the prefab is used moves its root, and the cab below follows to x =
    // 10.
    EXPECT_EQ(lorryCab.node().position().x, 10.0f);
    auto* w1 = watcher->getComponent<Recorder>();
    // From outside a prefab, an id is written as the id of the use, a slash and the id inside:
    // "lorry/cab". The same inner id can thus occur in both machines without a clash.
    EXPECT_EQ(w1->buddy.get(), &lorryCab);
    // This reference is typed as a component, so "digger/brain" must end at the Recorder itself
    // and not at its object.
    EXPECT_EQ(w1->other.get(), digger->getComponent<Recorder>());
}

TEST_F(SceneLoading, ActionListsCallOperationsByName) {
    w.load(R"({"objects": [
        {"id": "counter", "name": "Counter", "components": [{"type": "Recorder"}]},
        {"name": "Button", "components": [{"type": "Clicker", "fields": {"onClick": [
            {"target": "counter", "component": "Recorder", "operation": "Add", "argument": 2},
            {"target": "counter", "component": "Recorder", "operation": "Add", "argument": 3}]}}]}]})");
    auto* clicker = w->findFirst<Clicker>();
    ASSERT_NE(clicker, nullptr);
    clicker->onClick.run();
    // The sum starts at 0 and both entries call Add on the same target, each with its own
    // argument: 2 + 3 = 5.
    EXPECT_EQ(w->findFirst<Recorder>()->sum, 5);
}

// One scene text that must be refused. The pieces are searched for separately, so the wording
// between them is free to change.
struct BadScene {
    const char* json;
    std::vector<const char*> mustSay;  // pieces of the error message
};

TEST_F(SceneLoading, BadFilesFailWholeWithWhatAndWhere) {
    // The large numbers fail at different stages. 1e400 does not fit a double and is refused as
    // JSON; 1e39 parses but is beyond a float's range of about 3.4e38. 4294967297 and 4294967298
    // are 2^32 + 1 and 2^32 + 2, which would pass as 1 and 2 if they were cut to 32 bits. Targets
    // are ids, so naming an object "A" without giving it an id does not make it one.
    const BadScene cases[] = {
        {R"({"objects": [{"name": "A",)", {"bad.json", "not valid JSON"}},
        {R"({"objects": [{"name": "A", "components": [{"type": "NoSuchClass"}]}]})",
         {"bad.json", "\"A\"", "NoSuchClass", "unknown component class"}},
        {R"({"objects": [{"name": "A", "children": [{"name": "B", "components":
            [{"type": "Recorder", "fields": {"lable": "x"}}]}]}]})",
         {"\"A/B\"", "Recorder", "unknown field \"lable\""}},
        {R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "fields": {"early": 3}}]}]})",
         {"\"A\"", "field \"early\"", "expected true or false"}},
        {R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "fields": {"buddy": "ghost"}}]}]})",
         {"\"A\"", "field \"buddy\"", "no object with id \"ghost\""}},
        {R"({"objects": [{"name": "A", "colour": 1}]})", {"\"A\"", "unknown key \"colour\""}},
        {R"({"objects": [{"id": "x", "name": "A"}, {"id": "x", "name": "B"}]})",
         {"id \"x\" is used twice"}},
        {R"({"objects": [{"name": "A", "layer": "Nowhere"}]})", {"\"A\"", "layer"}},
        {R"({"objects": [{"prefab": "missing.prefab.json"}]})", {"cannot read prefab file"}},
        {R"({"objects": [{"prefab": "loops.prefab.json"}]})", {"nest too deep"}},
        {R"({"objects": [{"name": "A", "components": [{"type": "Clicker", "fields": {"onClick":
            [{"target": "A", "component": "Recorder", "operation": "Ping"}]}}]}]})",
         {"field \"onClick\"", "[0].target"}},
        {R"({"objects": [{"prefab": "/etc/passwd"}]})", {"bad.json", "inside the assets folder"}},
        {R"({"objects": [{"name": "A", "children": [{"prefab": "../core/machine.prefab.json"}]}]})",
         {"\"A\"", "\"../core/machine.prefab.json\"", "inside the assets folder"}},
        {R"({"objects": [{"name": "A", "position": [1e400, 0, 0]}]})",
         {"bad.json", "not valid JSON"}},
        {R"({"objects": [{"name": "A", "children": [{"prefab": "huge.prefab.json"}]}]})",
         {"huge.prefab.json", "not valid JSON"}},
        {R"({"objects": [{"name": "A", "position": [0, 1e39, 0]}]})",
         {"\"A\"", "\"position\"", "out of range"}},
        {R"({"objects": [{"name": "A", "scale": -1e39}]})", {"\"A\"", "\"scale\"", "out of range"}},
        {R"({"objects": [{"name": "A", "layer": 4294967297}]})", {"\"A\"", "layer"}},
        {R"({"objects": [{"name": "A", "components": [{"type": "Clicker", "fields": {"onClick":
            [{"target": "c", "component": "Recorder", "operation": "Add", "argument": 4294967298}]}}]},
            {"id": "c", "name": "C", "components": [{"type": "Recorder"}]}]})",
         {"\"A\"", "field \"onClick\"", "out of range"}},
    };
    // Gives each failing load a running scene that it must not disturb.
    w.load(R"({"name": "Good", "objects": [{"name": "Keeper"}]})");
    for (const BadScene& c : cases) {
        // Cleared for each case, so an entry found below comes from this case and not from an
        // earlier one.
        Recorder::journal().clear();
        // The text is passed in directly; "bad.json" is the file name that the error messages
        // report.
        gw::LoadResult r = w->loadSceneFromText(c.json, "bad.json");
        EXPECT_FALSE(r.ok) << c.json;
        for (const char* piece : c.mustSay) {
            EXPECT_NE(r.error.find(piece), std::string::npos)
                << "error \"" << r.error << "\" lacks " << piece;
        }
        EXPECT_TRUE(Recorder::journal().empty()) << "no component of a failed file came alive";
        EXPECT_EQ(w->activeScene().name(), "Good") << "the running scene stays";
        EXPECT_NE(w->findObject("Keeper"), nullptr);
    }
    // Keeper is the one object. Checked after all cases, so an object left over from any of them
    // would raise the count.
    EXPECT_EQ(w->objectCount(), 1u) << "nothing of the failed files is left behind";
}

// A path may contain ".." as long as it ends inside the folder: "./prefabs/../x.json" becomes
// x.json, but "prefabs/../../settings.json" goes down one level and up two, and is refused.
TEST(AssetPaths, StayInsideTheAssetsFolder) {
    struct Case {
        const char* path;
        const char* file;  // nullptr: refused
    };
    const Case cases[] = {
        // path,                 file
        {"prefabs/lorry.json", "/game/assets/prefabs/lorry.json"},
        {"./prefabs/../x.json", "/game/assets/x.json"},
        {"/etc/passwd", nullptr},
        {"../settings.json", nullptr},
        {"prefabs/../../settings.json", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        const std::optional<std::string> file = gw::assetFile("/game/assets", c.path);
        // Branches first because a std::string must not be built from a null pointer.
        if (c.file) {
            EXPECT_EQ(file, std::optional<std::string>(c.file)) << c.path;
        } else {
            EXPECT_EQ(file, std::nullopt) << c.path;
        }
    }
}

// {"name": "L0", "children": [{"name": "L1", "children": [...]}]}, `levels` objects deep.
std::string nestedScene(int levels) {
    // Two plain loops, one opening and one closing, so the builder itself does not recurse at
    // 10000 levels. For 2 levels the text is {"objects": [{"name": "L0", "children": [{"name":
    // "L1", "children": []}]}]}.
    std::string text = R"({"objects": [)";
    for (int i = 0; i < levels; ++i)
        text += R"({"name": "L)" + std::to_string(i) + R"(", "children": [)";
    for (int i = 0; i < levels; ++i)
        text += "]}";
    return text + "]}";
}

TEST_F(SceneLoading, NestingIsRefusedPastASaneDepth) {
    // The exact limit is left open: 100 levels must load and 10000 must not.
    ASSERT_TRUE(w->loadSceneFromText(nestedScene(100), "deep.json").ok)
        << "deep enough for any tree";
    gw::LoadResult r = w->loadSceneFromText(nestedScene(10000), "deeper.json");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("deeper.json"), std::string::npos) << r.error;
    EXPECT_NE(r.error.find("nest deeper"), std::string::npos) << r.error;
    // The object's path can be very long at this depth, so a failing check prints just the first
    // 80 characters.
    EXPECT_NE(r.error.find("\"L0/L1/"), std::string::npos)
        << "names the object: " << r.error.substr(0, 80);
}

TEST_F(SceneLoading, SceneNamesIgnoreLetterCase) {
    // "Game" is the catalog's name for the file; the scene's own name, checked below, is "Tiny".
    w->catalog().addScene("Game", GW_TEST_FIXTURES "/core/tiny.scene.json");
    ASSERT_TRUE(w->loadSceneNow("game").ok);
    EXPECT_EQ(w->activeScene().name(), "Tiny");
    w->loadScene("GAME");
    w.frame();
    EXPECT_NE(w->findObject("Only"), nullptr);
    // Has to exist before the frame that carries out the request, because the error is logged
    // rather than returned.
    gw::LogCapture log;
    w->loadScene("Elsewhere");
    w.frame();
    EXPECT_TRUE(log.contains(gw::LogLevel::Error, "No scene named \"Elsewhere\""));
    EXPECT_EQ(w->activeScene().name(), "Tiny");
}

TEST_F(SceneLoading, AFrameThatEndsInASceneLoadSaysSoUntilTheNextFrame) {
    w->catalog().addScene("Game", GW_TEST_FIXTURES "/core/tiny.scene.json");
    w.frame();
    // A frame without a load sets the baseline, so the true further down comes from the request.
    EXPECT_FALSE(w->sceneJustLoaded());
    w->loadScene("Game");
    w.frame();
    EXPECT_TRUE(w->sceneJustLoaded()) << "its objects have not had their first frame";
    w.frame();
    EXPECT_FALSE(w->sceneJustLoaded());
    gw::LogCapture log;
    w->loadScene("Elsewhere");
    w.frame();
    EXPECT_FALSE(w->sceneJustLoaded()) << "a load that fails keeps the scene that ran";
}

}  // namespace
