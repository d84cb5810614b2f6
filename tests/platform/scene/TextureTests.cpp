// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/scene/Texture.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace gw {
namespace {

// Checks a texture's PNG saving and loading, its pixel lookup, its size check and its version
// numbers. One small picture is the common input: it is saved to the test temp folder, then read
// back whole or from damaged copies of its bytes. A failed load or save must return false or no
// texture and leave a message that names the cause or the path.
std::string tempPath(const std::string& name) {
    return (std::filesystem::path(::testing::TempDir()) / name).string();
}

// The sides differ and no two pixels are equal, so swapped axes, a flipped row order or mixed-up
// channels change the comparison.
Texture checker() {
    // 3 x 2: red, green, blue over white, black, half-transparent grey
    return Texture(3, 2, {255, 0,   0,   255, 0, 255, 0, 255, 0,   0,   255, 255,  //
                          255, 255, 255, 255, 0, 0,   0, 255, 128, 128, 128, 128});
}

TEST(TextureTest, PngRoundTripKeepsEveryPixelAndItsPlace) {
    const std::string path = tempPath("checker.png");
    std::string error;
    ASSERT_TRUE(checker().savePng(path, error)) << error;
    const std::optional<Texture> loaded = Texture::load(path, error);
    ASSERT_TRUE(loaded) << error;
    EXPECT_EQ(loaded->width(), 3);
    EXPECT_EQ(loaded->height(), 2);
    EXPECT_EQ(loaded->pixels(), checker().pixels());
    EXPECT_EQ(loaded->pixel(2, 0), glm::u8vec4(0, 0, 255, 255));  // top row is the first
    EXPECT_EQ(loaded->pixel(2, 1), glm::u8vec4(128, 128, 128, 128));
    // Column 3 is one past the end. Plain row-by-row indexing would give index 3, the white pixel
    // that starts the second row, so zero shows that the bounds are checked.
    EXPECT_EQ(loaded->pixel(3, 0), glm::u8vec4(0)) << "outside the image";
    EXPECT_EQ(loaded->pixel(0, -1), glm::u8vec4(0)) << "outside the image";
}

TEST(TextureTest, UnreadableImagesGiveAnErrorAndNoTexture) {
    std::string error;
    ASSERT_TRUE(checker().savePng(tempPath("good.png"), error)) << error;
    std::ifstream good(tempPath("good.png"), std::ios::binary);
    // The extra parentheses around the first argument keep this from being parsed as a function
    // declaration.
    std::vector<char> bytes((std::istreambuf_iterator<char>(good)),
                            std::istreambuf_iterator<char>());
    std::vector<char> flipped = bytes;
    flipped[1] = 'Q';  // "\x89PNG" becomes "\x89QNG"
    // Forty bytes keep the 8-byte signature and the 25-byte IHDR chunk, so the size is still
    // readable and the cut falls behind it.
    const std::vector<char> truncated(bytes.begin(), bytes.begin() + 40);
    // file, expected part of the message
    const std::vector<std::pair<std::string, std::vector<char>>> files = {
        {"flipped.png", flipped}, {"truncated.png", truncated}, {"empty.png", {}}};
    for (const auto& [name, content] : files) {
        // The unnamed stream closes at the end of this statement, so the bytes are in the file
        // before load() opens it.
        std::ofstream(tempPath(name), std::ios::binary)
            .write(content.data(), static_cast<long>(content.size()));
        error.clear();
        EXPECT_FALSE(Texture::load(tempPath(name), error)) << name;
        EXPECT_NE(error.find(tempPath(name)), std::string::npos) << error;
    }
    EXPECT_FALSE(Texture::load(tempPath("missing.png"), error));
    EXPECT_NE(error.find("cannot open image file"), std::string::npos) << error;
}

TEST(TextureTest, SavingFailsWithAMessageWhenThePathCannotBeWritten) {
    std::string error;
    EXPECT_FALSE(checker().savePng("/nonexistent/folder/shot.png", error));
    EXPECT_NE(error.find("/nonexistent/folder/shot.png"), std::string::npos) << error;
    EXPECT_FALSE(Texture().savePng(tempPath("empty-image.png"), error));
    EXPECT_NE(error.find("empty"), std::string::npos) << error;
}

TEST(TextureTest, PixelsThatDoNotMatchTheSizeGiveAnEmptyTexture) {
    // 2 x 2 pixels at four bytes each need 16 bytes; 15 is one short.
    EXPECT_TRUE(Texture(2, 2, std::vector<std::uint8_t>(15)).empty());
    EXPECT_TRUE(Texture(-1, 4, {}).empty());
    EXPECT_FALSE(Texture(1, 1, {1, 2, 3, 4}).empty());
}

TEST(TextureTest, EveryChangeAndEveryNewTextureGetsAVersionOfItsOwn) {
    Texture a = checker();
    const Texture b = checker();
    // The pixels are equal, yet the versions differ: a version stands for one texture's state, not
    // for its content.
    EXPECT_NE(a.version(), b.version());
    const std::uint64_t before = a.version();
    a.setWrap(TextureWrap::Clamp);
    EXPECT_GT(a.version(), before);
    const std::uint64_t wrapped = a.version();
    a.setPixels(1, 1, {0, 0, 0, 255});
    EXPECT_GT(a.version(), wrapped);
    // b was made after a, and the changed a still passes it, so versions are ordered across
    // textures and not only within one.
    EXPECT_GT(a.version(), b.version());
}

}  // namespace
}  // namespace gw
