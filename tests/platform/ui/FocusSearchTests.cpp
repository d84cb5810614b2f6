// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/ui/FocusSearch.h"

#include <array>
#include <optional>

#include <gtest/gtest.h>

namespace gw::test {
namespace {

// A menu in small: a row of three over a row of two (filled from the left), and a wide Back
// button under the grid's left edge.
//        A B C
//        D E
//     Back
enum Cell : std::size_t { A, B, C, D, E, Back };
const std::array<Rect, 6> kMenu{{
    {{100, 100}, {200, 180}},
    {{220, 100}, {320, 180}},
    {{340, 100}, {440, 180}},
    {{100, 200}, {200, 280}},
    {{220, 200}, {320, 280}},
    {{20, 320}, {220, 380}},
}};

constexpr std::optional<std::size_t> kNone = std::nullopt;

TEST(FocusSearch, MovesToTheNearestButtonThatWay) {
    struct Case {
        Cell from;
        FocusDirection direction;
        std::optional<std::size_t> expected;
        const char* why;
    };
    using enum FocusDirection;
    const Case cases[] = {
        // from, direction, expected, why
        {A, Right, B, "along the row"},
        {B, Right, C, "along the row"},
        {C, Right, kNone, "the row's end stays"},
        {A, Left, Back, "Back's centre lies left of the grid"},
        {D, Left, Back, "the same from the row below"},
        {E, Left, D, "along the short row"},
        {A, Down, D, "down the column"},
        {B, Down, E, "down the column"},
        {C, Down, E, "nothing under it: the nearest cell of the next row"},
        {D, Up, A, "up the column"},
        {E, Up, B, "up the column"},
        {A, Up, kNone, "the top row stays"},
        {D, Down, Back, "Back lies under the first column"},
        {E, Down, Back, "the only button further down"},
        {Back, Up, D, "the nearest cell in line with it"},
        {Back, Right, D, "into the grid at its nearest cell"},
        {Back, Down, kNone, "nothing under Back"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(nearestInDirection(kMenu, c.from, c.direction), c.expected)
            << "from " << c.from << " direction " << static_cast<int>(c.direction) << ": " << c.why;
    }
}

TEST(FocusSearch, ButtonsSideBySideAreNotAheadOfEachOther) {
    // Two buttons on one row, with a third straight below the gap between them.
    const std::array<Rect, 3> row{{
        {{0, 0}, {100, 50}},
        {{120, 0}, {220, 50}},
        {{60, 100}, {160, 150}},
    }};
    EXPECT_EQ(nearestInDirection(row, 0, FocusDirection::Down), 2u);
    EXPECT_EQ(nearestInDirection(row, 2, FocusDirection::Up), 0u) << "equal: the first listed";
    EXPECT_EQ(nearestInDirection(row, 0, FocusDirection::Up), kNone);
    EXPECT_EQ(nearestInDirection(row, 3, FocusDirection::Up), kNone) << "no such origin";
    EXPECT_EQ(nearestInDirection(std::span<const Rect>{}, 0, FocusDirection::Up), kNone);
}

}  // namespace
}  // namespace gw::test
