// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
// A newcomer learns the keys from the line at the top of each control screen: where the
// screen has a mode button, that line names the key the bindings give the button.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "ShippedLevel.h"
#include "framework/screens/ScreenControl.h"
#include "platform/input/InputBindingsFile.h"
#include "platform/ui/KeyShortcut.h"
#include "platform/ui/Text.h"

namespace {

using namespace Construction;

std::string boundKey(const char* button) {
    const auto file = gw::InputBindingsFile::load(GW_ASSETS_DIR "/input/bindings.json");
    for (const auto& b : file.bindings.buttons) {
        if (b.name == button && !b.keys.empty())
            return SDL_GetScancodeName(b.keys.front());
    }
    return {};
}

class KeyLegend : public gw::test::ShippedLevel {};

TEST_F(KeyLegend, EveryScreenWithAModeButtonNamesItsKey) {
    ASSERT_TRUE(loadLevel());
    const std::string key = boundKey("Mode");
    ASSERT_FALSE(key.empty()) << "the bindings give the mode button a key";
    int screensWithModeButton = 0;
    for (const ScreenControl* screen : w->findAll<ScreenControl>()) {
        const auto shortcuts = screen->object().getComponentsInChildren<gw::KeyShortcut>(true);
        if (std::none_of(shortcuts.begin(), shortcuts.end(),
                         [](const gw::KeyShortcut* s) { return s->inputButton == "Mode"; }))
            continue;
        ++screensWithModeButton;
        const std::string expected =
            key + (screen->ScreenMode == ScreenControl::DrivingMode::DRIVEMODE ? ": work mode"
                                                                               : ": drive mode");
        const auto texts = screen->object().getComponentsInChildren<gw::Text>(true);
        EXPECT_TRUE(std::any_of(
            texts.begin(), texts.end(),
            [&](const gw::Text* t) { return t->text.find(expected) != std::string::npos; }))
            << screen->object().name() << " tells no \"" << expected << "\"";
    }
    EXPECT_GT(screensWithModeButton, 0) << "the level's control screens carry mode buttons";
}

}  // namespace
