// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "Recorder.h"
#include "platform/core/Sequence.h"
#include "support/TestWorld.h"

namespace {

using gw::test::Recorder;
using gw::test::TestWorld;
using ::testing::ElementsAre;

// Pins down when the world calls a component's steps, from creation through frames to destruction,
// and how switching off, scene loads, copies and time scale affect them. Recorder components
// append a labelled entry for each call to one shared journal, which the tests compare with the
// exact sequence expected. Tests clear the journal after their setup, so that only the calls under
// test remain. The others check object references, searches and the world's clock directly.
class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override {
        gw::test::registerRecorder();
        // The journal is shared by all tests in the process, so entries left by an earlier test
        // would break the exact comparisons.
        Recorder::journal().clear();
    }
    std::vector<std::string>& journal() { return Recorder::journal(); }
};

TEST_F(Lifecycle, OrderOfCallsInTheFirstFrames) {
    TestWorld w;
    gw::SceneObject& o = w.spawn();
    o.addComponent<Recorder>();
    // 0.02 s frames: exactly one physics step per frame, before the frame callbacks.
    w.frame(0.02f);
    w.frame(0.02f);
    // The second frame adds only the physics, frame and late entries: create, enable and start
    // happen once.
    EXPECT_THAT(journal(), ElementsAre("r:create", "r:enable", "r:start", "r:physics", "r:frame",
                                       "r:late", "r:physics", "r:frame", "r:late"));
}

// Classes with only some of the steps: each keeps getting exactly the steps it has.
class FrameOnly : public gw::Component {
protected:
    void onFrame() override { Recorder::journal().push_back("f:frame"); }
};
class LateAndPhysicsOnly : public gw::Component {
protected:
    void onLateFrame() override { Recorder::journal().push_back("p:late"); }
    void onPhysicsStep() override { Recorder::journal().push_back("p:physics"); }
};

TEST_F(Lifecycle, EachClassGetsTheStepsItHasFrameAfterFrame) {
    TestWorld w;
    // A component with no steps of its own must add nothing to the journal and must not disturb
    // the others.
    w.spawn("none").addComponent<gw::Component>();
    w.spawn("f").addComponent<FrameOnly>();
    gw::SceneObject& p = w.spawn("p");
    p.addComponent<LateAndPhysicsOnly>();
    for (int i = 0; i < 3; ++i)
        w.frame(0.02f);
    // Off and on again with no frame between: the object must end up in each step's list once,
    // neither lost nor called twice.
    p.setActive(false);
    p.setActive(true);
    w.frame(0.02f);
    // The physics entry comes first although its object was spawned after the other one, because
    // each step runs for all components before the next step begins.
    const std::vector<std::string> oneFrame = {"p:physics", "f:frame", "p:late"};
    std::vector<std::string> expected;
    for (int i = 0; i < 4; ++i)
        expected.insert(expected.end(), oneFrame.begin(), oneFrame.end());
    // The journal is not cleared in between, so this compares all 4 * 3 = 12 entries and would
    // show an extra or missing call in any frame.
    EXPECT_EQ(journal(), expected) << "also after being switched off and on";
}

// The world keeps a list of whom each step calls: every way of switching a component off and
// on again, and its neighbours in that list going away, must leave it called exactly while on.
TEST_F(Lifecycle, FramesStopWhileSwitchedOffAndResumeAfter) {
    // The lambdas capture nothing, so they convert to plain function pointers. All they work on
    // comes in through the parameters.
    struct Case {
        const char* what;
        void (*off)(gw::SceneObject& parent, Recorder& r);
        void (*on)(gw::SceneObject& parent, Recorder& r);
    };
    const Case cases[] = {
        {"component disabled", [](gw::SceneObject&, Recorder& r) { r.setEnabled(false); },
         [](gw::SceneObject&, Recorder& r) { r.setEnabled(true); }},
        {"its object switched off",
         [](gw::SceneObject&, Recorder& r) { r.object().setActive(false); },
         [](gw::SceneObject&, Recorder& r) { r.object().setActive(true); }},
        {"its parent switched off", [](gw::SceneObject& p, Recorder&) { p.setActive(false); },
         [](gw::SceneObject& p, Recorder&) { p.setActive(true); }},
    };
    for (const Case& c : cases) {
        TestWorld w;
        gw::SceneObject& parent = w.spawn("P");
        // Created ahead of the recorder's object so that its removal happens in front of the
        // recorder in the list of frame callbacks.
        gw::SceneObject& before = w->createObject("Before", &parent.node());
        before.addComponent<FrameOnly>();
        auto& r = w->createObject("C", &parent.node()).addComponent<Recorder>();
        // Takes the recorder through its start, so that no start entry can appear after it is
        // switched on again.
        w.frame(0.02f);
        c.off(parent, r);
        w->destroy(before);  // the list closes up behind it at the end of the frame
        w.frame(0.02f);
        // The neighbour still gets its callback in the frame that ends with its destruction, so
        // the journal is emptied before the quiet frame is measured.
        journal().clear();
        w.frame(0.02f);
        EXPECT_THAT(journal(), ElementsAre()) << c.what << ": nothing while off";
        c.on(parent, r);
        // Drops what switching on itself records, leaving just the steps of the following frame.
        journal().clear();
        w.frame(0.02f);
        EXPECT_THAT(journal(), ElementsAre("r:physics", "r:frame", "r:late")) << c.what;
    }
}

TEST_F(Lifecycle, SwitchingAnObjectOffDisablesComponentsBelowIt) {
    TestWorld w;
    gw::SceneObject& parent = w.spawn("P");
    gw::SceneObject& child = w->createObject("C", &parent.node());
    auto& r = child.addComponent<Recorder>();
    // Keeps the per-frame entries out of the journal, so only the switching shows up.
    r.recordFrames = false;
    w.frame();
    journal().clear();
    parent.setActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    // The child's own flag is untouched. Only the combined state changes, which is why the child
    // comes back by itself when the parent is switched on.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(r.isActiveAndEnabled());
    EXPECT_EQ(w->findFirst<Recorder>(), nullptr) << "searches find active objects only";
    parent.setActive(true);
    EXPECT_THAT(journal(), ElementsAre("r:disable", "r:enable")) << "no second create or start";
}

TEST_F(Lifecycle, InactiveObjectsAreCreatedWhenFirstSwitchedOn) {
    TestWorld w;
    gw::SceneObject& o = w.spawn();
    // The object must be off before the component is added, since adding one to an active object
    // creates and enables it at once.
    o.setActive(false);
    auto& r = o.addComponent<Recorder>();
    r.recordFrames = false;
    w.frame();
    EXPECT_TRUE(journal().empty());
    o.setActive(true);
    w.frame();
    EXPECT_THAT(journal(), ElementsAre("r:create", "r:enable", "r:start"));
}

TEST_F(Lifecycle, EarlyStartersRunFirst) {
    TestWorld w;
    // Added first on purpose: if starts simply followed the order of adding, this one would run
    // before the early one.
    auto& late = w.spawn("a").addComponent<Recorder>();
    late.label = "late";
    late.recordFrames = false;
    auto& early = w.spawn("b").addComponent<Recorder>();
    early.label = "early";
    early.early = true;
    early.recordFrames = false;
    // Create and enable were recorded while the components were being added. The starts wait for
    // the first frame, which is also why the early flag can still be set after adding.
    journal().clear();
    w.frame();
    EXPECT_THAT(journal(), ElementsAre("early:start", "late:start"));
}

TEST_F(Lifecycle, DestroyAtEndOfFrameAndNow) {
    TestWorld w;
    gw::SceneObject& o = w.spawn();
    auto& r = o.addComponent<Recorder>();
    r.recordFrames = false;
    gw::Ref<gw::SceneObject> ref(&o);
    w.frame();
    journal().clear();
    w->destroy(o);
    EXPECT_TRUE(ref.exists()) << "still there until the frame ends";
    w.frame();
    EXPECT_FALSE(ref.exists());
    // A component that is enabled when it is destroyed is disabled first.
    EXPECT_THAT(journal(), ElementsAre("r:disable", "r:destroy"));

    gw::SceneObject& p = w.spawn();
    gw::SceneObject& c = w->createObject("child", &p.node());
    gw::Ref<gw::SceneObject> childRef(&c);
    // No frame runs after this call: the child's reference must be empty as soon as it returns.
    w->destroyNow(p);
    EXPECT_FALSE(childRef.exists()) << "children go with their parent";
}

TEST_F(Lifecycle, DestroyingDuringFrameCallbacksIsSafe) {
    struct Killer : gw::Component {
        gw::Ref<gw::SceneObject> victim;
        void onFrame() override {
            // The victim goes in the first frame. In the later frames the reference is empty, and
            // this check keeps it from being dereferenced.
            if (victim)
                world().destroyNow(*victim);
        }
    };
    TestWorld w;
    auto& killer = w.spawn("k").addComponent<Killer>();
    // Spawned after the killer, so it is removed while the world is still working through that
    // frame's callbacks.
    gw::SceneObject& victim = w.spawn("v");
    victim.addComponent<Recorder>().recordFrames = false;
    killer.victim = &victim;
    w.frames(3);
    EXPECT_EQ(w->findObject("v"), nullptr);
}

// Notes the frame number at its start, at each frame and where a wait begun at its start
// ends: a start taken ahead of the frame must look the same as one inside it.
class FrameNumbers : public gw::Component {
protected:
    void onStart() override {
        note("start");
        startSequence(waitForTheNextFrame());
    }
    void onFrame() override { note("frame"); }

private:
    void note(const char* what) {
        Recorder::journal().push_back(std::string(what) + " " +
                                      std::to_string(world().time().frameCount));
    }
    // A coroutine that suspends at co_await. Begun in frame 2, it resumes in frame 3, after that
    // frame's frame callbacks, so "waited 3" follows "frame 3".
    gw::Sequence waitForTheNextFrame() {
        co_await gw::nextFrame();
        note("waited");
    }
};

TEST_F(Lifecycle, FirstFrameStepsTakenAheadRunOnceAndKeepTheFrameNumbers) {
    for (const bool ahead : {false, true}) {
        SCOPED_TRACE(ahead ? "started ahead" : "started in the frame");
        journal().clear();
        TestWorld w;
        // One frame passes before the component exists, so its first frame is number 2 and a wrong
        // number cannot be hidden by a count that starts from zero.
        w.frame(0.02f);
        w.spawn().addComponent<FrameNumbers>();
        if (ahead) {
            w->runFirstFrameStepsAhead();
            // The count has to read 2 already, although frame 2 has not run yet.
            EXPECT_THAT(journal(), ElementsAre("start 2")) << "before the frame runs";
        }
        w.frame(0.02f);
        w.frame(0.02f);
        // The same list is expected for both variants, so a start taken ahead must not be repeated
        // inside the frame.
        EXPECT_THAT(journal(), ElementsAre("start 2", "frame 2", "frame 3", "waited 3"));
        // Three calls to frame() give a count of 3 in both variants: the steps taken ahead do not
        // count as a frame.
        EXPECT_EQ(w->time().frameCount, 3u);
    }
}

TEST_F(Lifecycle, SurvivorsKeepTheirObjectsAcrossSceneLoads) {
    TestWorld w;
    gw::SceneObject& keep = w.spawn("Keep");
    gw::SceneObject& drop = w.spawn("Drop");
    w->dontDestroyOnLoad(keep);
    gw::Ref<gw::SceneObject> keepRef(&keep), dropRef(&drop);
    w.load(R"({"name": "Next", "objects": [{"name": "Fresh"}]})");
    EXPECT_TRUE(keepRef.exists());
    EXPECT_FALSE(dropRef.exists());
    EXPECT_EQ(w->activeScene().name(), "Next");
    ASSERT_NE(w->findObject("Fresh"), nullptr);
}

TEST_F(Lifecycle, SearchesFollowHierarchyOrder) {
    TestWorld w;
    w.load(R"({"objects": [
        {"name": "A", "components": [{"type": "Recorder", "fields": {"label": "a"}}],
         "children": [{"name": "A1", "components": [{"type": "Recorder", "fields": {"label": "a1"}}]}]},
        {"name": "B", "active": false, "components": [{"type": "Recorder", "fields": {"label": "b"}}]},
        {"name": "C", "components": [{"type": "Recorder", "fields": {"label": "c"}}]}]})");
    std::vector<std::string> labels;
    for (Recorder* r : w->findAll<Recorder>())
        labels.push_back(r->label);
    // Hierarchy order means a parent, then its children, then its next sibling. "b" is missing
    // because its object is inactive.
    EXPECT_THAT(labels, ElementsAre("a", "a1", "c"));

    // The first-match searches stop at the first active match, the surviving objects last.
    EXPECT_EQ(w->findFirst<Recorder>()->label, "a");
    // C leaves the scene's own objects for the survivors, which are searched last. With A switched
    // off it is the only active match left.
    w->dontDestroyOnLoad(*w->findObject("C"));
    w->findObject("A")->setActive(false);
    // Stops the test here if nothing was found, because the next line dereferences the result.
    ASSERT_NE(w->findFirst<Recorder>(), nullptr);
    EXPECT_EQ(w->findFirst<Recorder>()->label, "c") << "switched-off objects are skipped";
    EXPECT_EQ(w->findObject("A1"), nullptr) << "and so is what lies below them";
    EXPECT_EQ(w->findObject("B"), nullptr);
    ASSERT_NE(w->findObject("C"), nullptr);
}

TEST_F(Lifecycle, InstantiatePointsInternalReferencesAtTheCopies) {
    TestWorld w;
    w.load(R"({"objects": [
        {"id": "outside", "name": "Outside"},
        {"id": "tmpl", "name": "Template", "active": false,
         "components": [{"type": "Recorder", "fields": {"label": "t", "buddy": "part", "other": "partRec"}},
                        {"type": "Recorder", "fields": {"label": "t2", "buddy": "outside"}}],
         "children": [{"id": "part", "name": "Part",
                       "components": [{"type": "Recorder", "id": "partRec", "fields": {"label": "p"}}]}]},
        {"id": "holder", "name": "Holder"}]})");
    // This is the Holder object, which serves as the parent of the copy. The template itself is
    // looked up below.
    gw::SceneObject* tmpl = w->findObject("Holder");
    ASSERT_NE(tmpl, nullptr);
    gw::SceneObject* original = nullptr;
    // The template is inactive and findObject() skips inactive objects, so it is picked out of the
    // scene's roots by name.
    for (gw::SceneObject* root : w->activeScene().roots()) {
        if (root->name() == "Template")
            original = root;
    }
    ASSERT_NE(original, nullptr);
    journal().clear();
    gw::SceneObject& copy = w->instantiate(*original, &tmpl->node());
    EXPECT_EQ(copy.name(), "Template(Clone)");
    EXPECT_FALSE(copy.activeSelf()) << "copies keep the active flag";
    copy.setActive(true);
    auto recs = copy.getComponents<Recorder>();
    // Also guards the indexing below. The order is that of the scene text: "t" first, then "t2".
    ASSERT_EQ(recs.size(), 2u);
    gw::SceneObject* part =
        copy.node().find("Part") ? &copy.node().find("Part")->object() : nullptr;
    ASSERT_NE(part, nullptr);
    // In the template, buddy names the object "part" and other names the component "partRec". Both
    // lie inside the copied tree, so both references must move to the copies.
    EXPECT_EQ(recs[0]->buddy.get(), part) << "reference inside the copy points at the copy";
    EXPECT_EQ(recs[0]->other.get(), part->getComponent<Recorder>());
    // "outside" is not below the template, so there is no copy to point at and the original stays
    // referenced.
    EXPECT_EQ(recs[1]->buddy.get(), w->findObject("Outside")) << "outside reference kept";
    EXPECT_EQ(recs[0]->label, "t");
}

TEST_F(Lifecycle, MessagesAndDelayedCallsByName) {
    TestWorld w;
    gw::SceneObject& o = w.spawn();
    auto& r = o.addComponent<Recorder>();
    r.recordFrames = false;
    w.frame();
    journal().clear();
    o.sendMessage("Ping");
    // A message without a handler is ignored: it neither fails nor adds to the journal.
    o.sendMessage("NobodyHandlesThis");
    EXPECT_THAT(journal(), ElementsAre("r:ping"));

    // Asks for Add to be called with 5 after one second of game time.
    r.invoke("Add", 1.0f, 5);
    w->setTimeScale(0.0f);
    // Five seconds go by without any game time, so the whole second of delay is still left
    // afterwards.
    w.run(5.0f);
    EXPECT_EQ(r.sum, 0) << "a time scale of 0 holds delayed calls";
    w->setTimeScale(1.0f);
    w.run(0.9f);
    EXPECT_EQ(r.sum, 0);
    w.run(0.2f);
    // 0.9 + 0.2 = 1.1 seconds of game time have passed since the scale was restored. A sum of 5
    // also shows that the call came just once.
    EXPECT_EQ(r.sum, 5);
}

TEST_F(Lifecycle, TimeScaleZeroRunsNoPhysicsStep) {
    TestWorld w;
    w->setTimeScale(0.0f);
    w.run(1.0f);
    EXPECT_EQ(w->time().physicsStepCount, 0u);
    EXPECT_EQ(w->time().deltaTime, 0.0f);
    w->setTimeScale(1.0f);
    w.run(1.0f);
    // One second of game time at 0.02 s a step gives 50 steps. The second spent at scale 0 is not
    // made up for afterwards.
    EXPECT_EQ(w->time().physicsStepCount, 50u);
}

TEST_F(Lifecycle, SlowFramesKeepTimeWithTheClockDownToFourFramesASecond) {
    // real seconds of one frame, game seconds it advances
    const struct {
        // A frame advances the game by its real length up to 0.25 s. The frame of 2 seconds is cut
        // to that limit, and the rest of its time is dropped.
        float real, game;
    } cases[] = {{0.05f, 0.05f}, {0.2f, 0.2f}, {0.25f, 0.25f}, {2.0f, 0.25f}};
    for (const auto& c : cases) {
        // A new world for each case starts the clock at zero, so the total time equals the advance
        // of the one frame.
        TestWorld w;
        w.frame(c.real);
        EXPECT_FLOAT_EQ(static_cast<float>(w->time().time), c.game) << c.real << " s frame";
    }
}

}  // namespace
