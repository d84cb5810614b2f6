// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "guidance/TaskTool.h"
#include "missions/LevelTest.h"

namespace {

using namespace Construction;

// A task of each kind that works with a tool, a drive that has none, and two machines: one that
// carries every tagged tool, deep in its parts, and a pump with its hose end.
constexpr const char* toolTasks = R"([{"id": "m0", "name": "Mission0",
    "components": [{"type": "MultiMission", "fields": {"startPosition": "start"}}],
    "children": [
        {"name": "Drive", "components": [{"type": "CountedTask"}]},
        {"name": "FillTheHole", "components": [{"type": "TaskFillHole",
            "fields": {"hole": "holeHole"}}]},
        {"name": "DrillThePile", "components": [{"type": "TaskDrill",
            "fields": {"hole": "holeHole"}}]},
        {"name": "WeldTheJoint", "components": [{"type": "TaskWelding",
            "fields": {"zone": "weld"}}]},
        {"name": "PlaceThePanel", "components": [{"type": "TaskPlace",
            "fields": {"container": "panel"}}]},
        {"name": "PourTheSlab", "components": [{"type": "TaskFillConcrete"}]},
        {"name": "Hole", "components": [{"type": "Hole", "id": "holeHole",
            "fields": {"fillZone": "fill", "drillZone": "drill"}}], "children": [
            {"name": "FillZone", "components": [{"type": "FillHoleZone", "id": "fill"}]},
            {"name": "DrillZone", "components": [{"type": "DrillZoneEnter", "id": "drill",
                "fields": {"tag": "DrillTip"}}]}]},
        {"name": "Joint", "components": [{"type": "WeldingZone", "id": "weld"}]},
        {"name": "Panel", "components": [{"type": "GrabContainer", "id": "panel",
            "fields": {"attach": "attach"}}], "children": [
            {"name": "Attach", "components": [{"type": "AttachZone", "id": "attach",
                "fields": {"HookTag": "Hook"}}]}]},
        {"name": "Machine", "children": [{"name": "Body", "children": [
            {"name": "Chute", "tag": "Drainer"},
            {"name": "Drill", "tag": "DrillTip"},
            {"name": "Torch", "tag": "Welder"},
            {"name": "Rope", "children": [{"name": "HookBlock", "tag": "Hook"}]}]}]},
        {"name": "Pump", "components": [{"type": "PumpController",
            "fields": {"hoseEnd": "hoseEnd"}}], "children": [
            {"id": "hoseEnd", "name": "HoseEnd"}]}]}])";

class Tool : public missions_test::LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        // One mission serves every case, since looking for a tool changes nothing the next lookup
        // depends on.
        start(toolTasks);
    }
    std::string toolName(std::string_view taskName, std::string_view machine) {
        const gw::SceneObject* tool = toolOf(task(taskName), *w->findObject(machine));
        return tool ? tool->name() : "<none>";
    }
};

// The search goes from the task to its zone, from there to a tag, and then down through the
// machine's parts. PlaceThePanel, for example, leads to the container, its attach zone and the
// HookTag "Hook", which is found on HookBlock below Body and Rope. The drill zone names its tag in
// the data too, while the fill and welding zones are authored without one and still lead to the
// parts tagged Drainer and Welder. Pouring uses no tag: it takes the hoseEnd reference of the
// pump's controller.
TEST_F(Tool, IsThePartTheTasksZoneWaitsForOrThePumpsHoseEnd) {
    // task, machine, tool
    const struct {
        const char* task;
        const char* machine;
        const char* tool;
    } cases[] = {{"FillTheHole", "Machine", "Chute"},  {"DrillThePile", "Machine", "Drill"},
                 {"WeldTheJoint", "Machine", "Torch"}, {"PlaceThePanel", "Machine", "HookBlock"},
                 {"PourTheSlab", "Pump", "HoseEnd"},   {"Drive", "Machine", "<none>"},
                 {"FillTheHole", "Pump", "<none>"},    {"PourTheSlab", "Machine", "<none>"}};
    // The last three cases must find nothing: a drive has no zone to wait for a tool, the pump has
    // no part tagged Drainer, and the machine carries no PumpController.
    for (const auto& c : cases)
        EXPECT_EQ(toolName(c.task, c.machine), c.tool) << c.task << " with " << c.machine;
}

}  // namespace
