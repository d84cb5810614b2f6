// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/physics/ContactTracker.h"

#include <string>

#include <gtest/gtest.h>

namespace gw {
namespace {

using Kind = ContactTracker::Kind;

// Turns events into text such as "enter 1 3", so a whole update can be compared at once. The names
// are indexed by the numeric value of Kind, so their order must match that enum.
std::vector<std::string> describe(const std::vector<ContactTracker::Event>& events) {
    static const char* const names[] = {"enter", "stay", "exit", "hit", "part"};
    std::vector<std::string> out;
    for (const auto& e : events) {
        out.push_back(std::string(names[static_cast<int>(e.kind)]) + " " + std::to_string(e.first) +
                      " " + std::to_string(e.second));
    }
    return out;
}

// Leaves the collision map empty.
TouchingPairs triggers(std::set<ColliderPair> pairs) {
    return TouchingPairs{std::move(pairs), {}};
}

TEST(ContactTracker, TriggerPairsEnterStayAndExitInFixedOrder) {
    ContactTracker tracker;
    using V = std::vector<std::string>;
    // The set sorts the pairs, so the order written here does not matter.
    EXPECT_EQ(describe(tracker.update(triggers({{2, 9}, {1, 7}, {1, 3}}))),
              (V{"enter 1 3", "enter 1 7", "enter 2 9"}));
    // Compared with the previous update, {2, 4} is new, {1, 3} and {2, 9} remain and {1, 7} is
    // gone. Pairs are sorted within each group.
    EXPECT_EQ(describe(tracker.update(triggers({{1, 3}, {2, 9}, {2, 4}}))),
              (V{"enter 2 4", "stay 1 3", "stay 2 9", "exit 1 7"}));
    EXPECT_EQ(describe(tracker.update(triggers({}))), (V{"exit 1 3", "exit 2 4", "exit 2 9"}));
    // An exit is raised once, not on every later empty update.
    EXPECT_TRUE(tracker.update(triggers({})).empty());
}

TEST(ContactTracker, CollisionsReportEnterWithContactsAndExitWithout) {
    ContactTracker tracker;
    TouchingPairs touching;
    touching.collisions[{1, 2}] = {ContactPoint{{0, 1, 0}, {0, 1, 0}, -0.01f}};
    // The larger id comes first on purpose: the pair is reported as given, not reordered.
    touching.triggers = {{5, 1}};
    auto events = tracker.update(touching);
    // Trigger events come before collision events, which makes events[1] the hit.
    ASSERT_EQ(describe(events), (std::vector<std::string>{"enter 5 1", "hit 1 2"}));
    ASSERT_EQ(events[1].contacts.size(), 1u);
    EXPECT_EQ(events[1].contacts[0].separation, -0.01f);

    EXPECT_EQ(describe(tracker.update(touching)), (std::vector<std::string>{"stay 5 1"}))
        << "a lasting collision raises nothing more";
    events = tracker.update({});
    EXPECT_EQ(describe(events), (std::vector<std::string>{"exit 5 1", "part 1 2"}));
    EXPECT_TRUE(events[1].contacts.empty());
}

TEST(ContactTracker, ForgottenCollidersRaiseNoExit) {
    ContactTracker tracker;
    TouchingPairs touching;
    touching.triggers = {{1, 2}, {1, 3}, {4, 2}};
    // A collision without contact points still counts as touching.
    touching.collisions[{2, 5}] = {};
    tracker.update(touching);

    tracker.forget(2);
    // Collider 2 stood first in one pair and second in another, and also in the collision. Only
    // {1, 3} is left to end.
    EXPECT_EQ(describe(tracker.update({})), (std::vector<std::string>{"exit 1 3"}));
}

}  // namespace
}  // namespace gw
