// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "GameComponents.h"
#include "navigation/Path.h"
#include "navigation/WayPoint.h"
#include "platform/core/Application.h"
#include "platform/core/Layers.h"
#include "platform/impact/ImpactDeformation.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/LineRenderer.h"
#include "platform/scene/MeshFilter.h"
#include "platform/services/ScreenCapture.h"
#include "support/TestWorld.h"
#include "tools/Screenshoter.h"
#include "tools/TestStuff.h"
#include "tools/authoring/AuthoringOperations.h"

namespace {

namespace fs = std::filesystem;

// Reads in binary so that scene files are compared byte for byte, line ends included. A file that
// cannot be opened gives an empty string.
std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A copy of a fixture scene file in a fresh folder, for one operation to change.
fs::path copyOf(const fs::path& source) {
    // The process id separates parallel test runs and the counter separates copies within one run.
    // A folder left by an earlier process with the same id is removed first.
    static int counter = 0;
    const fs::path dir = fs::temp_directory_path() / ("gw-authoring-" + std::to_string(::getpid()) +
                                                      "-" + std::to_string(counter++));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy_file(source, dir / source.filename());
    return dir / source.filename();
}

const fs::path fixtures = fs::path(GW_TEST_FIXTURES) / "authoring";

// Runs each operation on a fresh copy and compares the whole file with the fixture named after it;
// SortObjects, for one, is held against SortObjects.expected.json. A change in formatting or key
// order therefore fails as well as a wrong result.
TEST(Authoring, EachOperationWritesTheExpectedSceneFile) {
    struct Case {
        const char* operation;
        const char* object;
        // Used by the cases that name no scene of their own.
        const char* scene = "route.scene.json";
    };
    const Case cases[] = {
        // operation                              object
        {"SortAndAddCheckPointsInChildren", "Route"},
        {"ReverseChildes", "Route"},
        {"RanameAndRemoveTrashFromCheckpoints", "Route"},
        {"SortObjects", "Props"},
        {"ChangeMesh", "Ruins", "ruins.scene.json"},
        {"AddMeshToCollider", "Colliders", "ruins.scene.json"},
    };
    for (const Case& c : cases) {
        const fs::path scene = copyOf(fixtures / c.scene);
        const gw::LoadResult r = authorSceneFile(c.operation, scene.string(), c.object);
        ASSERT_TRUE(r.ok) << c.operation << ": " << r.error;
        EXPECT_EQ(readText(scene),
                  readText(fixtures / (std::string(c.operation) + ".expected.json")))
            << c.operation;
    }
}

// The cases cover an object unfit for the operation, a missing object, an unknown operation and
// missing components. The file is compared with its text from before the call, so an operation
// must not write a partial result ahead of its error.
TEST(Authoring, AFailedOperationLeavesTheFileUntouchedAndSaysWhy) {
    struct Case {
        const char* operation;
        const char* object;
        const char* errorHas;
    };
    const Case cases[] = {
        {"SortAndAddCheckPointsInChildren", "Unnumbered",
         "Unnumbered/Start: the name has no digits"},
        {"SortAndAddCheckPointsInChildren", "Nowhere", "no object \"Nowhere\""},
        {"Explode", "Route", "no authoring operation \"Explode\""},
        {"ParseNodes", "BrokenWires", "Cable needs two objects below it"},
        {"ParseNodes", "Route", "Route has no LineDrawingsControl"},
        {"ChangeMesh", "Route", "Route has no AddScripts"},
        {"AddMeshToCollider", "Props", "Props has no AddScripts"},
    };
    for (const Case& c : cases) {
        const fs::path scene = copyOf(fixtures / "route.scene.json");
        const std::string before = readText(scene);
        const gw::LoadResult r = authorSceneFile(c.operation, scene.string(), c.object);
        EXPECT_FALSE(r.ok) << c.operation;
        EXPECT_NE(r.error.find(c.errorHas), std::string::npos) << r.error;
        EXPECT_EQ(readText(scene), before) << c.operation << " on " << c.object;
    }
    const fs::path broken = copyOf(fixtures / "route.scene.json");
    // The temporary stream is closed at the end of this statement, so the cut-off JSON is on disk
    // before the operation reads it.
    std::ofstream(broken, std::ios::trunc) << "{\"objects\": [";
    const gw::LoadResult r = authorSceneFile("ReverseChildes", broken.string(), "Route");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("not a scene file"), std::string::npos) << r.error;
}

// Goes the whole way from the authoring operation through the scene loader to live components, on
// a copy so that the shipped level stays as it is.
TEST(Authoring, CheckPointsBuiltOnTheShippedLevelLoadAsARouteOfTriggerSpheres) {
    const fs::path scene = copyOf(fs::path(GW_ASSETS_DIR) / "scenes" / "Game.json");
    // The object is given by its path from the root, which picks out one group of the route.
    const gw::LoadResult r = authorSceneFile("SortAndAddCheckPointsInChildren", scene.string(),
                                             "Route/PathsMap/DepotGate-PitJunction");
    ASSERT_TRUE(r.ok) << r.error;

    registerGameComponents();
    gw::test::TestWorld w;
    w.load(readText(scene), scene.string());
    gw::SceneObject* group = w->findObject("DepotGate-PitJunction");
    ASSERT_NE(group, nullptr);
    const Construction::Path* path = group->getComponent<Construction::Path>();
    ASSERT_NE(path, nullptr);
    // Each child must have become a way point. Together with the node comparison in the loop, this
    // proves that none is skipped, repeated or out of order.
    ASSERT_EQ(path->waypoints.size(), group->node().children().size());
    for (std::size_t i = 0; i < path->waypoints.size(); ++i) {
        const WayPoint* point = path->waypoints[i].get();
        ASSERT_NE(point, nullptr);
        EXPECT_EQ(&point->node(), group->node().children()[i]) << "in sibling order";
        // The name is made from the id in brackets, so a way point with id 3 is called "[3]".
        EXPECT_EQ(point->object().name(), "[" + std::to_string(point->id) + "]");
        EXPECT_EQ(point->object().tag(), "Untagged");
        // The way point takes it as its collider once its hidden check point is first shown.
        const auto* sphere = point->object().getComponent<gw::SphereCollider>();
        ASSERT_NE(sphere, nullptr);
        EXPECT_TRUE(sphere->isTrigger());
        EXPECT_FLOAT_EQ(sphere->radius(), 20.0f);
    }
}

// ParseNodes ties a line's ends to other objects. Moving one of them after loading shows that the
// line reads its anchors again each frame rather than keeping the positions it was authored with.
TEST(Authoring, ParsedLinesFollowTheirAnchorsEveryFrame) {
    const fs::path scene = copyOf(fixtures / "route.scene.json");
    ASSERT_TRUE(authorSceneFile("ParseNodes", scene.string(), "Wires").ok);
    registerGameComponents();
    gw::test::TestWorld w;
    w.load(readText(scene), scene.string());
    gw::SceneObject* end = w->findObject("End");
    ASSERT_NE(end, nullptr);
    end->node().setPosition({7.0f, 8.0f, 9.0f});
    // The ends are updated during a frame, so the new position shows only after this one. Point 0
    // keeps its anchor's place at (1, 2, 3), and point 1 takes the moved anchor's (7, 8, 9).
    w.frame();
    const auto* line = w->findObject("Plane A")->getComponent<gw::LineRenderer>();
    EXPECT_EQ(line->position(0), glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(line->position(1), glm::vec3(7.0f, 8.0f, 9.0f));
    const auto* other = w->findObject("Other")->getComponent<gw::LineRenderer>();
    EXPECT_EQ(other->position(1), glm::vec3(0.0f, 0.0f, 1.0f)) << "a node not named so is left";
}

// Follows one piece of scenery from its preparation in the file, through its state right after
// loading, to a collision that sets it loose.
TEST(Authoring, PreparedSceneryLoadsOnTheDestroyerLayerAndBreaksAndDentsWhenHit) {
    const fs::path scene = copyOf(fixtures / "ruins.scene.json");
    // The hut alone, with no meshes listed: those of the fixture are not shipped.
    {
        std::string error;
        std::optional<SceneDocument> document = SceneDocument::read(scene.string(), error);
        ASSERT_TRUE(document) << error;
        SceneDocument::Json* ruins = document->findObject("Ruins");
        // A copy, not a reference: the hut lives in the children array that is replaced just
        // below.
        SceneDocument::Json hut = (*document->findObject("Ruins/Hut"));
        hut["position"] = {0, 1.5, 0};
        (*ruins)["children"] = SceneDocument::Json::array({hut});
        (*ruins)["components"][0]["fields"]["newMeshes"] = SceneDocument::Json::array();
        // The new array is built from a copy of the ruins before it replaces the old one. After
        // this assignment the ruins pointer must not be used, as the value it pointed into is
        // gone.
        document->root()["objects"] = SceneDocument::Json::array(
            {*ruins,
             {{"name", "Ball"},
              {"tag", "Player"},
              {"position", {0, 1.5, -3}},
              {"components",
               {{{"type", "Rigidbody"}, {"fields", {{"useGravity", false}, {"mass", 500}}}},
                {{"type", "SphereCollider"}, {"fields", {{"radius", 0.5}}}}}}}});
        ASSERT_TRUE(document->write(error)) << error;
    }
    // Runs on the rewritten file, so the block above must have written the document before this
    // reads it.
    ASSERT_TRUE(authorSceneFile("ChangeMesh", scene.string(), "Ruins").ok);

    registerGameComponents();
    gw::test::TestWorld w;
    w.load(readText(scene), scene.string());
    gw::SceneObject* hut = w->findObject("Hut");
    ASSERT_NE(hut, nullptr);
    // The layer is compared through its name, as the index belongs to the project's table. The
    // next check makes sure that the name really has an index there.
    EXPECT_EQ(hut->layer(), gw::Layers::nameToLayer("Destroyer"));
    EXPECT_GE(gw::Layers::nameToLayer("Destroyer"), 0) << "a layer of the project's table";
    EXPECT_EQ(hut->getComponent<gw::Rigidbody>()->mass(), 80.0f) << "its own body is kept";
    auto* impact = hut->getComponent<gw::ImpactDeformation>();
    ASSERT_NE(impact, nullptr);
    // The deformation is loaded switched off yet already prepared, so the costly part is done
    // before the hit that enables it.
    EXPECT_FALSE(impact->enabled());
    EXPECT_EQ(impact->impactShape, gw::ImpactShape::Flat);
    EXPECT_EQ(impact->impactType, gw::ImpactType::Fracture);
    EXPECT_FLOAT_EQ(impact->forceResistance, 0.1f);
    EXPECT_TRUE(impact->prepared()) << "cached on load";
    w.frame();
    auto* collider = hut->getComponent<gw::MeshCollider>();
    EXPECT_TRUE(collider->convex());
    ASSERT_NE(collider->mesh(), nullptr);
    EXPECT_LT(collider->mesh()->vertices.size(),
              hut->getComponent<gw::MeshFilter>()->mesh()->vertices.size())
        << "the hull takes the mesh's own corners, not the split copy";

    // Kinematic, it stands until the ball hits it; then it falls and its deformation is on.
    w->findObject("Ball")->getComponent<gw::Rigidbody>()->setVelocity({0, 0, 6});
    // The ball flies straight, having no gravity. Its centre starts 3 units from the hut's and
    // moves at 6 units a second, so it would cover that distance in half a second, and one second
    // leaves time for the hit and its effects.
    w.run(1.0f);
    EXPECT_EQ(hut->tag(), "destrbrick");
    EXPECT_FALSE(hut->getComponent<gw::Rigidbody>()->isKinematic());
    EXPECT_TRUE(impact->enabled());
}

// The panel's object stays active in a development build and is switched off in a release build.
// The speed setters are called directly, so they are expected to work in both.
TEST(TestStuffPanel, SetsTheGameSpeedAndIsGoneInReleaseBuilds) {
    registerGameComponents();
    const bool development = gw::Application::isDevelopmentBuild();
    for (bool releaseBuild : {false, true}) {
        // Set before the panel is created, since the panel settles its visibility by the end of
        // its first frame.
        gw::Application::setDevelopmentBuild(!releaseBuild);
        gw::test::TestWorld w;
        auto& panel = w.spawn("TestStuff").addComponent<TestStuff>();
        w.frame();
        EXPECT_EQ(panel.object().activeSelf(), !releaseBuild);
        struct Case {
            void (TestStuff::*set)();
            float scale;
        };
        // TimeSet1 comes last so that it has to bring the scale back from 4; called first, it
        // would pass on the default speed without doing anything.
        for (Case c : {Case{&TestStuff::TimeSet05, 0.5f}, Case{&TestStuff::TimeSet2, 2.0f},
                       Case{&TestStuff::TimeSet4, 4.0f}, Case{&TestStuff::TimeSet1, 1.0f}}) {
            (panel.*c.set)();
            EXPECT_EQ(w->time().timeScale, c.scale);
        }
    }
    // The build flag is shared by the whole process, so the value found at the start is put back
    // for later tests.
    gw::Application::setDevelopmentBuild(development);
}

// The tool takes no picture itself: it leaves a request with the capture service, and the test
// collects that request and checks its path and size.
TEST(ScreenshoterTool, AsksForACaptureInTheUsersDataFolderNamedByItsFields) {
    registerGameComponents();
    gw::test::TestWorld w;
    auto& tool = w.spawn("Screenshoter").addComponent<Screenshoter>();
    gw::LogCapture log;
    // No capture service is registered yet, so this call must end in a warning. The service is
    // added only afterwards.
    tool.Screenshot();
    EXPECT_TRUE(log.contains(gw::LogLevel::Warning, "no screen to capture"));

    const fs::path data = fs::path(w.settingsPath()).parent_path();
    auto capture = std::make_shared<gw::ScreenCapture>(data.string());
    w->setService(capture);
    struct Case {
        Screenshoter::FormatImage format;
        int superSize;
        const char* file;
        int expectedSize;
    };
    // The format picks the file's extension. A super size of 0 is raised to 1, while 1 and 2 pass
    // through unchanged.
    const Case cases[] = {
        {Screenshoter::FormatImage::png, 1, "Screenshot.png", 1},
        {Screenshoter::FormatImage::jpeg, 2, "Screenshot.jpeg", 2},
        {Screenshoter::FormatImage::bmp, 0, "Screenshot.bmp", 1},
    };
    for (const Case& c : cases) {
        tool.Format = c.format;
        tool.SuperSize = c.superSize;
        tool.Screenshot();
        // Takes the pending request out of the service, so each case sees the one made by its own
        // call.
        const auto request = capture->take();
        ASSERT_TRUE(request);
        EXPECT_EQ(request->path, (data / "Screenshots" / c.file).string());
        EXPECT_EQ(request->superSize, c.expectedSize);
    }
    // The folder must exist although no image was written here, so that a later capture has
    // somewhere to go.
    EXPECT_TRUE(fs::is_directory(data / "Screenshots"));
    EXPECT_TRUE(log.contains(gw::LogLevel::Info, data.string())) << "the data folder is logged";
}

}  // namespace
