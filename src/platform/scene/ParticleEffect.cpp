// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/scene/ParticleEffect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/MathCodecs.h"
#include "platform/core/Node.h"
#include "platform/core/World.h"

namespace gw {
namespace {

// Simulates a particle emitter on the CPU. Each frame, simulate() moves and ages the live
// particles, drops the dead, and then, while playing, works out how many new ones are due and has
// emit() create them. appendTo() turns what is alive into render items without changing any state.
// Playing, emission and the end of the cycle are separate flags, so live particles keep moving
// after emission has ended.
constexpr float kGravity = 9.81f;  // m/s^2

glm::vec4 lerp(const Color& a, const Color& b, float t) {
    return glm::mix(glm::vec4(a.r, a.g, a.b, a.a), glm::vec4(b.r, b.g, b.b, b.a), t);
}

}  // namespace

void ParticleEffect::describe(TypeBuilder<ParticleEffect>& t) {
    t.field("playOnAwake", &ParticleEffect::playOnAwake);
    t.field("looping", &ParticleEffect::looping);
    t.field("duration", &ParticleEffect::duration);
    t.field("emissionRate", &ParticleEffect::emissionRate);
    t.field("burst", &ParticleEffect::burst);
    t.field("lifetime", &ParticleEffect::lifetime);
    t.field("startSpeed", &ParticleEffect::startSpeed);
    t.field("coneAngle", &ParticleEffect::coneAngle);
    t.field("shapeRadius", &ParticleEffect::shapeRadius);
    t.field("startSize", &ParticleEffect::startSize);
    t.field("endSize", &ParticleEffect::endSize);
    t.field("startColor", &ParticleEffect::startColor);
    t.field("endColor", &ParticleEffect::endColor);
    t.field("gravity", &ParticleEffect::gravity);
    t.field("drag", &ParticleEffect::drag);
    t.field("randomness", &ParticleEffect::randomness);
    t.field("maxParticles", &ParticleEffect::maxParticles);
    t.field("seed", &ParticleEffect::seed);
    t.operation("Play", &ParticleEffect::play);
    t.operation("Stop", &ParticleEffect::stop);
    t.operation("Clear", &ParticleEffect::clear);
    t.operation("SetEmission", &ParticleEffect::setEmission);
}

// The generator is seeded only here, so a later play() carries on the random sequence and does not
// repeat it.
void ParticleEffect::onCreate() {
    random_.seed(static_cast<std::uint32_t>(seed));
}

void ParticleEffect::onEnable() {
    if (playOnAwake)
        play();
}

// Resetting playing_ lets play() start a fresh cycle on the next enable; left true, it could
// return early.
void ParticleEffect::onDisable() {
    clear();
    playing_ = false;
}

void ParticleEffect::onFrame() {
    simulate(world().time().deltaTime);
}

void ParticleEffect::play() {
    // A call in mid-cycle changes nothing. Once a single cycle is over, a new one may start even
    // while old particles are still in the air.
    if (playing_ && !cycleOver_)
        return;
    playing_ = true;
    cycleOver_ = false;
    cycleTime_ = 0.0f;
    emissionDebt_ = 0.0f;
    if (emission_)
        emit(burst);
}

void ParticleEffect::stop() {
    playing_ = false;
}

void ParticleEffect::clear() {
    particles_.clear();
}

void ParticleEffect::simulate(float seconds) {
    // With no time passed, as in a pause, nothing moves, ages or is emitted.
    if (seconds <= 0.0f)
        return;
    const glm::vec3 pull(0.0f, -gravity * kGravity, 0.0f);
    // Drag 0.5 over 0.1 s keeps 0.95 of the velocity. The floor at 0 stops a strong drag or a long
    // frame from reversing the motion.
    const float keep = std::max(0.0f, 1.0f - drag * seconds);
    for (Particle& p : particles_) {
        p.age += seconds;
        p.velocity = (p.velocity + pull * seconds) * keep;
        p.position += p.velocity * seconds;
    }
    // The dead go before anything is emitted, which frees their room under maxParticles.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (!playing_)
        return;
    if (!cycleOver_) {
        const float cycle = std::max(duration, 0.01f);
        // A single cycle stops emitting at its end, even inside a long frame.
        const float emitting = looping ? seconds : std::min(seconds, cycle - cycleTime_);
        if (emission_) {
            // Whole particles are emitted and the fraction is carried over, so low rates work at
            // high frame rates. At 10 per second and 0.04 s frames the debt runs 0.4, 0.8, 1.2:
            // the third frame emits one and keeps 0.2.
            emissionDebt_ += std::max(emissionRate, 0.0f) * emitting;
            const int due = static_cast<int>(emissionDebt_);
            emissionDebt_ -= static_cast<float>(due);
            emit(due);
        }
        cycleTime_ += seconds;
        if (cycleTime_ >= cycle) {
            if (looping) {
                // The overshoot carries into the next cycle, so looping keeps its rhythm: 5.02 s
                // into a 5 s cycle becomes 0.02 s.
                cycleTime_ = std::fmod(cycleTime_, cycle);
                if (emission_)
                    emit(burst);
            } else {
                cycleOver_ = true;
            }
        }
    }
    if (cycleOver_ && particles_.empty())
        playing_ = false;
}

void ParticleEffect::emit(int count) {
    // Particles beyond the limit are dropped, not postponed: with 495 alive of 500, a count of 10
    // adds 5. Lowering the limit below the live count makes the room negative, and nothing is
    // added.
    const int room = std::max(maxParticles, 0) - static_cast<int>(particles_.size());
    count = std::min(count, room);
    if (count <= 0)
        return;
    const glm::vec3 origin = node().position();
    const glm::quat rotation = node().rotation();
    const float cosCone = std::cos(glm::radians(std::clamp(coneAngle, 0.0f, 180.0f)));
    const float spread = std::clamp(randomness, 0.0f, 1.0f);
    // Each call draws a new factor, so speed, life and size vary independently; randomness 0.2
    // gives 0.8 to 1.2.
    const auto vary = [&] { return 1.0f + spread * random_.range(-1.0f, 1.0f); };
    for (int i = 0; i < count; ++i) {
        // Uniform over the cone's cap of the unit sphere.
        const float z = random_.range(cosCone, 1.0f);
        const float around = random_.range(0.0f, 6.2831853f);
        const float side = std::sqrt(std::max(0.0f, 1.0f - z * z));
        const glm::vec3 direction(side * std::cos(around), side * std::sin(around), z);
        // The square root spreads the starts evenly over the disc's area; without it they would
        // crowd at the centre.
        const float r = shapeRadius * std::sqrt(random_.value());
        const float at = random_.range(0.0f, 6.2831853f);
        const glm::vec3 offset(r * std::cos(at), r * std::sin(at), 0.0f);
        particles_.push_back({origin + rotation * offset,
                              rotation * direction * (startSpeed * vary()), 0.0f,
                              std::max(lifetime, 0.01f) * vary(), vary()});
    }
}

void ParticleEffect::appendTo(std::vector<ParticleItem>& items) const {
    for (const Particle& p : particles_) {
        // Age runs as a share of this particle's own life, so short-lived and long-lived ones both
        // go through the full change of colour and size.
        const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        items.push_back({p.position, lerp(startColor, endColor, t),
                         glm::mix(startSize, endSize, t) * p.sizeFactor});
    }
}

}  // namespace gw
