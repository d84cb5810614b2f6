// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "tools/KostilBody.h"

#include <gtest/gtest.h>

#include "GameComponents.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/physics/Rigidbody.h"
#include "support/TestWorld.h"

namespace {

constexpr float kVelocity = 1e-4f;  // m/s
constexpr float kSpin = 1e-3f;      // degrees/s

// A free body (no gravity, no drag) whose stabiliser starts switched off, so that each test
// sets the motion it enables it with.
class KostilBodyTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerGameComponents();
        w.load(R"({"objects": [{"id": "lorry", "name": "Lorry", "components": [
            {"type": "Rigidbody", "fields": {"useGravity": false, "angularDrag": 0}},
            {"type": "SphereCollider", "fields": {"radius": 1}},
            {"type": "KostilBody", "enabled": false, "fields": {"SelfRigidbody": "lorry"}}]}]})");
        gw::SceneObject* lorry = w->findObject("Lorry");
        body = lorry->getComponent<gw::Rigidbody>();
        kostil = lorry->getComponent<KostilBody>();
    }

    // Runs frames until exactly one more physics step has been taken.
    void step(int count = 1) {
        for (int i = 0; i < count; ++i) {
            const auto before = w->time().physicsStepCount;
            while (w->time().physicsStepCount == before)
                w.frame(0.005f);
            ASSERT_EQ(w->time().physicsStepCount, before + 1);
        }
    }
    ::testing::AssertionResult velocityIs(const glm::vec3& expected) const {
        const glm::vec3 v = body->velocity();
        if (glm::all(glm::lessThanEqual(glm::abs(v - expected), glm::vec3(kVelocity))))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "velocity " << v << ", expected " << expected;
    }

    gw::LogCapture log;
    gw::test::TestWorld w;
    gw::Rigidbody* body = nullptr;
    KostilBody* kostil = nullptr;
};

TEST_F(KostilBodyTest, AJumpIsCutBackToTheEarlierVelocityOnTheFirstCorrectingStep) {
    const glm::vec3 earlier(2, 0, 0);
    struct Case {
        const char* what;
        glm::vec3 earlier;  // oldVelosVector3 as authored
        glm::vec3 now;      // the velocity it is enabled with
        glm::vec3 expected;
    };
    const Case cases[] = {
        // what                                 earlier   now                expected
        {"a change of 0.3 passes", earlier, {2, 0, 0.3f}, {2, 0, 0.3f}},
        {"a change of 0.5 is not above it", earlier, {2.5f, 0, 0}, {2.5f, 0, 0}},
        {"a jump of 0.8 leaves it x 0.9", earlier, {2, 0, 0.8f}, earlier * 0.9f},
        {"a jump of 1.2 leaves it x 0.81", earlier, {2, 1.2f, 0}, earlier * 0.81f},
        {"moving already, from zero: at rest", {0, 0, 0}, {3, 0, 1}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kostil->setEnabled(false);
        kostil->oldVelosVector3 = c.earlier;
        body->setVelocity(c.now);
        kostil->setEnabled(true);
        EXPECT_EQ(kostil->curentVelosVector3, c.now) << "sampled at once when enabled";
        step();
        EXPECT_TRUE(velocityIs(c.expected));
        EXPECT_EQ(kostil->oldVelosVector3, body->velocity()) << "remembered after correcting";
    }
}

// The velocity is sampled on one step and corrected on the next: a jump on the step before a
// sampling step is caught, one on the step before a correcting step is taken as the new normal.
TEST_F(KostilBodyTest, OnlyEverySecondStepCorrects) {
    struct Case {
        const char* what;
        int stepsBeforeJump;
        glm::vec3 expected;
    };
    const Case cases[] = {
        // what                            steps before  expected after 4 more steps
        {"jump before a sampling step", 1, {1.8f, 0, 0}},
        {"jump before a correcting step", 2, {2.8f, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kostil->setEnabled(false);
        kostil->oldVelosVector3 = {2, 0, 0};
        body->setVelocity({2, 0, 0});
        kostil->setEnabled(true);
        step(c.stepsBeforeJump);
        body->setVelocity({2.8f, 0, 0});
        step(4);
        EXPECT_TRUE(velocityIs(c.expected));
    }
}

TEST_F(KostilBodyTest, SpinAboutTheVerticalAxisIsLimitedEitherWay) {
    struct Case {
        const char* what;
        float spin;      // rad/s about +Y
        float expected;  // rad/s
    };
    const Case cases[] = {
        // what                 spin    expected
        {"0.3 is cut to 0.1", 0.3f, 0.1f},
        {"-0.3 is cut to -0.1", -0.3f, -0.1f},
        {"-0.05 stays", -0.05f, -0.05f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kostil->setEnabled(false);
        body->setVelocity({0, 0, 0});
        body->setAngularVelocity({10, glm::degrees(c.spin), -20});
        kostil->setEnabled(true);
        step();
        const glm::vec3 spin = body->angularVelocity();
        EXPECT_NEAR(spin.y, glm::degrees(c.expected), kSpin);
        EXPECT_NEAR(spin.x, 10.0f, kSpin) << "the other axes are left alone";
        EXPECT_NEAR(spin.z, -20.0f, kSpin);
    }
}

TEST_F(KostilBodyTest, SwitchedOffAndOnItSamplesAfresh) {
    kostil->oldVelosVector3 = {2, 0, 0};
    body->setVelocity({2, 0, 0});
    kostil->setEnabled(true);
    step(3);  // correcting, sampling, correcting: the next step would sample
    kostil->setEnabled(false);
    body->setVelocity({2.8f, 0, 0});
    step();
    EXPECT_TRUE(velocityIs({2.8f, 0, 0})) << "nothing corrects while it is off";
    kostil->setEnabled(true);
    step();
    EXPECT_TRUE(velocityIs({1.8f, 0, 0}))
        << "a new sequence: sampled when enabled, corrected next step";
}

TEST_F(KostilBodyTest, WithoutABodyItSaysSoAndDoesNothing) {
    kostil->SelfRigidbody.reset();
    body->setVelocity({5, 0, 0});
    kostil->setEnabled(true);
    EXPECT_TRUE(log.contains(gw::LogLevel::Error,
                             "KostilBody on \"Lorry\" has no SelfRigidbody to steady"));
    step(4);
    EXPECT_TRUE(velocityIs({5, 0, 0}));
}

}  // namespace
