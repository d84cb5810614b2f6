// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "navigation/ReachLevel.h"
#include "platform/core/Math.h"

namespace {

using reach_test::ReachLevel;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr float kSpeed = 15.0f;  // m/s the lorry is moved at
constexpr float kAngle = 1e-3f;  // degrees

// Moves the lorry in straight lines through `stops` by setting its position frame by frame,
// noting every change of the arrow's target and checking the arrow's bearing each frame.
class Drive {
public:
    explicit Drive(ReachLevel& level) : level_(level) { note(); }

    void through(const std::vector<std::string>& stops) {
        for (const std::string& stop : stops) {
            const glm::vec3 goal = level_.object(stop).node().position();
            gw::Node& lorry = level_.lorry().node();
            for (;;) {
                const glm::vec3 left = goal - lorry.position();
                const float step = kSpeed * gw::test::TestWorld::frameSeconds;
                const bool arrives = glm::length(left) <= step;
                lorry.setPosition(arrives ? goal : lorry.position() + glm::normalize(left) * step);
                level_.w.frame();
                note();
                if (arrives)
                    break;
            }
        }
    }
    // Stands still for a few frames.
    void wait(int frames) {
        for (int i = 0; i < frames; ++i) {
            level_.w.frame();
            note();
        }
    }

    std::vector<std::string> targets;  // the arrow's targets in turn, "" for none

private:
    void note() {
        const std::string now = level_.arrowTarget();
        if (targets.empty() || targets.back() != now)
            targets.push_back(now);
        const gw::SceneObject* target = level_.arrow().targetPos.get();
        if (!target || !level_.arrow().isActiveAndEnabled())
            return;
        const glm::vec3 to = target->node().position() - level_.arrow().node().position();
        if (glm::length(glm::vec2(to.x, to.z)) < 1e-3f)
            return;
        const glm::vec3 euler = level_.arrow().node().eulerAngles();
        const float bearing = gw::wrapDegrees(glm::degrees(std::atan2(to.x, to.z)));
        EXPECT_NEAR(gw::wrapDegrees(euler.y - bearing + 180.0f) - 180.0f, 0.0f, kAngle)
            << "the arrow shows the bearing of " << target->name();
        EXPECT_NEAR(euler.x, 335.0f, kAngle) << "raised by 25 degrees";
    }

    ReachLevel& level_;
};

// Two reach tasks over the same two paths, out and back, with one finish marker: the vehicle is
// moved through the check points and only the triggers of the physics world drive the mission.
TEST(ReachMission, OutAndBackOverASharedRouteEndsInTheVictory) {
    ReachLevel level;
    Drive drive(level);
    Construction::MultiMission& mission = level.mission();
    EXPECT_EQ(level.lorry().node().position(), glm::vec3(0, 0, 0)) << "placed on A";

    drive.wait(3);
    EXPECT_THAT(drive.targets, ElementsAre("A", "ab1"))
        << "placed inside check point 0, the arrow moves on to check point 1 at once";

    drive.through({"ab1", "ab2", "B", "bc1", "bc2", "C"});
    EXPECT_EQ(mission.currentTask.get(), &level.reach("Back")) << "the finish zone on C";
    EXPECT_EQ(level.object("Finish").node().position(), glm::vec3(0, 0, 0))
        << "the shared marker moved on to A";
    EXPECT_TRUE(level.object("Finish").activeSelf());
    EXPECT_NEAR(level.lorry().node().eulerAngles().y, 270.0f, kAngle)
        << "Back turned the lorry where it stood to face bc2";

    drive.through({"bc2", "bc1", "B", "ab2", "ab1", "A"});
    drive.wait(3);

    EXPECT_THAT(drive.targets, ElementsAre("A", "ab1", "ab2", "B", "bc1", "bc2", "C", "bc2", "bc1",
                                           "B", "ab2", "ab1", "A", ""))
        << "point by point; C, the last of Out, left the arrow on C until Back started";
    EXPECT_EQ(level.activeScreen(), "Victory");
    EXPECT_EQ(mission.currentTaskId, 3);
    EXPECT_FALSE(level.object("Arrow").activeSelf());
    EXPECT_FALSE(level.object("Finish").activeSelf());
    EXPECT_THAT(level.shownPoints(), IsEmpty()) << "every check point passed hid itself";
    const auto& lines = level.log.lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const gw::LogLine& l) { return l.text == "Progress"; }),
              2);
    EXPECT_FALSE(level.log.contains(gw::LogLevel::Error, ""));
}

}  // namespace
