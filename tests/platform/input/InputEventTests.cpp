// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/input/InputEvent.h"

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/input/InputAxes.h"
#include "platform/input/PointerState.h"

namespace gw {
namespace {

using Feeding = std::function<void(InputAxes&, PointerState&)>;

// These ids are built directly instead of through addFeeder, so the live and the played registries
// can use the same ones without registering anything. The tie case writes pad before keys, so that
// the order of the writes differs from the order of the ids.
constexpr InputFeederId keys{2};
constexpr InputFeederId pad{3};

// What the game can read of the input after a frame's feeding, as one comparable text.
std::string observed(const InputAxes& axes, const PointerState& pointer) {
    std::ostringstream out;
    // Only the axis and button names listed in this function are compared. A new case that uses
    // another name must add it here, or a difference in it would go unnoticed.
    for (const char* name : {"Vertical", "Horizontal"})
        out << name << '=' << axes.axis(name) << ' ';
    for (const char* name : {"Mode", "Door"}) {
        // Each flag prints as 0 or 1, in the order held, pressed, released: "Mode:011" is a button
        // tapped within the frame.
        out << name << ':' << axes.buttonHeld(name) << axes.buttonPressed(name)
            << axes.buttonReleased(name) << ' ';
    }
    out << "pointer " << pointer.position().x << ',' << pointer.position().y << " delta "
        << pointer.delta().x << ',' << pointer.delta().y << " held " << pointer.held()
        << pointer.pressed() << pointer.released() << " wheel " << pointer.wheelDelta()
        << " hovers " << pointer.mouseHovers() << " fingers";
    // Touches are printed in the order the state lists them, so a different order counts as a
    // difference too.
    for (const Touch& t : pointer.touches()) {
        out << ' ' << t.id << '@' << t.position.x << ',' << t.position.y << '+' << t.delta.x << ','
            << t.delta.y << '/' << static_cast<int>(t.phase);
    }
    return out.str();
}

struct JournalCase {
    const char* what;
    std::vector<Feeding> frames;  // what the feeders do in each frame's input phase
};

class InputJournalPlayback : public testing::TestWithParam<JournalCase> {};

// The journal of each frame, applied to fresh registries, must leave what the game reads
// exactly as the live feeding left it, frame by frame.
TEST_P(InputJournalPlayback, LeavesWhatTheGameReadsAsTheFeedersDid) {
    const JournalCase& c = GetParam();
    // Both pairs outlive the loop, so holds, positions and touches carry over from one frame to
    // the next; only the journal starts empty each time.
    InputAxes liveAxes;
    PointerState livePointer;
    InputAxes playedAxes;
    PointerState playedPointer;
    for (std::size_t i = 0; i < c.frames.size(); ++i) {
        InputJournal journal;
        // Runs before the journal is attached, so the frame change itself is not recorded. The
        // played side makes its own beginFrame calls below.
        liveAxes.beginFrame();
        livePointer.beginFrame();
        liveAxes.setJournal(&journal);
        livePointer.setJournal(&journal);
        c.frames[i](liveAxes, livePointer);
        // The journal is local to this pass of the loop, so both registries must let go of it
        // before it is destroyed.
        liveAxes.setJournal(nullptr);
        livePointer.setJournal(nullptr);

        playedAxes.beginFrame();
        playedPointer.beginFrame();
        // Events are applied in the order they were recorded; a tap replayed as release, then
        // press, would leave the button held.
        for (const InputEvent& e : journal)
            applyInputEvent(e, playedAxes, playedPointer);
        // Compared inside the loop because edges and deltas belong to one frame; a check after the
        // last frame would miss earlier differences.
        EXPECT_EQ(observed(playedAxes, playedPointer), observed(liveAxes, livePointer))
            << c.what << ", frame " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InputJournalPlayback,
    testing::Values(
        //         what, then each frame's feeding
        JournalCase{"a key tapped between two frames both presses and releases",
                    {[](InputAxes& a, PointerState&) {
                         a.setButton(keys, "Mode", true);
                         // The button ends the frame as it began, so a journal of end states alone
                         // would lose this tap. The empty frame that follows checks that the edges
                         // are gone on both sides.
                         a.setButton(keys, "Mode", false);
                     },
                     [](InputAxes&, PointerState&) {}}},
        JournalCase{"a second holder neither presses again nor releases early",
                    {[](InputAxes& a, PointerState&) {
                         a.setButton(keys, "Door", true);
                         // The pad still holds "Door" when the keyboard lets go in the next frame,
                         // so playback has to keep the two holders apart.
                         a.setButton(pad, "Door", true);
                     },
                     [](InputAxes& a, PointerState&) { a.setButton(keys, "Door", false); }}},
        JournalCase{"a tie between feeders still goes to the one added first",
                    {[](InputAxes& a, PointerState&) {
                        a.setAxis(pad, "Vertical", 0.5f);
                        a.setAxis(keys, "Vertical", -0.5f);
                    }}},
        JournalCase{"a value written again each frame, then released",
                    {[](InputAxes& a, PointerState&) { a.setAxis(keys, "Horizontal", 0.25f); },
                     [](InputAxes& a, PointerState&) { a.setAxis(keys, "Horizontal", 0.25f); },
                     [](InputAxes& a, PointerState&) { a.releaseAxis(keys, "Horizontal"); }}},
        JournalCase{"a feeder let go drops its axes and buttons",
                    {[](InputAxes& a, PointerState&) {
                         a.setAxis(keys, "Vertical", 1.0f);
                         a.setButton(keys, "Mode", true);
                     },
                     [](InputAxes& a, PointerState&) { a.releaseFeeder(keys); }}},
        JournalCase{"a click moves the mouse once, not twice",
                    {[](InputAxes&, PointerState& p) {
                         p.mouseMove({10.0f, 10.0f});
                     },
                     [](InputAxes&, PointerState& p) {
                         // The button call carries a position as well: from (10, 10) to (40, 30)
                         // is a step of (30, 20), which playback must not apply a second time.
                         p.mouseButton(true, {40.0f, 30.0f});
                         p.mouseWheel(1.0f);
                         p.mouseWheel(2.0f);
                     },
                     [](InputAxes&, PointerState& p) {
                         p.mouseButton(false, {45.0f, 30.0f});
                     }}},
        JournalCase{"a finger put down again is one move",
                    {[](InputAxes&, PointerState& p) {
                         p.touchDown(7, {100.0f, 100.0f});
                     },
                     [](InputAxes&, PointerState& p) {
                         // Finger 7 goes down again without having been lifted. From (100, 100)
                         // through (120, 90) to (130, 90), the frame's whole step is (30, -10).
                         p.touchDown(7, {120.0f, 90.0f});
                         p.touchMove(7, {130.0f, 90.0f});
                     },
                     [](InputAxes&, PointerState& p) {
                         p.touchUp(7, {130.0f, 95.0f});
                     }}},
        JournalCase{"two fingers, one tapped inside a frame and one taken away",
                    {[](InputAxes&, PointerState& p) {
                         p.touchDown(1, {5.0f, 5.0f});
                         p.touchDown(2, {50.0f, 5.0f});
                         p.touchUp(2, {52.0f, 6.0f});
                     },
                     [](InputAxes&, PointerState& p) { p.touchCancel(1); }}}));

TEST(InputJournal, KeepsOnlyTheWritesThatChangeSomething) {
    // Keyboard and pads write every bound axis every frame; a recording must not grow by them.
    InputAxes axes;
    // Written before the journal is attached, so that the same writes further down are repeats.
    // The pad has written nothing, so its release changes nothing either.
    axes.setAxis(keys, "Vertical", 0.0f);
    axes.setButton(keys, "Mode", false);
    InputJournal journal;
    axes.setJournal(&journal);
    axes.setAxis(keys, "Vertical", 0.0f);
    axes.setButton(keys, "Mode", false);
    axes.releaseAxis(pad, "Vertical");
    EXPECT_TRUE(journal.empty()) << "nothing changed, so nothing is kept";
    // 0.0f == -0.0f is true, so an ordinary comparison would drop this write as a repeat; keeping
    // it requires one that sees the sign of zero.
    axes.setAxis(keys, "Vertical", -0.0f);
    EXPECT_EQ(journal.size(), 1u) << "-0 is another value: kept, so the state is exact";
}

}  // namespace
}  // namespace gw
