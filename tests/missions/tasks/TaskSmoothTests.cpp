// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ground/GroundSmooth.h"
#include "missions/LevelTest.h"
#include "platform/scene/MeshFilter.h"

namespace {

using namespace Construction;

// The patch is authored inactive and the marker active. The task has to switch the patch on, and
// the patch, once level, has to switch the marker off.
constexpr const char* smoothThenMore = R"([{"id": "m0", "name": "Mission0",
    "components": [{"type": "MultiMission", "fields": {"startPosition": "start"}}],
    "children": [
        {"name": "Smooth", "components": [{"type": "TaskSmooth",
            "fields": {"groundToSmooth": ["patch"]}}]},
        {"name": "After", "components": [{"type": "CountedTask"}]},
        {"id": "marker", "name": "Marker"},
        {"id": "patch", "name": "Patch", "active": false, "components": [{"type": "MeshFilter"},
            {"type": "GroundSmooth", "fields": {"correctZone": "marker"}}]}]}])";

// Tests call start first and patchMesh second: the patch is inactive until the task switches it
// on, and findObject would not return it before that.
class SmoothTask : public missions_test::LevelTest {
protected:
    // A flat mesh of `count` vertices at y = 0 for the patch the task has just switched on.
    gw::Mesh& patchMesh(std::size_t count) {
        auto mesh = std::make_shared<gw::Mesh>();
        mesh->vertices.assign(count, glm::vec3(0.0f));
        // The local pointer ends with this function, so the returned reference relies on the
        // filter holding the mesh. Tests then change vertices through it and the patch sees them
        // without another call.
        w->findObject("Patch")->getComponent<gw::MeshFilter>()->setSharedMesh(mesh);
        return *mesh;
    }
};

TEST_F(SmoothTask, APatchCountsOnceAllThreeMarkerVerticesAreBelowZero) {
    start(smoothThenMore);
    EXPECT_TRUE(w->findObject("Patch")) << "the task switches its patches on";
    EXPECT_EQ(task("Smooth").repeatAmount, 1);
    // Any count above 85 would do, as the three vertices looked at are 45, 60 and 85. Two of them
    // are lowered first, so one vertex left at y = 0 must be enough to hold the task back.
    gw::Mesh& mesh = patchMesh(100);
    mesh.vertices[45].y = -0.2f;
    mesh.vertices[85].y = -0.1f;
    w.run(1.2f);
    EXPECT_EQ(running()->currentTask.get(), &task("Smooth")) << "vertex 60 still at y = 0";
    EXPECT_FALSE(w->findObject("Patch")->getComponent<GroundSmooth>()->isSmooth);

    // The limit is strict: 0 does not count, while 1 cm below zero does.
    mesh.vertices[60].y = -0.01f;
    w.run(0.6f);
    EXPECT_EQ(running()->currentTask.get(), &task("After"));
    EXPECT_FALSE(w->findObject("Marker")) << "the level patch hides its marker zone";
}

TEST_F(SmoothTask, AMeshTooSmallToTellIsReportedOnceAndNeverCounts) {
    start(smoothThenMore);
    // 85 vertices have the indices 0 to 84, so vertex 85 is just missing. This is the largest mesh
    // that is still too small; 86 would be enough.
    patchMesh(85);
    w.run(3.0f);
    int reports = 0;
    for (const gw::LogLine& line : log.lines()) {
        // The run of 3 s is far longer than the 0.6 s that was enough for a check in the test
        // above, so a report repeated with the checks would show as more than 1.
        if (line.level == gw::LogLevel::Error &&
            line.text.find("Ground to smooth \"Missions/Mission0/Patch\" has 85 vertices") !=
                std::string::npos)
            ++reports;
    }
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(running()->currentTask.get(), &task("Smooth"));
}

}  // namespace
