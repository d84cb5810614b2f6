// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/replay/WorldDigest.h"

#include <array>
#include <bit>
#include <string_view>

#include "platform/core/World.h"
#include "platform/replay/ReplayFormat.h"

namespace gw {

namespace {

// Folds a world's clock and its active objects into one 64-bit hash. Each step takes the hash so
// far and returns the next, so the order of values counts as well as their content. mix hashes raw
// bytes, so floats that differ in the last bit, or 0 and -0, give different digests.
template <typename T>
std::uint64_t mix(std::uint64_t hash, const T& value) {
    const auto bytes = std::bit_cast<std::array<char, sizeof(T)>>(value);
    return replay_format::checksum(std::string_view(bytes.data(), bytes.size()), hash);
}

}  // namespace

// Changing what is mixed in, or its order, stops digests in existing recordings from matching.
std::uint64_t worldDigest(const World& world) {
    const Time& t = world.time();
    std::uint64_t hash = replay_format::checksumStart;
    hash = mix(hash, t.time);
    hash = mix(hash, t.frameCount);
    hash = mix(hash, t.physicsStepCount);
    hash = mix(hash, t.timeScale);
    world.forEachActiveObject([&](SceneObject& object) {
        const Node& node = object.node();
        hash = replay_format::checksum(object.name(), hash);
        for (int i = 0; i < 3; ++i) {
            hash = mix(hash, node.localPosition()[i]);
            hash = mix(hash, node.localScale()[i]);
        }
        for (int i = 0; i < 4; ++i)
            hash = mix(hash, node.localRotation()[i]);
    });
    return hash;
}

}  // namespace gw
