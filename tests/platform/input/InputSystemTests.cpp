// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/input/InputSystem.h"

#include <filesystem>
#include <fstream>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/input/SdlEvents.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

using test::TestWorld;

// Reads a lever axis every frame, as a machine controller does.
struct LeverReader : Component {
    using Base = Component;
    // Describes no fields, so seen stays plain run-time data that the test reads back through the
    // reference addComponent returned.
    static void describe(TypeBuilder<LeverReader>&) {}
    std::vector<float> seen;

protected:
    // Appends one value per world frame, so the order of seen is the frame order and its length
    // shows how often onFrame ran.
    void onFrame() override { seen.push_back(InputSystem::axis(world(), "Lever1")); }
};

// One frame of the app's loop: input first, then the world.
void frame(TestWorld& w, InputSystem& input, const std::vector<SDL_Event>& events) {
    // A new frame opens before any event goes in. Edges of the previous frame, such as
    // buttonPressed, end here, and those raised by this batch then last until the next call.
    input.beginFrame();
    for (const SDL_Event& event : events) {
        input.handleEvent(event);
    }
    // Runs after the whole batch and before the world's frame, so a component's onFrame reads axes
    // that already include this frame's keys.
    input.update(TestWorld::frameSeconds);
    w.frame();
}

TEST(InputSystem, ComponentsReadAxesFedByKeysThroughTheWorld) {
    // Declared before install so that messages logged while the bindings load are captured.
    LogCapture log;
    TestWorld w;
    InputSystem& input = InputSystem::install(w.world(), {1280, 720});
    EXPECT_FALSE(log.contains("bindings")) << "the shipped bindings file loads cleanly";
    LeverReader& reader = w.spawn("Excavator").addComponent<LeverReader>();

    frame(w, input, {test::keyEvent(true, SDL_SCANCODE_I)});
    frame(w, input, {test::keyEvent(false, SDL_SCANCODE_I), test::keyEvent(true, SDL_SCANCODE_K)});
    frame(w, input, {test::keyEvent(false, SDL_SCANCODE_K)});
    EXPECT_EQ(reader.seen, (std::vector<float>{1.0f, -1.0f, 0.0f}));
}

// No InputSystem is installed in this world. The static axis call must then answer 0, so
// components can read axes in a world that has no input.
TEST(InputSystem, NoServiceReadsRest) {
    TestWorld w;
    EXPECT_EQ(InputSystem::axis(w.world(), "Vertical"), 0.0f);
}

TEST(InputSystem, OneFrameStartsButtonsAndPointerTogether) {
    TestWorld w;
    InputSystem& input = InputSystem::install(w.world(), {1000, 500});
    // Key and finger arrive in one batch, so both edges must show after the same frame. The
    // finger's x of 0.5 in a window 1000 wide gives 500 pixels.
    frame(w, input,
          {test::keyEvent(true, SDL_SCANCODE_M), test::fingerEvent(SDL_FINGERDOWN, 1, 0.5f, 0.5f)});
    EXPECT_TRUE(input.axes().buttonPressed("Mode"));
    EXPECT_TRUE(input.pointer().pressed());
    EXPECT_FLOAT_EQ(input.pointer().position().x, 500.0f);

    // An empty batch ends the edges but not the hold: no up event has arrived, so button and
    // pointer both stay held.
    frame(w, input, {});
    EXPECT_FALSE(input.axes().buttonPressed("Mode"));
    EXPECT_FALSE(input.pointer().pressed());
    EXPECT_TRUE(input.axes().buttonHeld("Mode"));
    EXPECT_TRUE(input.pointer().held());
}

// A quick tap at a low frame rate: the key goes down and up inside one event batch.
TEST(InputSystem, TapInsideOneBatchIsOnePress) {
    TestWorld w;
    InputSystem& input = InputSystem::install(w.world(), {1000, 500});
    // The up event clears the held state but must not erase the press from the same batch, or a
    // quick tap would be lost before a component could see it.
    frame(w, input, {test::keyEvent(true, SDL_SCANCODE_M), test::keyEvent(false, SDL_SCANCODE_M)});
    EXPECT_TRUE(input.axes().buttonPressed("Mode"));
    EXPECT_FALSE(input.axes().buttonHeld("Mode"));
    // takePress consumes the press: the first call returns true and a second in the same frame
    // returns false, so two readers cannot both act on one tap.
    EXPECT_TRUE(input.axes().takePress("Mode"));
    EXPECT_FALSE(input.axes().takePress("Mode")) << "the press acts once";

    frame(w, input, {});
    EXPECT_FALSE(input.axes().buttonPressed("Mode"));
}

TEST(InputSystem, GamepadThatCannotOpenIsAWarningNotACrash) {
    LogCapture log;
    TestWorld w;
    InputSystem& input = InputSystem::install(w.world(), {800, 600});
    SDL_Event added{};
    added.type = SDL_CONTROLLERDEVICEADDED;
    // In an added event SDL's which is a device index, while in a removed event it is an instance
    // id. Opening index 99 fails, and the removal that follows then names a pad that was never
    // opened; both must pass without a crash.
    added.cdevice.which = 99;
    frame(w, input, {added, test::padRemovedEvent(99)});
    EXPECT_TRUE(log.contains(LogLevel::Warning, "Cannot open gamepad 99"));
}

class InputSystemBindingsFile : public testing::Test {
protected:
    std::filesystem::path assets;

    void SetUp() override {
        // The running test's name is part of the path, so tests of this fixture that run at the
        // same time do not share or delete one another's files.
        assets = std::filesystem::temp_directory_path() /
                 (std::string("gw_input_assets_") +
                  testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(assets / "input");
        // Must happen before install, which looks for the bindings file under this directory.
        w->catalog().setAssetsDirectory(assets.string());
    }
    void TearDown() override { std::filesystem::remove_all(assets); }

    // Declared ahead of the world, so it is constructed first and destroyed last and can capture
    // messages from the world's whole lifetime.
    LogCapture log;
    TestWorld w;
};

TEST_F(InputSystemBindingsFile, DamagedFileIsAWarningAndDefaultsPlay) {
    // The stream is a temporary: it closes at the end of this statement, so the text is on disk
    // before install reads it.
    std::ofstream(assets / "input" / "bindings.json")
        << R"({"axes": [{"name": 3}], "buttons": []})";
    InputSystem& input = InputSystem::install(w.world(), {800, 600});
    EXPECT_TRUE(log.contains(LogLevel::Warning, (assets / "input" / "bindings.json").string()));
    // The message names the faulty entry by its place in the file, here the first axis, whose name
    // is a number instead of a string.
    EXPECT_TRUE(log.contains(LogLevel::Warning, "axes[0]: needs a \"name\""));
    frame(w, input, {test::keyEvent(true, SDL_SCANCODE_I)});
    EXPECT_EQ(InputSystem::axis(w.world(), "Lever1"), 1.0f) << "built-in bindings";
}

TEST_F(InputSystemBindingsFile, MissingFileIsOnlyANote) {
    InputSystem& input = InputSystem::install(w.world(), {800, 600});
    EXPECT_TRUE(log.contains(LogLevel::Info, "No input bindings file"));
    // Playing without a bindings file is a normal case, so it is logged as Info and must not raise
    // a warning. The defaults still apply, as the handbrake key shows.
    EXPECT_FALSE(log.contains(LogLevel::Warning, "bindings"));
    frame(w, input, {test::keyEvent(true, SDL_SCANCODE_SPACE)});
    EXPECT_TRUE(input.axes().buttonHeld("Handbrake"));
}

TEST_F(InputSystemBindingsFile, FileBindingsReplaceTheDefaults) {
    std::ofstream(assets / "input" / "bindings.json")
        << R"({"axes": [{"name": "ExcavatorHorizontal", "positiveKeys": ["X"]}], "buttons": []})";
    InputSystem& input = InputSystem::install(w.world(), {800, 600});
    // Both keys go down, but the file binds X alone. Once X is released E is still held, so an
    // axis of 0 proves that the default E binding is gone and not merged with the file's.
    frame(w, input, {test::keyEvent(true, SDL_SCANCODE_E), test::keyEvent(true, SDL_SCANCODE_X)});
    EXPECT_EQ(InputSystem::axis(w.world(), "ExcavatorHorizontal"), 1.0f);
    frame(w, input, {test::keyEvent(false, SDL_SCANCODE_X)});
    EXPECT_EQ(InputSystem::axis(w.world(), "ExcavatorHorizontal"), 0.0f) << "E is no longer bound";
}

}  // namespace
}  // namespace gw

namespace gw {
namespace {
// The addresses are compared, so code that asks the world for PointerState or InputAxes shares the
// very objects InputSystem feeds and not copies of them.
TEST(InputSystem, ItsPointerAndAxesAreServicesOfTheirOwnToo) {
    test::TestWorld w;
    InputSystem& input = InputSystem::install(w.world(), {800, 600});
    EXPECT_EQ(w->service<PointerState>(), &input.pointer());
    EXPECT_EQ(w->service<InputAxes>(), &input.axes());
}
}  // namespace
}  // namespace gw
