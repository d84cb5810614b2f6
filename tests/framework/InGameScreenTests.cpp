// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/registry/Registered.h"
#include "framework/screens/GUIController.h"
#include "framework/screens/ScreenMissionText.h"
#include "framework/screens/ScreenPause.h"
#include "framework/screens/ScreenVictory.h"
#include "missions/LevelTest.h"

namespace {

using namespace Construction;
using missions_test::LevelTest;
using ::testing::ElementsAre;

// Checks what the briefing, pause and victory screens show for missions written on the spot as
// JSON. This helper pastes its arguments in unquoted, so the slides must be a JSON array and the
// first task a whole component object. The tests load the result with start(), switch screens
// through the GUIController, then read the visible texts, the active screen and the log. Texts are
// filled in when a screen is shown, so a change to a mission has to come before the showing that
// should reflect it.
std::string missionWith(const char* slides, const char* firstTask) {
    return std::string(R"([{"id": "m0", "name": "Mission0", "components": [{"type": "MultiMission",
        "fields": {"startPosition": "start", "discription": )") +
           slides + R"(}}], "children": [{"name": "First", "components": [)" + firstTask + "]}]}]";
}

class InGameScreens : public LevelTest {
protected:
    // Finds the screen even when another one is active, which the checks after the last slide rely
    // on.
    ScreenMissionText& briefing() {
        return *registered<GUIController>()->FindScreen<ScreenMissionText>();
    }
    // An object that findObject() does not return reads as "(hidden)", so a panel that is not
    // showing fails a text comparison instead of crashing. An object that is found must have a
    // Text.
    std::string text(const char* objectName) {
        gw::SceneObject* o = w->findObject(objectName);
        return o ? o->getComponent<gw::Text>()->text : "(hidden)";
    }
    // The briefing's log lines, from the count check on.
    std::vector<std::string> briefingLog() {
        std::vector<std::string> out;
        // Lines from the rest of the level are dropped and the order is kept, so the tests can
        // compare the exact sequence.
        for (const std::string& line : log.texts()) {
            if (line.starts_with("missions.") || line.starts_with("currentSlide") ||
                line.starts_with("Set text"))
                out.push_back(line);
        }
        return out;
    }
};

// The slide index moves on after each slide is shown. Slide 0 comes up at the start and leaves it
// at 1, the first SetNextSlide() shows slide 1 and leaves it at 2, and the second finds 2 >= 2 and
// hands over to the screen that suits the first task.
TEST_F(InGameScreens, BriefingShowsEachSlideThenHandsBackToTheMission) {
    struct Case {
        const char* what;
        const char* firstTask;
        const char* afterLastSlide;
    };
    const Case cases[] = {
        {"a plain first task: the lorry's control screen", R"({"type": "CountedTask"})",
         "LorryDrive"},
        {"a look-at first task: the look-at screen", R"({"type": "LookAtTask"})", "LookAt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        start(missionWith(R"(["Drive to the pit.", "Mind the edge."])", c.firstTask));
        EXPECT_EQ(activeScreen(), "Briefing") << "the briefing replaces the control screen";
        EXPECT_EQ(text("SlideText"), "Drive to the pit.");
        EXPECT_EQ(text("BriefingName"), "MISSION 1");
        EXPECT_THAT(briefingLog(),
                    ElementsAre("missions.currentMission.discription.Count: 2",
                                "currentSlide >= missions.currentMission.discription.Count: False",
                                "Set text of currentSlide: 0"));
        briefing().SetNextSlide();
        EXPECT_EQ(text("SlideText"), "Mind the edge.");
        // Cleared so that the list below holds only the lines of the final step.
        log.clear();
        briefing().SetNextSlide();
        EXPECT_EQ(activeScreen(), c.afterLastSlide);
        EXPECT_THAT(briefingLog(),
                    ElementsAre("missions.currentMission.discription.Count: 2",
                                "currentSlide >= missions.currentMission.discription.Count: True"));
        EXPECT_EQ(briefing().currentSlide, 2) << "never reset: the briefing runs once a scene";
    }
}

TEST_F(InGameScreens, AMissionWithoutBriefingKeepsItsControlScreen) {
    start(missionWith("[]", R"({"type": "CountedTask"})"));
    EXPECT_EQ(activeScreen(), "LorryDrive");
    EXPECT_THAT(journalOf({"BriefingPanel"}), ElementsAre()) << "the text screen never shows";
    EXPECT_THAT(briefingLog(), ElementsAre());

    // Shown by force, as the mission itself skips it. With no slides the check 0 >= 0 holds
    // straight away, so no slide text is set and the control screen returns.
    registered<GUIController>()->showScreen<ScreenMissionText>();
    briefing().SetNextSlide();
    EXPECT_EQ(activeScreen(), "LorryDrive") << "a next slide of no briefing leaves at once";
    EXPECT_THAT(briefingLog(),
                ElementsAre("missions.currentMission.discription.Count: 0",
                            "currentSlide >= missions.currentMission.discription.Count: True"));
}

TEST_F(InGameScreens, PauseScreenRepeatsTheWholeBriefingEachTimeItShows) {
    struct Case {
        const char* slides;
        const char* shown;
    };
    // Each slide is followed by a space, the last one included, so two slides give "A B " and none
    // give an empty text.
    const Case cases[] = {
        // slides        text shown
        {R"(["A", "B"])", "A B "},
        {"[]", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slides);
        start(missionWith(c.slides, R"({"type": "CountedTask"})"));
        auto* gui = registered<GUIController>();
        gui->showScreen<ScreenPause>();
        EXPECT_EQ(text("PauseText"), c.shown);
        // The mission text sets no missionName, so the name shown here is the fallback for the
        // first mission.
        EXPECT_EQ(text("PauseName"), "MISSION 1");
        running()->missionName = "Renamed";
        // Leaves the pause screen first, so that the next call really shows it again and refills
        // the name.
        gui->showScreenForCurrentCar();
        gui->showScreen<ScreenPause>();
        EXPECT_EQ(text("PauseName"), "Renamed") << "filled again whenever it is shown";
    }
}

TEST_F(InGameScreens, VictoryOfTheLastMissionSaysTheChapterIsDone) {
    // Two missions are the smallest set in which one has a successor and the other does not: index
    // 0 is followed by 1, and index 1 is the last.
    const std::string two = R"([{"id": "m0", "name": "Mission0", "components": [{"type":
        "MultiMission", "fields": {"startPosition": "start"}}], "children": [{"name": "First",
        "components": [{"type": "CountedTask"}]}]}, {"id": "m1", "name": "Mission1", "components":
        [{"type": "MultiMission", "fields": {"startPosition": "start"}}], "children": [{"name":
        "Second", "components": [{"type": "CountedTask"}]}]}])";
    struct Case {
        int mission;
        const char* subtitle;
    };
    const Case cases[] = {
        // mission  subtitle
        {0, "Well done. The next job is waiting."},
        {1, "Well done. That was the last job: the chapter is done."},
    };
    for (const Case& c : cases) {
        start(two, c.mission);
        // Shown directly instead of by completing the task, so the subtitle depends only on which
        // mission was started.
        registered<GUIController>()->showScreen<ScreenVictory>();
        EXPECT_EQ(text("VictorySubtitle"), c.subtitle) << "mission " << c.mission;
    }
}

}  // namespace
