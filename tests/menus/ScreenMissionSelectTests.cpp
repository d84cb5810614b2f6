// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/menus/MissionButtonCar.h"
#include "framework/progress/DataController.h"
#include "framework/screens/ScreenMissionSelect.h"
#include "menus/MenuFixture.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Display.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/FocusGroup.h"

namespace {

using namespace Construction;

// Tests how the mission-select screen fills its grid with copies of a button template. A test
// opens the scene with a progress number, changes fields of select() where its case needs that,
// generates the grid, and reads the copies back through grid(). Missions up to and including the
// progress number are open; later ones count as locked. Fields have to be changed before
// generation, because the buttons are made from the values found at that moment.
constexpr gw::Color green{0.0f, 1.0f, 0.0f, 1.0f};  // the fixture store's unlockedButtonColor
constexpr gw::Color red{1.0f, 0.0f, 0.0f, 1.0f};    // its lockedButtonColor
constexpr gw::Color dark{0.2f, 0.2f, 0.2f, 1.0f};   // the templates' own tint

// The fixture screen builds missions 10 to 14 with the prefix "M" from a vehicle-button template.
class MissionGrid : public gw::test::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // Gives the fixture scene the name that openWithProgress is later called with, so this has
        // to come before the first open.
        w->catalog().addScene("Missions", GW_TEST_FIXTURES "/menus/missions.scene.json");
    }
    ScreenMissionSelect& select() { return *w->findFirst<ScreenMissionSelect>(); }
    // Returns the buttons in child order, which the tests rely on to match index 0 with the first
    // mission. A cell without a MissionButton would give a null entry, so the size counts cells.
    std::vector<MissionButton*> grid() {
        std::vector<MissionButton*> buttons;
        for (const gw::Node* cell : w->findObject("Grid")->node().children())
            buttons.push_back(cell->object().getComponent<MissionButton>());
        return buttons;
    }
    // Searches the siblings of the template the screen uses now, so buttonPrefub must still be set
    // when this is called. An unknown name throws with that name as the message, which fails the
    // test at once.
    MissionButton& templateNamed(const char* name) {
        for (const gw::Node* t : select().buttonPrefub->object().node().parent()->children()) {
            if (t->object().name() == name)
                return *t->object().getComponent<MissionButton>();
        }
        throw std::runtime_error(name);
    }
};

TEST_F(MissionGrid, NumbersFromOneTintsLockedMissionsAndShowsOpenVehicles) {
    openWithProgress("Missions", 12);
    // Goes in through the operation's name, while the other tests call GenerateButtonGrid
    // directly.
    select().call("Init");
    const auto buttons = grid();
    ASSERT_EQ(buttons.size(), 5u);

    struct Expected {
        int mission;
        const char* text;
        gw::Color face;
        bool padlock;
        const char* picture;
        gw::Color carTint;
    };
    // The label counts from the first mission of the grid: mission 13 is 13 - 10 + 1 = 4, hence
    // "M4". With progress 12, missions 10 to 12 are open and get the green tint on face and
    // picture. Missions 13 and 14 get a red face, but their picture keeps the template's dark tint
    // and unknown vehicle.
    const Expected table[] = {
        // mission text  face   padlock picture                 car tint
        {10, "M1", green, false, "cars/mission10.png", green},
        {11, "M2", green, false, "cars/mission11.png", green},
        {12, "M3", green, false, "cars/mission12.png", green},
        {13, "M4", red, true, "cars/unknown.png", dark},
        {14, "M5", red, true, "cars/unknown.png", dark},
    };
    for (std::size_t k = 0; k < buttons.size(); ++k) {
        SCOPED_TRACE("mission " + std::to_string(table[k].mission));
        // Checks that a copy keeps the derived type of its template. Later tests use static_cast
        // on the strength of the same template.
        auto* button = dynamic_cast<MissionButtonCar*>(buttons[k]);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->object().activeInHierarchy()) << "copies of the hidden template show";
        EXPECT_EQ(button->missionToLoad, table[k].mission);
        EXPECT_EQ(button->buttonTextUI()->text, table[k].text);
        EXPECT_EQ(button->image()->color, table[k].face);
        EXPECT_EQ(button->lockImage()->enabled(), table[k].padlock);
        EXPECT_EQ(button->carImage->picture, table[k].picture);
        EXPECT_EQ(button->carImage->color, table[k].carTint);
        // If a copy still pointed at the template's image, tinting it would colour the template
        // and leave the copy unchanged.
        EXPECT_NE(&button->image()->object(), &select().buttonPrefub->object())
            << "the copy refers to its own parts";
    }
    EXPECT_EQ(select().buttonPrefub->buttonTextUI()->text, "?") << "the template is untouched";
}

TEST_F(MissionGrid, UnlockAllLevelsLeavesButtonsAsTheTemplateShowsThem) {
    openWithProgress("Missions", 12);
    // With this flag the tint, padlock and picture steps are skipped for the whole grid. Even
    // missions 10 to 12, open at progress 12, keep the dark face, the visible padlock and the
    // unknown vehicle.
    select().unlockAllLevels = true;
    select().GenerateButtonGrid();
    const auto buttons = grid();
    ASSERT_EQ(buttons.size(), 5u);
    for (MissionButton* button : buttons) {
        auto* car = static_cast<MissionButtonCar*>(button);
        EXPECT_EQ(button->image()->color, dark);
        EXPECT_TRUE(button->lockImage()->enabled());
        EXPECT_EQ(car->carImage->picture, "cars/unknown.png");
    }
    EXPECT_EQ(buttons.back()->buttonTextUI()->text, "M5") << "numbering still happens";
}

TEST_F(MissionGrid, LockedButtonsStayClickableAndOnlyChooseTheMission) {
    openWithProgress("Missions", 12);
    select().GenerateButtonGrid();
    grid().back()->object().getComponent<gw::Button>()->click();  // mission 14, locked
    // The click stores the mission number although progress 12 leaves mission 14 locked, so the
    // lock is a matter of looks on this grid.
    EXPECT_EQ(DataController::Instance()->currentMission, 14);
    EXPECT_FALSE(w->sceneLoadPending()) << "the scene load is a separate authored action";
}

// A locked mission of this grid still clicks for a mouse, so the keys' focus reaches it too.
TEST_F(MissionGrid, TheKeysReachTheLockedMissionsAMouseCanClick) {
    w->setService(std::make_shared<gw::Display>(glm::vec2(1280, 720)));
    gw::InputSystem& input = gw::InputSystem::install(w.world(), {1280, 720});
    openWithProgress("Missions", 12);
    gw::SceneObject& cells = *w->findObject("Grid");
    cells.addComponent<gw::Canvas>();
    cells.addComponent<gw::FocusGroup>();
    w.spawn("EventSystem").addComponent<gw::EventSystem>();
    select().GenerateButtonGrid();
    // Holds the named button for one frame and releases it for the next, so that repeated taps
    // count as separate presses and not as one long hold.
    const auto tap = [&](const char* name) {
        input.axes().setButton(name, true);
        w.frame();
        input.beginFrame();
        input.axes().setButton(name, false);
        w.frame();
        input.beginFrame();
    };
    // Four steps cover five cells: from mission 10 the focus goes to 11, 12, 13 and 14.
    for (int i = 0; i < 4; ++i)
        tap("MenuRight");
    EXPECT_EQ(w->findFirst<gw::EventSystem>()->focusedButton(),
              grid().back()->object().getComponent<gw::Button>())
        << "the row walked to mission 14, past the locked 13";
    // Confirm has to have the same effect as the mouse click in the test above: mission 14 becomes
    // the current one.
    tap("Confirm");
    EXPECT_EQ(DataController::Instance()->currentMission, 14);
}

TEST_F(MissionGrid, PlainTemplateIsTintedWithoutAPicture) {
    openWithProgress("Missions", 0);
    // The plain template has no vehicle picture, so this test reads only the face and the padlock.
    // The swap has to precede generation.
    select().buttonPrefub = &templateNamed("PlainButton");
    // The start is included and the end is not: 0 to 2 makes two buttons, for missions 0 and 1.
    // Progress 0 opens mission 0 only, which gives one green and one red button.
    select().startMission = 0;
    select().endMission = 2;
    select().GenerateButtonGrid();
    const auto buttons = grid();
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]->image()->color, green);
    EXPECT_FALSE(buttons[0]->lockImage()->enabled());
    EXPECT_EQ(buttons[1]->image()->color, red);
    EXPECT_TRUE(buttons[1]->lockImage()->enabled());
}

TEST_F(MissionGrid, OpenMissionWithoutAPictureIsReportedAndTheGridCompleted) {
    openWithProgress("Missions", 20);  // missions 13 and 14 open; the asset stops at 12
    gw::LogCapture log;
    select().GenerateButtonGrid();
    const auto buttons = grid();
    ASSERT_EQ(buttons.size(), 5u);
    // Both missions are reported, so the first missing picture does not end the loop over the
    // grid.
    EXPECT_TRUE(log.contains(gw::LogLevel::Error,
                             "missionsCarsInfo has no vehicle picture for mission 13"));
    EXPECT_TRUE(log.contains(gw::LogLevel::Error,
                             "missionsCarsInfo has no vehicle picture for mission 14"));
    auto* last = static_cast<MissionButtonCar*>(buttons.back());
    // The face follows the progress and is green, while the picture stays as the template had it
    // because there is nothing to replace it with.
    EXPECT_EQ(last->image()->color, green);
    EXPECT_EQ(last->carImage->picture, "cars/unknown.png");
}

TEST_F(MissionGrid, MissingTemplatePartIsReportedOnce) {
    openWithProgress("Missions", 12);
    // The part is removed from the template before generation, so the five copies made from it
    // lack it too.
    select().buttonPrefub->setLockImage(nullptr);
    gw::LogCapture log;
    select().GenerateButtonGrid();
    const auto& lines = log.lines();
    // Counts lines that match the full text. A check made per copy would log this five times for
    // five buttons; one line shows that the template is reported once for the whole grid.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const gw::LogLine& l) {
                                return l.text ==
                                       "Mission button template Templates/CarButton "
                                       "has no lockImage";
                            }),
              1);
    EXPECT_EQ(grid().size(), 5u);
}

TEST_F(MissionGrid, MissingTemplateOrContainerCreatesNothing) {
    openWithProgress("Missions", 12);
    // Taken after the scene is open, so the comparison at the end covers only what the two
    // generation calls add.
    const int before = static_cast<int>(w->objectCount());
    gw::LogCapture log;
    // The container goes first while the template is still set, so this call can only complain
    // about the container.
    select().parentContainer.reset();
    select().GenerateButtonGrid();
    EXPECT_TRUE(log.contains(gw::LogLevel::Error,
                             "ScreenMissionSelect on MissionSelect: parentContainer is not set"));
    // Now both are unset, and the template's error must appear although the container is missing
    // too.
    select().buttonPrefub.reset();
    select().GenerateButtonGrid();
    EXPECT_TRUE(log.contains(gw::LogLevel::Error,
                             "ScreenMissionSelect on MissionSelect: buttonPrefub is not set"));
    EXPECT_EQ(static_cast<int>(w->objectCount()), before);
}

}  // namespace
