// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/input/InputBindingsFile.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace gw {
namespace {

using testing::HasSubstr;
using Source = InputBindingsFile::Source;

TEST(InputBindingsFile, ShippedFileMatchesBuiltInDefaults) {
    const auto result =
        InputBindingsFile::load(std::filesystem::path(GW_ASSETS_DIR) / "input" / "bindings.json");
    // Checked before the comparison because a missing or damaged file also yields the defaults;
    // without this, the test would pass with no usable file at all.
    ASSERT_EQ(result.source, Source::File) << testing::PrintToString(result.problems);
    EXPECT_TRUE(result.bindings == InputBindings::defaults())
        << "assets/input/bindings.json and InputBindings::defaults() must agree, so a missing "
           "file plays the same";
}

TEST(InputBindingsFile, ReadsEntriesInFileOrder) {
    // Key, gamepad axis and gamepad button names are matched without regard to letter case, as
    // "left shift" and "DPDOWN" show. Field names are not: "positivekeys" is reported as an
    // unknown field in the damage cases below.
    const auto result = InputBindingsFile::parse(R"({
        "deadZone": 0.3,
        "axes": [
            {"name": "Lift", "positiveKeys": ["left shift", "Keypad 8"], "negativeKeys": ["Down"],
             "gamepadAxes": [{"axis": "righty", "scale": -0.5}, {"axis": "lefttrigger"}],
             "positiveGamepadButtons": ["dpup"], "negativeGamepadButtons": ["DPDOWN"]},
            {"name": "Empty"}
        ],
        "buttons": [{"name": "Horn", "keys": ["F"], "gamepadButtons": ["rightstick"]}]
    })",
                                                 "test.json");
    // Stops the test on failure, since the indexed checks below would otherwise run on the
    // built-in defaults instead of this text.
    ASSERT_EQ(result.source, Source::File) << testing::PrintToString(result.problems);
    EXPECT_TRUE(result.warning.empty());
    const InputBindings& b = result.bindings;
    EXPECT_FLOAT_EQ(b.deadZone, 0.3f);
    ASSERT_EQ(b.axes.size(), 2u);
    const InputBindings::Axis& lift = b.axes[0];
    EXPECT_EQ(lift.name, "Lift");
    EXPECT_EQ(lift.positiveKeys, (std::vector{SDL_SCANCODE_LSHIFT, SDL_SCANCODE_KP_8}))
        << "key names ignore letter case";
    EXPECT_EQ(lift.negativeKeys, std::vector{SDL_SCANCODE_DOWN});
    ASSERT_EQ(lift.gamepadAxes.size(), 2u);
    EXPECT_EQ(lift.gamepadAxes[0].axis, SDL_CONTROLLER_AXIS_RIGHTY);
    EXPECT_FLOAT_EQ(lift.gamepadAxes[0].scale, -0.5f);
    // SDL's text names differ from its constants: "lefttrigger" is TRIGGERLEFT, and "dpup" is
    // DPAD_UP.
    EXPECT_EQ(lift.gamepadAxes[1].axis, SDL_CONTROLLER_AXIS_TRIGGERLEFT);
    EXPECT_FLOAT_EQ(lift.gamepadAxes[1].scale, 1.0f) << "scale defaults to 1";
    EXPECT_EQ(lift.positiveGamepadButtons, std::vector{SDL_CONTROLLER_BUTTON_DPAD_UP});
    EXPECT_EQ(lift.negativeGamepadButtons, std::vector{SDL_CONTROLLER_BUTTON_DPAD_DOWN});
    // An entry with only a name equals an Axis whose other members keep their default values.
    EXPECT_TRUE(b.axes[1] == InputBindings::Axis{"Empty"}) << "every list is optional";
    ASSERT_EQ(b.buttons.size(), 1u);
    EXPECT_EQ(b.buttons[0].name, "Horn");
    EXPECT_EQ(b.buttons[0].keys, std::vector{SDL_SCANCODE_F});
    EXPECT_EQ(b.buttons[0].gamepadButtons, std::vector{SDL_CONTROLLER_BUTTON_RIGHTSTICK});
}

// The two lists may be empty but must be present, as the "axes missing" case shows; deadZone may
// be left out and then becomes 0.15.
TEST(InputBindingsFile, EmptyListsAndNoDeadZoneAreValid) {
    const auto result = InputBindingsFile::parse(R"({"axes": [], "buttons": []})", "test.json");
    ASSERT_EQ(result.source, Source::File);
    EXPECT_FLOAT_EQ(result.bindings.deadZone, 0.15f);
    EXPECT_TRUE(result.bindings.axes.empty()) << "an empty list unbinds, it is not damage";
}

// The members are plain pointers that own nothing, so the text behind them must outlive the test
// run. String literals do; a built string needs a lasting owner, as longScaleFile is.
struct DamageCase {
    const char* what;
    const char* text;
    const char* problem;  // part of the message that must name the place and the fault
};

class InputBindingsDamage : public testing::TestWithParam<DamageCase> {};

// One problem is enough to discard the whole file: the bindings must equal the defaults even when
// the other entries are valid. The message has to appear both in the problems list and in the
// warning, and the warning must also carry the file name passed to parse.
TEST_P(InputBindingsDamage, FallsBackToDefaultsAndSaysWhatAndWhere) {
    const DamageCase& c = GetParam();
    const auto result = InputBindingsFile::parse(c.text, "user/bindings.json");
    EXPECT_EQ(result.source, Source::DamagedFileDefaults) << c.what;
    EXPECT_TRUE(result.bindings == InputBindings::defaults()) << c.what;
    // A substring match, so a row may give only the part of the message it cares about and leave
    // out the path or the rejected value.
    EXPECT_THAT(result.problems, testing::Contains(HasSubstr(c.problem))) << c.what;
    EXPECT_THAT(result.warning, HasSubstr("user/bindings.json")) << c.what;
    EXPECT_THAT(result.warning, HasSubstr(c.problem)) << c.what;
}

// A number of 400 nines lies far above the largest double, about 1.8e308, so it cannot be read as
// one. The string lives at namespace scope because its row keeps only c_str(); a temporary would
// be gone by the time the test reads it.
const std::string longScaleFile = R"({"axes": [{"name": "V", "gamepadAxes": [{"axis": "lefty", )"
                                  R"("scale": )" +
                                  std::string(400, '9') + R"(}]}], "buttons": []})";

INSTANTIATE_TEST_SUITE_P(
    Cases, InputBindingsDamage,
    testing::Values(
        //         what, file text, expected problem text
        DamageCase{"empty file", "", "not valid JSON"},
        DamageCase{"cut short", R"({"axes": [{"name": "Vertical")", "not valid JSON"},
        DamageCase{"syntax error has a line", "{\n\"axes\": [],\n\"buttons\": [}", "line 3"},
        DamageCase{"not an object", "[1, 2]", "one JSON object"},
        DamageCase{"axes missing", R"({"buttons": []})", "axes: missing"},
        DamageCase{"buttons not a list", R"({"axes": [], "buttons": {}})",
                   "buttons: must be a list"},
        DamageCase{"misspelt top field", R"({"deadzone": 0.1, "axes": [], "buttons": []})",
                   "deadzone: unknown field"},
        DamageCase{"dead zone too large", R"({"deadZone": 1.5, "axes": [], "buttons": []})",
                   "deadZone: must be from 0 to 0.95, not 1.5"},
        DamageCase{"dead zone negative", R"({"deadZone": -0.1, "axes": [], "buttons": []})",
                   "deadZone: must be from 0 to 0.95"},
        DamageCase{"dead zone not a number", R"({"deadZone": "low", "axes": [], "buttons": []})",
                   "deadZone: must be a number"},
        DamageCase{"axis without name", R"({"axes": [{"positiveKeys": ["W"]}], "buttons": []})",
                   "axes[0]: needs a \"name\""},
        DamageCase{"axis entry not an object", R"({"axes": ["Vertical"], "buttons": []})",
                   "axes[0]: must be an object"},
        DamageCase{"unknown key",
                   R"({"axes": [{"name": "V", "positiveKeys": ["W", "Wubble"]}], "buttons": []})",
                   "axes[0] (V).positiveKeys[1]: unknown key \"Wubble\""},
        DamageCase{"key not text",
                   R"({"axes": [{"name": "V", "negativeKeys": [42]}], "buttons": []})",
                   "axes[0] (V).negativeKeys[0]: unknown key 42"},
        DamageCase{"keys not a list",
                   R"({"axes": [{"name": "V", "positiveKeys": "W"}], "buttons": []})",
                   "axes[0] (V).positiveKeys: must be a list"},
        DamageCase{"unknown gamepad axis",
                   R"({"axes": [{"name": "V", "gamepadAxes": [{"axis": "leftz"}]}],
                       "buttons": []})",
                   "axes[0] (V).gamepadAxes[0].axis: unknown gamepad axis \"leftz\""},
        DamageCase{"signed gamepad axis name",
                   R"({"axes": [{"name": "V", "gamepadAxes": [{"axis": "+leftx"}]}],
                       "buttons": []})",
                   "unknown gamepad axis \"+leftx\""},
        DamageCase{"gamepad axis without axis",
                   R"({"axes": [{"name": "V", "gamepadAxes": [{"scale": 1}]}], "buttons": []})",
                   "gamepadAxes[0]: needs an \"axis\""},
        DamageCase{"scale out of range",
                   R"({"axes": [{"name": "V", "gamepadAxes": [{"axis": "lefty", "scale": 2}]}],
                       "buttons": []})",
                   "gamepadAxes[0].scale: must be a number from -1 to 1, not 2"},
        DamageCase{"unknown axis field",
                   R"({"axes": [{"name": "V", "positivekeys": ["W"]}], "buttons": []})",
                   "axes[0] (V).positivekeys: unknown field"},
        DamageCase{"duplicate axis", R"({"axes": [{"name": "V"}, {"name": "V"}], "buttons": []})",
                   "axes[1] (V): the name appears twice"},
        DamageCase{"unknown gamepad button",
                   R"({"axes": [], "buttons": [{"name": "Mode", "gamepadButtons": ["z"]}]})",
                   "buttons[0] (Mode).gamepadButtons[0]: unknown gamepad button \"z\""},
        DamageCase{"button with empty name", R"({"axes": [], "buttons": [{"name": ""}]})",
                   "buttons[0]: needs a \"name\""},
        DamageCase{"number beyond a double", R"({"deadZone": 1e400, "axes": [], "buttons": []})",
                   "number overflow"},
        DamageCase{"400-digit scale", longScaleFile.c_str(), "number overflow"},
        DamageCase{"nested list as scale",
                   R"({"axes": [{"name": "V", "gamepadAxes": [{"axis": "lefty", "scale": [[1]]}]}],
                       "buttons": []})",
                   "scale: must be a number from -1 to 1, not a list"}));

// Checking goes on after a fault, so a player can mend the file in one pass. The three here are a
// dead zone of 3, above the 0.95 limit, and the unknown keys "Nope" and "Nada". The exact count
// also rules out follow-up messages caused by an earlier fault.
TEST(InputBindingsFile, ReportsEveryProblemNotOnlyTheFirst) {
    const auto result = InputBindingsFile::parse(
        R"({"deadZone": 3, "axes": [{"name": "V", "positiveKeys": ["Nope"]}],
            "buttons": [{"name": "B", "keys": ["Nada"]}]})",
        "test.json");
    EXPECT_EQ(result.problems.size(), 3u) << testing::PrintToString(result.problems);
}

// Gives each test a folder of its own under the system's temporary directory, made before the test
// body and removed after it, so load can be run against real files.
class InputBindingsOnDisk : public testing::Test {
protected:
    std::filesystem::path folder;

    void SetUp() override {
        // The test's name is part of the folder name, which keeps the tests of this fixture from
        // seeing each other's bindings.json.
        folder =
            std::filesystem::temp_directory_path() /
            ("gw_bindings_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "_" + testing::UnitTest::GetInstance()->current_test_info()->name());
        // Does not fail when the folder already exists, for instance left behind by a run that was
        // cut off before TearDown.
        std::filesystem::create_directories(folder);
    }
    // Removes recursively, which also covers the bindings.json folder that one of the tests
    // creates.
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path write(const char* name, const std::string& text) {
        const auto path = folder / name;
        // The unnamed stream is closed at the end of this statement, so the text is written out
        // before a test hands the path to load. Binary mode keeps line ends exactly as given.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
};

// A missing file is an ordinary state, not damage: the bindings are the same defaults a damaged
// file gives, but without problems or a warning. Only source tells the caller which of the two
// happened.
TEST_F(InputBindingsOnDisk, MissingFilePlaysWithDefaultsQuietly) {
    const auto result = InputBindingsFile::load(folder / "absent.json");
    EXPECT_EQ(result.source, Source::MissingFileDefaults);
    EXPECT_TRUE(result.bindings == InputBindings::defaults());
    EXPECT_TRUE(result.problems.empty());
    EXPECT_TRUE(result.warning.empty());
}

TEST_F(InputBindingsOnDisk, DamagedFileIsNamedInTheWarning) {
    // Valid JSON up to the point where the "buttons" list is left open.
    const auto path = write("bindings.json", "{\"axes\": [], \"buttons\": [");
    const auto result = InputBindingsFile::load(path);
    EXPECT_EQ(result.source, Source::DamagedFileDefaults);
    EXPECT_THAT(result.warning, HasSubstr(path.string()));
    EXPECT_THAT(result.warning, HasSubstr("using the built-in bindings"));
}

// Something does exist at the path, so this must not be taken for the quiet missing-file case; the
// player gets a warning that says what is there.
TEST_F(InputBindingsOnDisk, FolderInPlaceOfFileIsDamage) {
    std::filesystem::create_directories(folder / "bindings.json");
    const auto result = InputBindingsFile::load(folder / "bindings.json");
    EXPECT_EQ(result.source, Source::DamagedFileDefaults);
    EXPECT_THAT(result.warning, HasSubstr("is a folder"));
}

// The file's bindings are used as they stand, not merged with the defaults: one axis in the text
// gives exactly one in the result.
TEST_F(InputBindingsOnDisk, GoodFileIsUsed) {
    const auto path = write("bindings.json", R"({"axes": [{"name": "Only"}], "buttons": []})");
    const auto result = InputBindingsFile::load(path);
    ASSERT_EQ(result.source, Source::File);
    ASSERT_EQ(result.bindings.axes.size(), 1u);
    EXPECT_EQ(result.bindings.axes[0].name, "Only");
}

}  // namespace
}  // namespace gw
