// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Random.h"
#include "platform/scene/RenderFrame.h"

namespace gw {

// A simple emitter of soft round particles for dust, smoke, sparks and explosions. Particles
// leave along the node's +Z within a cone, then live in world space under gravity and drag,
// growing and changing colour over their life. Runs on scaled time, so a pause freezes it.
class ParticleEffect : public Component {
public:
    using Base = Component;
    static void describe(TypeBuilder<ParticleEffect>& t);

    bool playOnAwake = true;     // plays whenever the component is enabled
    bool looping = true;         // emits cycle after cycle until stopped
    float duration = 5.0f;       // s, one cycle, > 0
    float emissionRate = 10.0f;  // particles per second while emitting, >= 0
    int burst = 0;               // particles at once when a cycle starts, >= 0
    float lifetime = 1.5f;       // s, > 0
    float startSpeed = 2.0f;     // m/s
    float coneAngle = 25.0f;     // degrees off +Z, 0..180
    float shapeRadius = 0.0f;    // m: particles start within this distance of the node
    float startSize = 0.3f;      // m, diameter when born
    float endSize = 0.6f;        // m, diameter when it dies
    Color startColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float gravity = 0.0f;     // times 9.81 m/s^2 downwards; negative rises like smoke
    float drag = 0.0f;        // 1/s, share of speed lost per second
    float randomness = 0.2f;  // 0..1: spread of each particle's speed, life and size
    int maxParticles = 500;
    int seed = 1;  // the same seed replays the same particles

    struct Particle {
        glm::vec3 position;  // world (m)
        glm::vec3 velocity;  // m/s
        float age;           // s
        float lifetime;      // s
        float sizeFactor;    // this particle's share of the sizes
    };

    void play();
    // Stops emitting; particles in the air live out their time.
    void stop();
    void clear();
    // True from play() until stop(), or for an effect that does not loop, until its cycle is
    // over and its last particle has died.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && emission_ && !cycleOver_; }
    // Switches emission on or off without stopping: live particles carry on either way.
    void setEmission(bool enabled) { emission_ = enabled; }
    bool emission() const { return emission_; }

    const std::vector<Particle>& particles() const { return particles_; }
    // Adds the live particles, as they look now, to a frame.
    void appendTo(std::vector<ParticleItem>& items) const;

    // Moves the effect on by `seconds`; the frame step calls it with the frame time.
    void simulate(float seconds);

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;

private:
    void emit(int count);

    Random random_;
    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emission_ = true;
    bool cycleOver_ = false;
    float cycleTime_ = 0.0f;     // s into the current cycle
    float emissionDebt_ = 0.0f;  // particles owed to the rate, fractional
};

}  // namespace gw
