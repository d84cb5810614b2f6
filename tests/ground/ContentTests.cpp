// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "GameComponents.h"
#include "ground/Content.h"
#include "ground/MaterialFixture.h"
#include "ground/VisualContentStorage.h"
#include "missions/TaskContentActivator.h"

namespace {

using Construction::Content;
using Construction::ContentType;
using ground_test::makeContent;
using ground_test::shownParts;

// Checks how a Content turns its count into visible parts, and how a storage picks and fills one
// of several contents. The tests drive a content directly through Receive, Consume, Init and
// Clear, then from above, where a task's preset fills a storage and later empties it. The fixture
// registers the component types before a test builds objects in its world.
class ContentTest : public ::testing::Test {
protected:
    void SetUp() override { registerGameComponents(); }
    gw::test::TestWorld w;
};

TEST_F(ContentTest, PartsShowTheCountAndReceivingPastFullOnlyCounts) {
    Content& c = makeContent(w, "Hill", ContentType::Ground, 3);
    struct Step {
        const char* what;
        void (*act)(Content&);
        int count;
        const char* shown;
        bool filled;
    };
    // All steps act on the same content, so each row starts from the count the row before left,
    // and rows cannot be reordered or removed alone. Receive() may pass the three parts (3 to 4,
    // with "111" still shown), whereas Init() clamps: 5 becomes 3 and -2 becomes 0. Filled means
    // exactly three, so a count of 4 is not filled.
    const Step steps[] = {
        // what                 act                                        count shown  filled
        {"first part", [](Content& x) { x.Receive(); }, 1, "100", false},
        {"up to full", [](Content& x) { x.Receive(), x.Receive(); }, 3, "111", true},
        {"past full", [](Content& x) { x.Receive(); }, 4, "111", false},
        {"back from past full", [](Content& x) { x.Consume(); }, 3, "111", true},
        {"one off again", [](Content& x) { x.Consume(); }, 2, "110", false},
        {"down to none", [](Content& x) { x.Consume(), x.Consume(); }, 0, "000", false},
        {"nothing below none", [](Content& x) { x.Consume(); }, 0, "000", false},
        {"preset above the parts", [](Content& x) { x.Init(5); }, 3, "111", true},
        {"preset of one", [](Content& x) { x.Init(1); }, 1, "100", false},
        {"a negative preset", [](Content& x) { x.Init(-2); }, 0, "000", false},
        {"cleared", [](Content& x) { x.Clear(); }, 0, "000", false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act(c);
        EXPECT_EQ(c.Count(), s.count);
        EXPECT_EQ(shownParts(c), s.shown);
        EXPECT_EQ(c.IsFilled(), s.filled);
        EXPECT_EQ(c.IsConsumed(), s.count == 0);
    }
    EXPECT_FALSE(c.object().activeSelf()) << "clearing switches the content itself off";
    c.Receive();
    EXPECT_TRUE(c.object().activeSelf()) << "receiving switches it back on";
}

TEST_F(ContentTest, ASinglePieceIsThereWhileItsObjectIsOn) {
    // With no parts to show, the object's own switch stands for the content, and a count of 1 is
    // already full.
    Content& rock = makeContent(w, "Rock", ContentType::Stones, 0);
    EXPECT_EQ(rock.Count(), 0);
    w.frame();
    EXPECT_EQ(rock.Count(), 1) << "its first frame counts it";
    EXPECT_TRUE(rock.IsFilled());

    rock.Consume();
    EXPECT_TRUE(rock.IsConsumed());
    EXPECT_FALSE(rock.object().activeSelf());
    rock.Receive();
    EXPECT_EQ(rock.Count(), 1);
    EXPECT_TRUE(rock.object().activeSelf());
}

// The mission runner's preset loads reach the storage through its content-storage seam.
TEST_F(ContentTest, ATaskPreloadsAStorageAndEmptiesItAgain) {
    Content& soil = makeContent(w, "Soil", ContentType::Ground, 3);
    Content& wood = makeContent(w, "Wood", ContentType::TrashWood, 3);
    // Both start switched off, so a content that is on later was switched on by the storage.
    soil.object().setActive(false);
    wood.object().setActive(false);
    gw::SceneObject& bed = w.spawn("Bed");
    auto& storage = bed.addComponent<Construction::VisualContentStorage>();
    // Soil comes first, so picking wood shows that the type decides and not the position.
    storage.contentVisuals = {&soil, &wood};
    auto& preset = w.spawn("Task").addComponent<Construction::TaskContentActivator>();
    // The entry names the object that carries the storage, the type wanted and the amount: two of
    // wood's three parts, shown as "110".
    preset.contentStorages = {{&bed, ContentType::TrashWood, 2}};

    preset.Init();
    EXPECT_EQ(storage.CurrentContent(), &wood);
    EXPECT_EQ(shownParts(wood), "110");
    EXPECT_FALSE(soil.object().activeSelf());
    // Adds to the current content, which takes wood from 2 to 3.
    storage.AddContent();
    EXPECT_EQ(wood.Count(), 3);

    storage.Init(ContentType::Rails, 1);
    EXPECT_EQ(storage.CurrentContent(), &wood) << "no visual for rails: nothing changes";

    // Undoes the preset completely: no current content, wood switched off, and its count back to
    // none even though a part was added after the preset.
    preset.Finish();
    EXPECT_EQ(storage.CurrentContent(), nullptr);
    EXPECT_FALSE(wood.object().activeSelf());
    EXPECT_EQ(shownParts(wood), "000");
}

}  // namespace
