// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/services/PictureBytes.h"
#include "platform/services/PictureDecoder.h"

namespace {

// Decodes PNG bytes made in memory and checks the size and the RGBA values, then feeds in bytes
// that must be refused. Each refusal gives no picture and a message that tells the reason.
TEST(PictureDecoder, DecodesAPictureIntoRgbaPixels) {
    std::string error;
    const auto sprite = gw::decodePicture(gw::test::pngBytes(3, 2, 200), error);
    ASSERT_TRUE(sprite) << error;
    EXPECT_EQ(sprite->width, 3);
    EXPECT_EQ(sprite->height, 2);
    ASSERT_EQ(sprite->rgba.size(), 3u * 2u * 4u);
    EXPECT_EQ(sprite->rgba[0], 200);
    EXPECT_EQ(sprite->rgba[3], 255);
}

TEST(PictureDecoder, RefusesWhatIsNoPictureOrTooLargeBeforeDecodingIt) {
    // At 40 px wide this is over the cap of 32 but under 64. The cut copy therefore passes the
    // size check and fails only in decoding.
    const std::string png = gw::test::pngBytes(40, 8);
    struct Case {
        const char* what;
        std::string bytes;
        int maxSide;
        const char* errorHas;
    };
    const Case cases[] = {
        // what              bytes                      maxSide  errorHas
        {"empty", "", 64, "no picture"},
        {"text", "<html>not found</html>", 64, "not a picture"},
        {"wider than cap", png, 32, "larger than 32"},
        {"cut short", png.substr(0, 60), 64, "decode"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(gw::decodePicture(c.bytes, error, c.maxSide)) << c.what;
        EXPECT_NE(error.find(c.errorHas), std::string::npos) << c.what << ": " << error;
    }
}

}  // namespace
