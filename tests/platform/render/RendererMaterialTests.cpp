// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "RenderFixture.h"

namespace gw {
namespace {

// A 2 m box straight ahead of the camera, its front face filling the middle of the view.
class MaterialTest : public RenderFixture {
protected:
    Mesh box = MeshPrimitives::box({2.0f, 2.0f, 2.0f});

    RenderFrame frame(const Material& material) const {
        RenderFrame f;
        f.camera.position = {0.0f, 0.0f, -4.0f};
        f.camera.clear = ClearMode::SolidColor;
        f.camera.fogDensity = 0.0f;
        // Light straight onto the face, so its colours come out close to the texture's.
        f.sun.direction = {0.0f, 0.0f, 1.0f};
        f.sun.castShadows = false;
        f.draws.push_back({&box, glm::mat4(1.0f), material, true});
        return f;
    }
    // Two texels, red on the left and blue on the right.
    static std::shared_ptr<Texture> redBlue(TextureWrap wrap = TextureWrap::Repeat) {
        auto texture = std::make_shared<Texture>(
            2, 1, std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 255, 255});
        texture->setFilter(TextureFilter::Nearest);
        texture->setWrap(wrap);
        return texture;
    }
    // 'r', 'b' or '?' for the colour on the front face at x (m, -1..1).
    char colourAt(const Texture& image, const RenderFrame& f, float x) const {
        const glm::vec3 c = colorAt(image, toScreen(f, {x, 0.0f, -1.0f}));
        if (c.x > 0.3f && c.x > 3.0f * c.z)
            return 'r';
        if (c.z > 0.3f && c.z > 3.0f * c.x)
            return 'b';
        return '?';
    }
};

TEST_F(MaterialTest, TextureOffsetAndScaleMoveTheTextureAcrossTheFace) {
    struct Case {
        const char* name;
        glm::vec2 scale;
        glm::vec2 offset;
        TextureWrap wrap;
        const char* expected;  // colours at x = -0.75, -0.25, 0.25, 0.75
    };
    const Case cases[] = {
        // name, scale, offset, wrap, colours from left to right
        {"as authored", {1, 1}, {0, 0}, TextureWrap::Repeat, "rrbb"},
        {"scrolled half way", {1, 1}, {0.5f, 0}, TextureWrap::Repeat, "bbrr"},
        {"scrolled a whole turn", {1, 1}, {1.0f, 0}, TextureWrap::Repeat, "rrbb"},
        {"scrolled backwards", {1, 1}, {-0.5f, 0}, TextureWrap::Repeat, "bbrr"},
        {"scrolled along v", {1, 1}, {0, 0.37f}, TextureWrap::Repeat, "rrbb"},
        {"repeated twice", {2, 1}, {0, 0}, TextureWrap::Repeat, "rbrb"},
        {"clamped at the edge", {1, 1}, {0.5f, 0}, TextureWrap::Clamp, "bbbb"},
    };
    for (const Case& c : cases) {
        Material material;
        material.texture = redBlue(c.wrap);
        material.textureScale = c.scale;
        material.textureOffset = c.offset;
        const RenderFrame f = frame(material);
        const Texture image = capture(f);
        std::string seen;
        for (float x : {-0.75f, -0.25f, 0.25f, 0.75f})
            seen += colourAt(image, f, x);
        EXPECT_EQ(seen, c.expected) << c.name << ", see " << save(image, "offset.png");
    }
}

TEST_F(MaterialTest, ChangedPixelsReachTheScreen) {
    Material material;
    auto texture = redBlue();
    material.texture = texture;
    const RenderFrame f = frame(material);
    EXPECT_EQ(colourAt(capture(f), f, -0.5f), 'r');
    texture->setPixels(2, 1, {0, 0, 255, 255, 0, 0, 255, 255});
    EXPECT_EQ(colourAt(capture(f), f, -0.5f), 'b');
}

TEST_F(MaterialTest, VertexColoursCountOnlyWhenTheMaterialAsksForThem) {
    // Ground meshes carry black vertex colours as bookkeeping; they must not turn black.
    box.colors.assign(box.vertices.size(), glm::vec4(0.0f, 0.0f, 1.0f, 1.0f));
    box.markChanged();
    Material material;
    material.color = {1.0f, 0.0f, 0.0f, 1.0f};
    const RenderFrame plain = frame(material);
    EXPECT_EQ(colourAt(capture(plain), plain, 0.0f), 'r');
    material.color = {1.0f, 1.0f, 1.0f, 1.0f};
    material.useVertexColors = true;
    const RenderFrame coloured = frame(material);
    EXPECT_EQ(colourAt(capture(coloured), coloured, 0.0f), 'b');
}

}  // namespace
}  // namespace gw
