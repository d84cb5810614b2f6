// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/core/Mesh.h"

#include <memory>

#include <gtest/gtest.h>

namespace gw {
namespace {

// GPU copies are found by the mesh's address and told apart by version: a mesh made where a
// destroyed one was must not pass for it, even with arrays of the same sizes.
TEST(MeshTests, VersionsAreUniqueAcrossMeshesAndGrowWithEachChange) {
    auto first = std::make_unique<Mesh>();
    const std::uint64_t gone = first->version();
    first.reset();
    const Mesh second;
    const Mesh third;
    EXPECT_NE(second.version(), gone);
    EXPECT_NE(second.version(), third.version());

    Mesh edited = second;
    EXPECT_EQ(edited.version(), second.version()) << "a copy holds the same shape";
    edited.markChanged();
    EXPECT_GT(edited.version(), second.version());
    EXPECT_NE(edited.version(), third.version()) << "a change never lands on another's version";
}

}  // namespace
}  // namespace gw
