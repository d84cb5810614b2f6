// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/render/FrameTimeOverlay.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

TEST(FrameTimeOverlayTest, ShowsTheAverageOfTheLastHalfSecond) {
    FrameTimeOverlay overlay;
    auto now = FrameTimeOverlay::Clock::time_point{};
    overlay.frameShown(now);
    EXPECT_TRUE(overlay.elements().empty()) << "nothing to show before a first average";
    for (int i = 0; i < 25; ++i) {
        now += std::chrono::milliseconds(20);
        overlay.frameShown(now);
    }
    UiDrawList shown = overlay.elements();
    ASSERT_EQ(shown.texts().size(), 1u);
    EXPECT_EQ(shown.texts()[0].text, "20.0 ms  50 fps");

    // The next half second runs slower; the figures follow once it is complete.
    for (int i = 0; i < 12; ++i) {
        now += std::chrono::milliseconds(40);
        overlay.frameShown(now);
    }
    EXPECT_EQ(overlay.elements().texts()[0].text, "20.0 ms  50 fps");
    now += std::chrono::milliseconds(40);
    overlay.frameShown(now);
    EXPECT_EQ(overlay.elements().texts()[0].text, "40.0 ms  25 fps");
}

}  // namespace
}  // namespace gw
