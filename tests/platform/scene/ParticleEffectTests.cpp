// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/scene/ParticleEffect.h"

#include <gtest/gtest.h>

#include "platform/scene/SceneComponents.h"
#include "support/TestWorld.h"

namespace gw::test {
namespace {

// Spawns effects in a small test world, lets time pass and checks the live particles and the
// playing state. The helper builds each effect on an inactive object, so its settings are in place
// before activation starts playback. A test then advances the shared world with `w.run` and reads
// the effect through the returned reference. Rates, lifetimes and run times are chosen together so
// that the expected counts follow from simple arithmetic.
class ParticleEffectTest : public ::testing::Test {
protected:
    ParticleEffectTest() { registerSceneComponents(); }

    // An effect on a fresh object, set up by `configure` before it first plays.
    ParticleEffect& effect(const std::function<void(ParticleEffect&)>& configure = {}) {
        SceneObject& o = w.spawn("Effect");
        // Adding the component to an active object would risk starting playback with default
        // settings. Switching the object off first delays the start until line-up of rate, burst
        // and seed is done.
        o.setActive(false);
        ParticleEffect& e = o.addComponent<ParticleEffect>();
        if (configure)
            configure(e);
        o.setActive(true);
        return e;
    }

    TestWorld w;
};

// 20 particles a second for one second gives 20, give or take one for where the frame steps fall.
// The 10 s lifetime keeps deaths out of the count.
TEST_F(ParticleEffectTest, PlaysOnAwakeAtItsEmissionRate) {
    ParticleEffect& e = effect([](ParticleEffect& p) {
        p.emissionRate = 20.0f;
        p.lifetime = 10.0f;
    });
    EXPECT_TRUE(e.isPlaying());
    w.run(1.0f);
    EXPECT_NEAR(static_cast<int>(e.particles().size()), 20, 1);
}

// At 0.3 s about 9 particles (30 x 0.3) have been born. After 0.1 s more the oldest is about 0.4 s
// old, still under its 0.5 s life. At 0.9 s even the youngest, born just before the stop, is past
// its end.
TEST_F(ParticleEffectTest, StoppingLetsTheParticlesInTheAirLiveOut) {
    ParticleEffect& e = effect([](ParticleEffect& p) {
        p.emissionRate = 30.0f;
        p.lifetime = 0.5f;
        p.randomness = 0.0f;
    });
    w.run(0.3f);
    e.stop();
    EXPECT_FALSE(e.isPlaying());
    const std::size_t inTheAir = e.particles().size();
    EXPECT_GT(inTheAir, 5u);
    w.run(0.1f);
    EXPECT_LE(e.particles().size(), inTheAir) << "no new ones";
    EXPECT_GT(e.particles().size(), 0u) << "the old ones still fly";
    w.run(0.5f);
    EXPECT_TRUE(e.particles().empty());
}

TEST_F(ParticleEffectTest, EmissionOffKeepsTheEffectPlayingWithoutNewParticles) {
    ParticleEffect& e = effect([](ParticleEffect& p) {
        p.emissionRate = 30.0f;
        p.lifetime = 0.4f;
    });
    // The effect is already playing here, so this switches emission on a running effect. The 1 s
    // run outlasts the 0.4 s lifetime, which also clears anything born at activation.
    e.setEmission(false);
    w.run(1.0f);
    EXPECT_TRUE(e.isPlaying());
    EXPECT_FALSE(e.isEmitting());
    EXPECT_TRUE(e.particles().empty());
    e.setEmission(true);
    w.run(0.2f);
    EXPECT_FALSE(e.particles().empty());
}

// An effect that doesn't loop ends when both its duration and its last particle are over. At 0.8 s
// the 0.5 s cycle has passed but the particles have 0.2 s left; at 1.2 s they are gone too.
TEST_F(ParticleEffectTest, AOneShotBurstPlaysUntilItsLastParticleDies) {
    ParticleEffect& e = effect([](ParticleEffect& p) {
        p.looping = false;
        p.duration = 0.5f;
        p.emissionRate = 0.0f;
        p.burst = 40;
        p.lifetime = 1.0f;
        p.randomness = 0.0f;
    });
    EXPECT_EQ(e.particles().size(), 40u) << "an explosion starts at once";
    w.run(0.8f);
    EXPECT_TRUE(e.isPlaying()) << "cycle over, particles still alive";
    w.run(0.4f);
    EXPECT_FALSE(e.isPlaying());
    EXPECT_TRUE(e.particles().empty());
    // The burst appears inside `play()` itself, as no time is run before the count.
    e.play();
    EXPECT_EQ(e.particles().size(), 40u) << "plays again when asked";
}

// Checked before any time passes, so gravity and drag can't have bent the velocities. The burst of
// 200 is cut to the limit of 150.
TEST_F(ParticleEffectTest, ParticlesLeaveAlongTheNodesForwardWithinTheCone) {
    ParticleEffect& e = effect([](ParticleEffect& p) {
        p.node().setEulerAngles({-90.0f, 0.0f, 0.0f});  // +Z turned straight up
        p.coneAngle = 20.0f;
        p.burst = 200;
        p.emissionRate = 0.0f;
        p.maxParticles = 150;
    });
    ASSERT_EQ(e.particles().size(), 150u) << "never more than maxParticles";
    const float cosCone = std::cos(glm::radians(20.0f));
    for (const ParticleEffect::Particle& p : e.particles()) {
        // With the axis straight up, the y of a unit velocity is the cosine of its angle to the
        // axis. Within 20 degrees it is at least about 0.94.
        EXPECT_GE(glm::normalize(p.velocity).y, cosCone - 1e-4f);
    }
}

// The expected heights follow from updating velocity before position in each step. Under full
// gravity the fall is 9.81 x (60 x 61 / 2) / 3600 = 4.99 m, where the continuous formula gives
// 4.905 m and would miss the 0.05 tolerance. The drag case shrinks the speed by 0.5 / 60 per
// frame, from 2 to about 1.21 m/s.
TEST_F(ParticleEffectTest, GravityPullsAndDragSlows) {
    // gravity, drag, expected speed (m/s) and height (m) after one second at 60 frames
    const std::tuple<float, float, float, float> cases[] = {
        {1.0f, 0.0f, 9.81f, -4.99f},
        {-0.1f, 0.0f, 0.981f, 0.499f},
        {0.0f, 0.5f, 2.0f * std::pow(1.0f - 0.5f / 60.0f, 60.0f), 1.57f},
    };
    for (const auto& [gravity, drag, speed, height] : cases) {
        ParticleEffect& e = effect([&](ParticleEffect& p) {
            p.node().setEulerAngles({-90.0f, 0.0f, 0.0f});
            p.coneAngle = 0.0f;
            // Gravity cases start at rest and the drag case starts at 2 m/s, so each case measures
            // one influence.
            p.startSpeed = gravity == 0.0f ? 2.0f : 0.0f;
            p.gravity = gravity;
            p.drag = drag;
            p.burst = 1;
            p.emissionRate = 0.0f;
            p.lifetime = 5.0f;
            p.randomness = 0.0f;
        });
        w.run(1.0f);
        ASSERT_EQ(e.particles().size(), 1u);
        EXPECT_NEAR(glm::length(e.particles()[0].velocity), speed, 0.02f) << gravity << " " << drag;
        EXPECT_NEAR(e.particles()[0].position.y, height, 0.05f) << gravity << " " << drag;
        // All cases share one world; switching this object off leaves the next case's effect as
        // the only active one.
        e.object().setActive(false);
    }
}

TEST_F(ParticleEffectTest, APausedWorldFreezesTheParticles) {
    ParticleEffect& e = effect([](ParticleEffect& p) { p.lifetime = 10.0f; });
    w.run(0.5f);
    // A copy, not a reference, so that the later comparison is against the state before the pause.
    const std::vector<ParticleEffect::Particle> before = e.particles();
    w->setTimeScale(0.0f);
    w.run(1.0f);
    ASSERT_EQ(e.particles().size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(e.particles()[i].position, before[i].position);
        EXPECT_EQ(e.particles()[i].age, before[i].age);
    }
}

// Effects 7 and 7 must match exactly, particle by particle, although they live on different
// objects in the same world. Seed 8 must differ. The shape radius spreads the starting points, so
// the random draws show in the positions.
TEST_F(ParticleEffectTest, TheSeedReplaysTheSameParticles) {
    const auto settings = [](int seed) {
        return [seed](ParticleEffect& p) {
            p.seed = seed;
            p.burst = 10;
            p.shapeRadius = 1.0f;
        };
    };
    const ParticleEffect& a = effect(settings(7));
    const ParticleEffect& b = effect(settings(7));
    const ParticleEffect& c = effect(settings(8));
    w.run(0.5f);
    ASSERT_EQ(a.particles().size(), b.particles().size());
    for (std::size_t i = 0; i < a.particles().size(); ++i) {
        EXPECT_EQ(a.particles()[i].position, b.particles()[i].position);
    }
    EXPECT_NE(a.particles()[0].position, c.particles()[0].position);
}

// Deactivation drops the particles at once, without waiting out their 10 s lives, and activation
// starts playback afresh.
TEST_F(ParticleEffectTest, SwitchingTheObjectOffClearsItAndOnPlaysItAgain) {
    ParticleEffect& e = effect([](ParticleEffect& p) { p.lifetime = 10.0f; });
    w.run(0.5f);
    e.object().setActive(false);
    EXPECT_TRUE(e.particles().empty());
    EXPECT_FALSE(e.isPlaying());
    e.object().setActive(true);
    EXPECT_TRUE(e.isPlaying());
}

TEST_F(ParticleEffectTest, ColourAndSizeChangeOverALife) {
    ParticleEffect& e = effect([](ParticleEffect& p) {
        p.burst = 1;
        p.emissionRate = 0.0f;
        p.lifetime = 1.0f;
        p.randomness = 0.0f;
        p.startSize = 0.2f;
        p.endSize = 1.0f;
        p.startColor = {1.0f, 0.0f, 0.0f, 1.0f};
        p.endColor = {0.0f, 0.0f, 1.0f, 0.0f};
    });
    // Halfway through a 1 s life each value is midway: size 0.2 + 0.8 x 0.5 = 0.6, red falling and
    // blue rising through 0.5, alpha at 0.5. The 0.02 tolerance leaves room for an age that is one
    // 60th of a second off.
    w.run(0.5f);
    std::vector<ParticleItem> items;
    e.appendTo(items);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_NEAR(items[0].size, 0.6f, 0.02f);
    EXPECT_NEAR(items[0].color.x, 0.5f, 0.02f);
    EXPECT_NEAR(items[0].color.z, 0.5f, 0.02f);
    EXPECT_NEAR(items[0].color.w, 0.5f, 0.02f);
}

TEST_F(ParticleEffectTest, ActionListsCanPlayAndStopIt) {
    // Automatic play is off so that the change to playing can only come from the named "Play"
    // call.
    ParticleEffect& e = effect([](ParticleEffect& p) { p.playOnAwake = false; });
    EXPECT_FALSE(e.isPlaying());
    EXPECT_TRUE(e.call("Play"));
    EXPECT_TRUE(e.isPlaying());
    EXPECT_TRUE(e.call("SetEmission", Argument(false)));
    EXPECT_FALSE(e.emission());
    EXPECT_TRUE(e.call("Stop"));
    EXPECT_FALSE(e.isPlaying());
}

}  // namespace
}  // namespace gw::test
