// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
// Every static instance of the game belongs to the world that holds it.
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "framework/progress/DataController.h"
#include "framework/registry/MainController.h"
#include "missions/IInterstitialAds.h"
#include "missions/ITargetArrow.h"
#include "missions/MissionDoubles.h"
#include "navigation/NavigationArrow.h"
#include "services/VT_Notifications.h"
#include "support/TestWorld.h"

namespace {

using namespace Construction;
using gw::test::TestWorld;

// Runs one ownership check over a table of the game's static instances. Each row pairs a function
// that adds the holding component to a world with the lookup the game uses, and both results are
// compared as gw::Component pointers. The test keeps two worlds alive, switches between them by
// running frames or by makeCurrent(), and expects each lookup to answer for the current world
// alone.
template <typename T>
gw::Component& addTo(TestWorld& w) {
    return w.spawn("Holder").addComponent<T>();
}

// As a component, so that an interface's instance compares with the object that implements it.
template <typename Interface>
gw::Component* asComponent(Interface* instance) {
    // Casts across from an interface to the component base of the same object. A null instance
    // stays null, which lets the test compare with nullptr when a world holds none.
    return dynamic_cast<gw::Component*>(instance);
}

struct StaticInstance {
    const char* name;
    std::function<gw::Component&(TestWorld&)> add;  // the component that becomes the instance
    std::function<gw::Component*()> lookUp;         // as the game asks for it
};

// NavigationArrow fills two rows, since the same component is reached both by its own lookup and
// through ITargetArrow.
const StaticInstance staticInstances[] = {
    // name, the component that holds it, the game's lookup
    {"MainController", addTo<MainController>,
     [] { return asComponent(MainController::instance()); }},
    {"DataController", addTo<DataController>,
     [] { return asComponent(DataController::Instance()); }},
    {"NavigationArrow", addTo<NavigationArrow>,
     [] { return asComponent(NavigationArrow::Instance()); }},
    {"ITargetArrow", addTo<NavigationArrow>, [] { return asComponent(ITargetArrow::Instance()); }},
    {"IInterstitialAds", addTo<missions_test::Ads>,
     [] { return asComponent(IInterstitialAds::Instance()); }},
    {"VT_Notifications", addTo<VT_Notifications>,
     [] { return asComponent(VT_Notifications::instance.get()); }},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// StaticInstance. Without it a failing row would be printed as raw bytes.
void PrintTo(const StaticInstance& row, std::ostream* out) {
    *out << row.name;
}

class StaticInstances : public ::testing::TestWithParam<StaticInstance> {
protected:
    void SetUp() override { missions_test::registerAll(); }
};

TEST_P(StaticInstances, EachWorldGetsItsOwnAndNothingOnceItsWorldIsGone) {
    const StaticInstance& row = GetParam();
    // Held by pointer so that the test can end this world in the middle, after the second one has
    // already gone out of scope.
    auto first = std::make_unique<TestWorld>();
    gw::Component& firstsOwn = row.add(*first);
    first->frame();
    EXPECT_EQ(row.lookUp(), &firstsOwn) << "the first world's own";
    {
        TestWorld second;
        // The first world still holds its instance, but creating the second made that one current,
        // so the lookup must not fall back.
        EXPECT_EQ(row.lookUp(), nullptr) << "a world that holds none is not given the first's";
        gw::Component& secondsOwn = row.add(second);
        second.frame();
        EXPECT_EQ(row.lookUp(), &secondsOwn) << "the second world gets its own";
        first->frame();
        EXPECT_EQ(row.lookUp(), &firstsOwn) << "and the first world keeps its own";
        second.frame();
        EXPECT_EQ(row.lookUp(), &secondsOwn) << "back in the second world";
    }
    EXPECT_EQ(row.lookUp(), nullptr) << "the second world is gone and none is current";
    // Makes the world current without running a frame, so the instance has to be remembered from
    // before.
    first->world().makeCurrent();
    EXPECT_EQ(row.lookUp(), &firstsOwn) << "the first world outlives the second";
    first.reset();
    TestWorld restarted;
    EXPECT_EQ(row.lookUp(), nullptr) << "nothing once its world is gone";
}

// Names each case after its row. GoogleTest accepts only unique names made of letters, digits and
// underscores, which a new row has to respect.
INSTANTIATE_TEST_SUITE_P(Game, StaticInstances, ::testing::ValuesIn(staticInstances),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
