// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "framework/menus/RenameMissions.h"
#include "menus/MenuFixture.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"

namespace {

// Stand-ins for the level button and the mission runner when this build has none registered.
class StandInLevelButton : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<StandInLevelButton>&) {}
};
class StandInMultiMission : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<StandInMultiMission>&) {}
};

// Every test starts from a freshly loaded column of three children: A has a button and a label, B
// also has both listener components, and C has neither a button nor a label. The expected results
// differ per child for that reason.
class Rename : public gw::test::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        auto& r = gw::ComponentRegistry::global();
        if (!r.find("LevelButton"))
            r.add<StandInLevelButton>("LevelButton");
        if (!r.find("MultiMission"))
            r.add<StandInMultiMission>("MultiMission");
        levelButton = r.find("LevelButton");
        multiMission = r.find("MultiMission");
        // Three mission buttons, each an icon then a label; the second already has both
        // components; the third has no label.
        w.load(R"({"objects": [{"name": "Column", "components": [{"type": "RenameMissions"}],
            "children": [
              {"name": "A", "components": [{"type": "Button"}], "children": [
                {"name": "Icon"}, {"name": "Label", "components": [{"type": "Text"}]}]},
              {"name": "B", "components": [{"type": "Button"}, {"type": "LevelButton"},
                                            {"type": "MultiMission"}],
               "children": [{"name": "Icon"}, {"name": "Label", "components": [{"type": "Text"}]}]},
              {"name": "C", "children": [{"name": "Icon"}]}]}]})");
        column = w->findFirst<RenameMissions>();
    }
    gw::SceneObject& child(int k) { return column->node().child(k)->object(); }
    // Counts matching components instead of looking for the first, so that a second one added by
    // mistake shows up as 2.
    int count(int k, const gw::TypeInfo* type) {
        int n = 0;
        for (const auto& c : child(k).components())
            n += type->isInstance(c.get()) ? 1 : 0;
        return n;
    }
    const gw::TypeInfo* levelButton = nullptr;
    const gw::TypeInfo* multiMission = nullptr;
    RenameMissions* column = nullptr;
};

TEST_F(Rename, NamesAndNumbersEveryChild) {
    gw::LogCapture log;
    column->RenameMissionsInParent();
    EXPECT_EQ(child(0).name(), "Mission [1]");
    EXPECT_EQ(child(1).name(), "Mission [2]");
    EXPECT_EQ(child(2).name(), "Mission [3]");
    EXPECT_EQ(child(0).node().child(1)->object().getComponent<gw::Text>()->text, "MISSION 1");
    EXPECT_EQ(child(1).node().child(1)->object().getComponent<gw::Text>()->text, "MISSION 2");
    // C has a single child, so there is no second child to carry a label. The path in the message
    // already holds the new name, so the rename has to come before the label check.
    EXPECT_TRUE(
        log.contains(gw::LogLevel::Error,
                     "RenameMissions: Column/Mission [3] has no UI text on its second child"));
    // Child 0 is the one to check, as B carries both components from the scene data and would
    // count 1 either way.
    EXPECT_EQ(count(0, levelButton), 0) << "listeners are added only when asked for";
    EXPECT_EQ(count(0, multiMission), 0);
}

TEST_F(Rename, AddsMissingLevelButtonsAndMissionsOnce) {
    column->needChangeListners = true;
    column->isNeedAddMultimission = true;
    gw::LogCapture log;
    column->RenameMissionsInParent();
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        // A and C go from 0 to 1, C even without a button, while B stays at the 1 it was loaded
        // with.
        EXPECT_EQ(count(k, levelButton), 1);
        EXPECT_EQ(count(k, multiMission), 1);
    }
    EXPECT_TRUE(log.contains(gw::LogLevel::Info, "Mission [1]")) << "the button's object name";
    EXPECT_TRUE(
        log.contains(gw::LogLevel::Error, "RenameMissions: Column/Mission [3] has no UI button"));
    // These two fields keep what the loop over the children left in them. C comes last, so
    // LevelButton points at the component added to C, and b is empty instead of still holding B's
    // button.
    EXPECT_EQ(&column->LevelButton->object(), &child(2)) << "the last child handled";
    EXPECT_FALSE(column->b) << "the last child has no button";
}

}  // namespace
