// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "missions/tasks/TaskDestroy.h"

#include <string>

#include <gtest/gtest.h>

#include "missions/LevelTest.h"
#include "missions/zones/Destroyble.h"
#include "missions/zones/gDestroyObj.h"
#include "platform/core/Layers.h"
#include "platform/impact/ImpactDeformation.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/MeshFilter.h"

namespace {

using namespace Construction;

// Five targets in a row along X, 10 m apart, each with a ball 3 m in front of it (along -Z)
// tagged "Player". The mission's highlight makes the targets in "Targets" quest targets.
std::string destroyMission(int minToDestroy, bool highlight = true,
                           const std::string& lastTarget = "Destroyble") {
    // Three fragments grow side by side: the target objects, the balls, and the component ids for
    // the task's "objects" list.
    std::string targets, balls, listed;
    for (int i = 0; i < 5; ++i) {
        const std::string x = std::to_string(i * 10);
        const std::string type = i == 4 ? lastTarget : "Destroyble";
        // A last target of another type still stands under "Targets" but stays out of the task's
        // list. With "gDestroyObj" the list holds t0d to t3d, four entries.
        if (type == "Destroyble")
            listed += std::string(i ? ", " : "") + "\"t" + std::to_string(i) + "d\"";
        // Targets open their own children array, so the first takes no comma. The component id
        // "t0d" differs from the object id "t0", so the task's list names the component and not
        // the scene object.
        targets += std::string(i ? "," : "") + R"({"id": "t)" + std::to_string(i) +
                   R"(", "name": "Target)" + std::to_string(i) + R"(", "layer": "Destroyer",
            "position": [)" +
                   x + R"(, 1, 0], "components": [
            {"type": "MeshFilter", "fields": {"primitive": "Box", "size": [2, 2, 2]}},
            {"type": "Rigidbody", "fields": {"isKinematic": true}},
            {"type": "BoxCollider", "fields": {"size": [2, 2, 2]}},
            {"type": ")" +
                   type + R"(", "id": "t)" + std::to_string(i) +
                   R"(d", "fields": {"force": 2, "breakObjTag": "Player"}}]})";
        // Every ball follows another object in the array, so even the first starts with a comma.
        // The gap to close is 1.5 m: the ball's surface is at z = -2.5 and the target's face at z
        // = -1. Without gravity the ball keeps its height on the way, so 6 m/s arrives after about
        // 0.25 s.
        balls += R"(,{"name": "Ball)" + std::to_string(i) + R"(", "tag": "Player",
            "position": [)" +
                 x + R"(, 1, -3], "components": [
            {"type": "Rigidbody", "fields": {"useGravity": false}},
            {"type": "SphereCollider", "fields": {"radius": 0.5}}]})";
    }
    // This becomes a second component of Mission0, next to MultiMission, which is why it carries
    // its own leading comma.
    const std::string lighting =
        highlight
            ? R"(, {"type": "AddLighting", "fields": {"Lighting": "glow", "Objects": ["targets"]}})"
            : "";
    // The text ends in "]}]", closing the children, the mission and the array. The dozer test cuts
    // off exactly these three characters to add another child, so keep the ending as it is.
    return R"([{"id": "m0", "name": "Mission0", "components": [
        {"type": "MultiMission", "fields": {"startPosition": "start"}})" +
           lighting + R"(], "children": [
        {"name": "Knock", "components": [{"type": "TaskDestroy", "fields": {
            "minToDestroy": )" +
           std::to_string(minToDestroy) + R"(,
            "objects": [)" +
           listed + R"(]}}]},
        {"name": "After", "components": [{"type": "CountedTask"}]},
        {"id": "glow", "name": "Glow", "active": false, "components": [
            {"type": "MeshFilter", "fields": {"primitive": "Sphere"}}, {"type": "MeshRenderer"}]},
        {"id": "targets", "name": "Targets", "children": [)" +
           targets + "]}" + balls + "]}]";
}

// The tests play the level through physics: they load a mission, throw balls, let the world run
// and then read the targets and the task. Loading is left to each test because each needs a
// different mission text.
class DestroyTask : public missions_test::LevelTest {
protected:
    // Sends target i's ball at it along +Z.
    void throwBall(int i, float speed) {
        // This replaces the ball's velocity, so a speed of 0 stops it.
        w->findObject("Ball" + std::to_string(i))
            ->getComponent<gw::Rigidbody>()
            ->setVelocity({0, 0, speed});
    }
    // The lookup is not checked, so a target has to remain findable after its break; the tests
    // read its tag and body then.
    gw::SceneObject& target(int i) { return *w->findObject("Target" + std::to_string(i)); }
    // A cast to a reference throws if the task has another type, so a wrong mission text fails the
    // test at once.
    TaskDestroy& knock() { return dynamic_cast<TaskDestroy&>(task("Knock")); }
    bool stillOnKnock() { return running()->currentTask.get() == &task("Knock"); }
};

// Targets are broken one after another, and the mission must stay on the task until the last one
// needed has been counted.
TEST_F(DestroyTask, CountsBrokenQuestTargetsUpToItsMinimumOrAllOfThem) {
    struct Case {
        int minToDestroy;
        int needed;  // targets to break before the mission steps on
    };
    // A minimum of 0 asks for every listed target, here all five.
    const Case cases[] = {{3, 3}, {0, 5}};
    for (const Case& c : cases) {
        // The framework calls SetUp() once per test, so each case calls it again to avoid carrying
        // over broken targets and a mission that has already stepped on.
        SetUp();
        start(destroyMission(c.minToDestroy));
        EXPECT_EQ(knock().repeatAmount, c.needed);
        for (int i = 0; i < c.needed; ++i) {
            EXPECT_TRUE(stillOnKnock()) << "min " << c.minToDestroy << ", " << i << " broken";
            throwBall(i, 6.0f);
            // The hit comes after about 0.25 s and the count half a second after that, near 0.75
            // s. At 0.4 s the target is therefore broken but not yet counted, and the further 0.6
            // s below takes in the count.
            w.run(0.4f);
            EXPECT_EQ(target(i).tag(), "destrbrick");
            EXPECT_EQ(knock().repeatAmount, c.needed - i) << "counts half a second later";
            w.run(0.6f);
        }
        EXPECT_FALSE(stillOnKnock()) << "min " << c.minToDestroy;
        // Five targets are listed, so 2 remain for a minimum of 3 and none for 0.
        EXPECT_EQ(knock().objects.size(), 5u - c.needed) << "broken targets leave the list";
    }
}

// Each case throws one ball at target 0 and checks everything a break changes: tag, layer, body
// and count.
TEST_F(DestroyTask, TheBreakRuleNeedsTheTagAMarginOverTheForceAndAStandingTarget) {
    struct Case {
        const char* what;
        const char* ballTag;
        float speed;  // m/s; the targets' force is 2
        bool breaks;
    };
    // The hit speed must be above the force, as 2.0 against 2 does not break. The wrongly tagged
    // ball flies at 6 m/s, a speed that breaks targets in the test above, so only its tag can hold
    // it back.
    const Case cases[] = {
        {"faster than the force", "Player", 2.05f, true},
        {"exactly the force", "Player", 2.0f, false},
        {"another tag", "Untagged", 6.0f, false},
    };
    for (const Case& c : cases) {
        SetUp();
        start(destroyMission(3));
        w->findObject("Ball0")->setTag(c.ballTag);
        throwBall(0, c.speed);
        // Even the 2 m/s ball arrives after about 0.75 s, which leaves room for the half second
        // before a count.
        w.run(1.5f);
        gw::SceneObject& t = target(0);
        // The mission text gives targets no tag, so "Brick" is set once the level runs. A break
        // changes it to "destrbrick", moves the object to layer 0 and lets physics move the body.
        EXPECT_EQ(t.tag(), c.breaks ? "destrbrick" : "Brick") << c.what;
        EXPECT_EQ(t.layer(), c.breaks ? 0 : gw::Layers::nameToLayer("Destroyer")) << c.what;
        EXPECT_EQ(t.getComponent<gw::Rigidbody>()->isKinematic(), !c.breaks) << c.what;
        EXPECT_EQ(knock().repeatAmount, c.breaks ? 2 : 3) << c.what;
    }
}

// The same 4 m/s throw is made at a target without and with an ImpactDeformation; its presence
// alone raises the speed from 4 to 20.
TEST_F(DestroyTask, ABrokenTargetFliesOffWithTheHitsSpeedFiveTimesOverWhenItDeforms) {
    for (const bool deforms : {false, true}) {
        SetUp();
        start(destroyMission(3));
        if (deforms) {
            auto& impact = target(0).addComponent<gw::ImpactDeformation>();
            // It starts switched off so that the check at the end can see the break switch it on.
            impact.setEnabled(false);
        }
        throwBall(0, 4.0f);
        // Going frame by frame stops right at the break, before later contacts can alter the
        // velocity. The limit of 60 frames ends the loop if nothing breaks.
        for (int f = 0; f < 60 && target(0).tag() == "Brick"; ++f)
            w.frame();
        ASSERT_EQ(target(0).tag(), "destrbrick");
        const float away = target(0).getComponent<gw::Rigidbody>()->velocity().z;
        const float expected = deforms ? 20.0f : 4.0f;
        // A tenth either way gives 3.6 to 4.4 for the plain target and 18 to 22 for the deforming
        // one, so the two results can't be confused.
        EXPECT_NEAR(away, expected, expected * 0.1f) << (deforms ? "deforming" : "plain");
        if (deforms) {
            EXPECT_TRUE(target(0).getComponent<gw::ImpactDeformation>()->enabled())
                << "the break switches the deformation on";
        }
    }
}

TEST_F(DestroyTask, ATargetCountsOnceAndOnlyAsAQuestTargetOfTheCurrentTask) {
    start(destroyMission(3));
    throwBall(0, 6.0f);
    w.run(0.2f);
    // A second hit on the broken target and a second report change nothing.
    throwBall(1, 0.0f);
    // Ball1 goes to the place Ball0 started from, so its next throw heads for target 0 and not for
    // its own target 1.
    w->findObject("Ball1")->node().setPosition(target(0).node().position() + glm::vec3(0, 0, -3));
    throwBall(1, 8.0f);
    w.run(1.0f);
    // Reporting by hand leaves the count at 3 - 1 = 2.
    target(0).getComponent<Destroyble>()->SetMissionDone();
    EXPECT_EQ(knock().repeatAmount, 2);

    // The last one is scenery: it breaks, and counts for nothing.
    SetUp();
    // Target 4 is now a gDestroyObj, absent from the task's list.
    start(destroyMission(3, true, "gDestroyObj"));
    throwBall(4, 6.0f);
    w.run(1.0f);
    EXPECT_EQ(target(4).tag(), "destrbrick");
    EXPECT_EQ(knock().repeatAmount, 3);

    // Without the mission's highlight no target is a quest target.
    SetUp();
    // The targets are still listed in the task's "objects", so being listed is not enough to
    // count.
    start(destroyMission(3, false));
    throwBall(0, 6.0f);
    w.run(1.0f);
    EXPECT_EQ(target(0).tag(), "destrbrick");
    EXPECT_EQ(knock().repeatAmount, 3);
}

// Both targets are hit at about the same time, so two reports are on their way when the first one
// ends the task. The second must neither take the count below 0 nor remove its target, which
// leaves 5 - 1 = 4 in the list.
TEST_F(DestroyTask, AReportArrivingAfterTheTaskEndedCountsNothing) {
    start(destroyMission(1));
    throwBall(0, 6.0f);
    throwBall(1, 6.0f);
    w.run(1.0f);
    EXPECT_FALSE(stillOnKnock());
    EXPECT_EQ(knock().repeatAmount, 0) << "the second report found another task current";
    EXPECT_EQ(knock().objects.size(), 4u);
}

TEST_F(DestroyTask, TheHighlightLaysACopyOverEachTargetsOwnMesh) {
    start(destroyMission(3));
    for (int i = 0; i < 5; ++i) {
        gw::SceneObject& t = target(i);
        EXPECT_TRUE(t.getComponent<Destroyble>()->isQuestTarget);
        // This has to stop the test on failure, because the next line takes the first child.
        ASSERT_EQ(t.node().children().size(), 1u) << "one highlight on target " << i;
        gw::SceneObject& glow = t.node().children()[0]->object();
        // The "glow" object itself is inactive in the mission text, so the copy has to be switched
        // on.
        EXPECT_TRUE(glow.activeInHierarchy());
        EXPECT_EQ(glow.node().localPosition(), glm::vec3(0.0f));
        // The glow starts with a sphere mesh and the targets are boxes, so equal meshes show that
        // the copy took over its target's mesh.
        EXPECT_EQ(glow.getComponent<gw::MeshFilter>()->sharedMesh(),
                  t.getComponent<gw::MeshFilter>()->sharedMesh());
    }
    EXPECT_TRUE(w->findObject("Ball0")->node().children().empty()) << "balls are no targets";
}

// The blade's collider starts as a trigger and must turn solid only if the destroy task is current
// when the dozer starts.
TEST_F(DestroyTask, ADozerStartingDuringTheTaskGetsASolidBlade) {
    for (const bool destroying : {true, false}) {
        SetUp();
        std::string missions = destroyMission(3);
        if (!destroying) {
            // The opening of the Knock object is replaced by a whole counted task followed by that
            // same opening, which makes "Before" the current task instead.
            const std::string knock = R"({"name": "Knock")";
            missions.replace(
                missions.find(knock), knock.size(),
                R"({"name": "Before", "components": [{"type": "CountedTask"}]},)" + knock);
        }
        const std::string dozer = R"(,{"id": "dozer", "name": "Dozer", "active": false,
            "components": [{"type": "DozerDestryer"}], "children": [{"name": "Deformer",
            "components": [{"type": "BoxCollider", "fields": {"isTrigger": true}}]}]}]}])";
        // The last three characters "]}]" give way to the dozer, whose text ends with the same
        // closing brackets.
        missions.replace(missions.size() - 3, 3, dozer);
        const std::string fields = R"("startPosition": "start")";
        // The dozer is inactive in the text; this extra MultiMission field switches it on at the
        // start.
        missions.replace(missions.find(fields), fields.size(),
                         fields + R"(, "activateOnStart": ["dozer"])");
        start(missions);
        w.frame();
        EXPECT_EQ(w->findObject("Deformer")->getComponent<gw::BoxCollider>()->isTrigger(),
                  !destroying);
    }
}

}  // namespace
