// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <future>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace {

using gw::test::TestWorld;
using ::testing::ElementsAre;

// Steps a TestWorld and checks when a component's coroutines resume. Scripted writes a word to its
// log after each wait, so the log shows how far a sequence has come. startSequence runs the body
// up to its first wait at once, and later frames carry it on. The world's sequence count falls to
// 0 when a sequence ends or its object is switched off or destroyed.
class Scripted : public gw::Component {
public:
    using Base = gw::Component;
    std::vector<std::string> log;

    gw::Sequence waits() {
        log.push_back("begin");
        co_await gw::nextFrame();
        log.push_back("frame");
        co_await gw::waitSeconds(1.0f);
        log.push_back("second");
        co_await gw::nextPhysicsStep();
        log.push_back("physics");
        // Resumes only when the child has run to its end, including the child's own half second.
        co_await child();
        log.push_back("after child");
    }
    gw::Sequence child() {
        log.push_back("child");
        co_await gw::waitSeconds(0.5f);
        log.push_back("child done");
    }
    // The coroutine keeps the reference across its waits, so the counter must outlive the
    // sequence.
    gw::Sequence forever(int& ticks) {
        for (;;) {
            ++ticks;
            co_await gw::nextFrame();
        }
    }
};

TEST(Sequence, RunsToFirstWaitAtOnceThenResumesInOrder) {
    TestWorld w;
    auto& s = w.spawn().addComponent<Scripted>();
    w.frame();
    s.startSequence(s.waits());
    EXPECT_THAT(s.log, ElementsAre("begin"));
    w.frame();
    EXPECT_THAT(s.log, ElementsAre("begin", "frame"));
    w.run(0.9f);
    EXPECT_EQ(s.log.size(), 2u) << "one second not yet over";
    w.run(0.2f);
    EXPECT_EQ(s.log.back(), "child") << "physics wait and child start follow the second";
    // 0.9 + 0.2 + 0.6 = 1.7 seconds, past the 1.0 and 0.5 second waits together.
    w.run(0.6f);
    EXPECT_THAT(s.log, ElementsAre("begin", "frame", "second", "physics", "child", "child done",
                                   "after child"));
    EXPECT_EQ(w->sequences().count(), 0u);
}

TEST(Sequence, TimeScaleZeroHoldsTimedWaits) {
    TestWorld w;
    auto& s = w.spawn().addComponent<Scripted>();
    w.frame();
    s.startSequence(s.waits());
    w.frame();
    w->setTimeScale(0.0f);
    // Ten seconds at scale 0 add nothing to the one-second wait.
    w.run(10.0f);
    EXPECT_THAT(s.log, ElementsAre("begin", "frame"));
    w->setTimeScale(1.0f);
    w.run(1.1f);
    // "begin", "frame", "second", "physics" and "child"; the child's half second is still running.
    EXPECT_EQ(s.log.size(), 5u);
}

TEST(Sequence, StopsWhenItsObjectIsSwitchedOffOrDestroyed) {
    TestWorld w;
    gw::SceneObject& o = w.spawn();
    auto& s = o.addComponent<Scripted>();
    w.frame();
    int ticks = 0;
    s.startSequence(s.forever(ticks));
    w.frames(3);
    const int before = ticks;
    o.setActive(false);
    w.frames(3);
    EXPECT_EQ(ticks, before);
    EXPECT_EQ(w->sequences().count(), 0u);
    o.setActive(true);
    // The first sequence is gone, so a new one is needed to test destruction.
    s.startSequence(s.forever(ticks));
    w->destroyNow(o);
    w.frames(2);
    EXPECT_EQ(w->sequences().count(), 0u);
}

TEST(Sequence, WaitsForABackgroundJob) {
    TestWorld w;
    auto& s = w.spawn().addComponent<Scripted>();
    w.frame();
    std::promise<void> done;
    std::shared_future<void> job = done.get_future().share();
    bool resumed = false;
    // The job and the flag are parameters, not captures, because a coroutine copies its parameters
    // into its own frame but not the lambda's captures.
    auto seq = [](std::shared_future<void> j, bool& flag) -> gw::Sequence {
        co_await gw::waitForJob(j);
        flag = true;
    };
    s.startSequence(seq(job, resumed));
    w.frames(3);
    EXPECT_FALSE(resumed);
    done.set_value();
    w.frame();
    EXPECT_TRUE(resumed);
}

}  // namespace

namespace {
TEST(FrameLoop, CountsOneFramePerFrame) {
    gw::test::TestWorld w;
    const auto before = w->time().frameCount;
    w.frames(10);
    // Checks the difference, so the count the world starts from does not matter.
    EXPECT_EQ(w->time().frameCount - before, 10u);
}
}  // namespace
