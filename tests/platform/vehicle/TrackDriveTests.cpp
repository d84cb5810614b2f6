// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/vehicle/TrackDrive.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

// trackDriveCommand() is called with plain values, so no world or vehicle is needed.
TEST(TrackDrive, SticksBecomeThrottleBrakeHandbrakeAndTurn) {
    struct Case {
        float v, h;
        bool shifting;
        float throttle, brake;
        bool handbrake;
        float turnDegrees;  // with rotationModificator 1.5 and a 0.02 s step
    };
    // The turn is 40 * h * 1.5 * 0.02 = 1.2 * h degrees per step, so h = 0.5 gives 0.6. From 0.8
    // sideways, either way, the machine only turns: 0.79 keeps full throttle, 0.8 drops it.
    // Shifting cuts the throttle but leaves the brake. The handbrake needs both sticks at exactly
    // 0; even 1e-4 releases it.
    const Case cases[] = {
        //  v      h     shifting  throttle brake handbrake turn
        {0.0f, 0.0f, false, 0.0f, 0.0f, true, 0.0f},
        {1.0f, 0.0f, false, 1.0f, 0.0f, false, 0.0f},
        {0.4f, 0.5f, false, 0.4f, 0.0f, false, 0.6f},
        {1.0f, 0.9f, false, 0.0f, 0.0f, false, 1.08f},
        {1.0f, -0.8f, false, 0.0f, 0.0f, false, -0.96f},
        {1.0f, 0.79f, false, 1.0f, 0.0f, false, 0.948f},
        {1.0f, 0.0f, true, 0.0f, 0.0f, false, 0.0f},
        {-0.6f, 0.0f, false, 0.0f, 0.6f, false, 0.0f},
        {-0.6f, 0.0f, true, 0.0f, 0.6f, false, 0.0f},
        {-1.0f, -0.85f, false, 0.0f, 0.0f, false, -1.02f},
        {0.0f, 1.0f, false, 0.0f, 0.0f, false, 1.2f},
        {0.0f, 1e-4f, false, 0.0f, 0.0f, false, 1.2e-4f},
        {1e-4f, 0.0f, false, 1e-4f, 0.0f, false, 0.0f},
    };
    for (const Case& c : cases) {
        const TrackDriveCommand command =
            trackDriveCommand(TrackDriveInput{.vertical = c.v,
                                              .horizontal = c.h,
                                              .shiftingGear = c.shifting,
                                              .rotationModificator = 1.5f,
                                              .dt = 0.02f});
        // Names the failing row, since all rows share the same checks.
        SCOPED_TRACE(testing::Message()
                     << "v " << c.v << " h " << c.h << " shifting " << c.shifting);
        EXPECT_FLOAT_EQ(command.throttle, c.throttle);
        EXPECT_FLOAT_EQ(command.brake, c.brake);
        EXPECT_EQ(command.handbrake, c.handbrake);
        EXPECT_NEAR(command.turnDegrees, c.turnDegrees, 1e-6f);
        EXPECT_EQ(command.steering, 0.0f);
        EXPECT_FALSE(command.boost) << "no boost control on the screen";
    }
}

TEST(TrackDrive, BoostIsTwiceThePressedValueWithinOneToTwoAndAHalf) {
    struct Case {
        float pressed, boost;
    };
    // Doubled, then clamped: 0.3 would give 0.6 and is raised to 1, 0.8 gives 1.6, and 3 would
    // give 6 and is cut to 2.5.
    const Case cases[] = {
        // pressed  boost
        {0.0f, 1.0f}, {0.3f, 1.0f}, {0.5f, 1.0f}, {0.8f, 1.6f},
        {1.0f, 2.0f}, {1.5f, 2.5f}, {3.0f, 2.5f},
    };
    for (const Case& c : cases) {
        const TrackDriveCommand command =
            trackDriveCommand(TrackDriveInput{.vertical = 1.0f, .boostControl = c.pressed});
        // ASSERT, because reading an empty optional on the next line would be undefined.
        ASSERT_TRUE(command.boost);
        EXPECT_FLOAT_EQ(*command.boost, c.boost) << "pressed " << c.pressed;
    }
}

}  // namespace
}  // namespace gw
