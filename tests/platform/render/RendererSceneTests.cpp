// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "RenderFixture.h"

namespace gw {
namespace {

// Renders small scenes into an image and checks the colour at chosen spots. A test takes or builds
// a RenderFrame, changes the one thing it is about, calls capture(), then turns a world point into
// a pixel with toScreen() and reads it with colorAt(). Lit surfaces are judged by ratios between
// channels or between two points, because sun and sky change their exact colour; the unlit solid
// clear is matched exactly. Frames hold pointers to meshes, so a mesh has to outlive the captures
// of the frames that name it.
constexpr Color kRed{0.85f, 0.1f, 0.08f, 1.0f};

// A red 2 m box on a 40 m ground, the sun low from -X so the shadow falls towards +X.
class SceneTest : public RenderFixture {
protected:
    Mesh ground = MeshPrimitives::planeGrid({40.0f, 40.0f}, 4, 4);
    Mesh box = MeshPrimitives::box({2.0f, 2.0f, 2.0f});

    // The ground is draw 0 and the box draw 1. Tests reach for draws[1] or take the box off with
    // pop_back(), so this order has to stay. The box's centre is raised by half its height to
    // stand it on y = 0.
    RenderFrame fixtureFrame() const {
        RenderFrame frame;
        frame.camera.position = {0.0f, 5.0f, -9.0f};
        frame.camera.rotation = lookRotation(frame.camera.position, {0.0f, 1.0f, 0.0f});
        // At 45 degrees a point h metres up throws its shadow h metres towards +X. The box's top
        // edge at x = 1, y = 2 therefore reaches x = 3, with shadowedGround at x = 2.2 well
        // inside. Work out both ground points again if the direction or the box's size changes.
        frame.sun.direction = glm::normalize(glm::vec3(1.0f, -1.0f, 0.0f));
        frame.draws.push_back({&ground, glm::mat4(1.0f), {{0.55f, 0.6f, 0.45f, 1.0f}}, true});
        frame.draws.push_back({&box, placed({0.0f, 1.0f, 0.0f}), {kRed}, true});
        return frame;
    }

    // Ground beside the box: in its shadow, and on the sunny side.
    glm::vec3 shadowedGround{2.2f, 0.0f, 0.0f};
    glm::vec3 litGround{-2.5f, 0.0f, 0.0f};
};

TEST_F(SceneTest, BoxSkyAndShadowAppearWhereTheyBelong) {
    const RenderFrame frame = fixtureFrame();
    const Texture image = capture(frame);
    const std::string path = save(image, "scene.png");

    const glm::vec3 sky = colorAt(image, {160.0f, 4.0f});
    EXPECT_GT(sky.z, sky.x + 0.1f) << "blue sky at the top, see " << path;

    // The centre of the face turned to the camera. The sun's direction has no Z part, so this face
    // gets no direct sunlight; kRed has 8.5 times as much red as green, which leaves room above
    // the 2.5 asked for.
    const glm::vec3 face = colorAt(image, toScreen(frame, {0.0f, 1.0f, -1.0f}));
    EXPECT_GT(face.x, 0.3f) << path;
    EXPECT_GT(face.x, 2.5f * face.y) << "the box's front is red, see " << path;
    EXPECT_GT(face.x, 2.5f * face.z) << path;

    const glm::vec3 lit = colorAt(image, toScreen(frame, litGround));
    const glm::vec3 shadowed = colorAt(image, toScreen(frame, shadowedGround));
    EXPECT_GT(lit.y, lit.z) << "lit ground keeps its green-brown colour, see " << path;
    EXPECT_LT(luminance(shadowed), 0.7f * luminance(lit)) << "shadow is darker, see " << path;
    EXPECT_GT(luminance(shadowed), 0.05f) << "the sky still lights the shadow, see " << path;
}

TEST_F(SceneTest, NothingCastsAShadowWhenTheSunOrTheBoxSaysNo) {
    // what is switched off
    const std::vector<std::pair<std::string, std::function<void(RenderFrame&)>>> cases = {
        {"sun", [](RenderFrame& f) { f.sun.castShadows = false; }},
        {"box", [](RenderFrame& f) { f.draws[1].castShadows = false; }},
        {"see-through box", [](RenderFrame& f) { f.draws[1].material.color.a = 0.5f; }},
    };
    for (const auto& [name, switchOff] : cases) {
        RenderFrame frame = fixtureFrame();
        switchOff(frame);
        const Texture image = capture(frame);
        const float lit = luminance(colorAt(image, toScreen(frame, litGround)));
        // The sight line to this spot passes the box at about x = 2, clear of its side at x = 1,
        // so the half-transparent box cannot tint the reading.
        const float shadowSpot = luminance(colorAt(image, toScreen(frame, shadowedGround)));
        // What is streamed after a check, save() included, is evaluated only when the check fails,
        // so cases that pass write no image here.
        EXPECT_NEAR(shadowSpot, lit, 0.03f) << name << ", see " << save(image, "no-shadow.png");
    }
}

// A box high up behind the camera, out of its view, with the sun low behind it: its long
// shadow still falls on the ground ahead, whether that lies level with the camera or sunk 6 m.
TEST_F(SceneTest, ACasterOutOfViewThrowsItsShadowIntoView) {
    // height of the ground in view (m)
    for (const float groundY : {0.0f, -6.0f}) {
        RenderFrame frame;
        frame.camera.position = {0.0f, groundY + 3.0f, 0.0f};
        frame.camera.rotation = lookRotation(frame.camera.position, {0.0f, groundY, 14.0f});
        frame.camera.fogDensity = 0.0f;
        frame.sun.direction = glm::normalize(glm::vec3(0.0f, -1.0f, 1.0f));
        frame.sun.shadowDistance = 60.0f;
        frame.draws.push_back(
            {&ground, placed({0.0f, groundY, 14.0f}), {{0.55f, 0.6f, 0.45f, 1.0f}}, true});
        // 16 m above the ground and 16 m short of the spot, along the sun's 45 degrees.
        frame.draws.push_back({&box, placed({0.0f, groundY + 16.0f, -2.0f}), {kRed}, true});
        const Texture image = capture(frame);
        const std::string path = save(image, "shadow-from-out-of-view.png");
        const float shadowed = luminance(colorAt(image, toScreen(frame, {0.0f, groundY, 14.0f})));
        // The shadow is as wide as the box and ends at x = 1, so 4 m to the side is sunlit ground.
        const float lit = luminance(colorAt(image, toScreen(frame, {4.0f, groundY, 14.0f})));
        EXPECT_LT(shadowed, 0.7f * lit) << "ground " << groundY << " m, see " << path;
    }
}

// Indices are stored in two bytes where they suffice: a mesh whose triangles name vertices past
// 65535 must still show them.
TEST_F(SceneTest, TheBoxShowsWhateverItsVerticesNumber) {
    // unused vertices ahead of the box's own
    for (const std::size_t padding : {std::size_t{0}, std::size_t{70000}}) {
        Mesh padded;
        // The padding vertices all share one point below the ground. Cut to 16 bits, index 70000
        // would become 4464 and name one of these, so the box's triangles would shrink to nothing
        // and the red face would be missing.
        padded.vertices.assign(padding, glm::vec3(0.0f, -50.0f, 0.0f));
        padded.vertices.insert(padded.vertices.end(), box.vertices.begin(), box.vertices.end());
        padded.normals.assign(padding, glm::vec3(0.0f, 1.0f, 0.0f));
        padded.normals.insert(padded.normals.end(), box.normals.begin(), box.normals.end());
        for (const std::uint32_t index : box.triangles)
            padded.triangles.push_back(static_cast<std::uint32_t>(padding) + index);
        RenderFrame frame = fixtureFrame();
        frame.draws[1].mesh = &padded;
        const Texture image = capture(frame);
        const glm::vec3 face = colorAt(image, toScreen(frame, {0.0f, 1.0f, -1.0f}));
        EXPECT_GT(face.x, 2.5f * face.y)
            << padding << " vertices ahead, see " << save(image, "padded-box.png");
    }
}

TEST_F(SceneTest, SolidColourClearFillsTheBackground) {
    RenderFrame frame;
    frame.camera.clear = ClearMode::SolidColor;
    // Channels are multiplied by 255 and rounded: 0.2 gives 51, 0.3 gives 76.5 and so 77, 0.4
    // gives 102. Nothing is drawn, so both corners and the middle must hold this colour.
    frame.camera.backgroundColor = {0.2f, 0.3f, 0.4f};
    const Texture image = capture(frame);
    for (const glm::ivec2 p : {glm::ivec2(0, 0), glm::ivec2(319, 239), glm::ivec2(160, 120)}) {
        expectPixel(image, p, {51, 77, 102, 255});
    }
}

TEST_F(SceneTest, SeeThroughSurfacesBlendWithWhatIsBehindThem) {
    RenderFrame frame = fixtureFrame();
    frame.sun.castShadows = false;
    // A white pane half a metre in front of the red box's face.
    frame.draws.push_back(
        {&box, placed({0.0f, 1.0f, -1.5f}, {1.0f, 0.5f, 0.05f}), {{1.0f, 1.0f, 1.0f, 0.5f}}, true});
    const Texture behindOnly = capture(fixtureFrame());
    const Texture blended = capture(frame);
    // This point lies just in front of the pane, which spans z = -1.55 to -1.45. The sight line
    // runs on down to the box's face at a height of about 0.7 m, so the same pixel shows red alone
    // in one image and the pane over red in the other.
    const glm::vec2 pixel = toScreen(frame, {0.0f, 1.0f, -1.6f});
    const glm::vec3 red = colorAt(behindOnly, pixel);
    const glm::vec3 mixed = colorAt(blended, pixel);
    EXPECT_GT(mixed.y, red.y + 0.1f)
        << "the white pane brightens, see " << save(blended, "pane.png");
    // An opaque white pane would also pass the check above; this one needs red from behind to come
    // through.
    EXPECT_GT(mixed.x, mixed.y) << "the red box still shows through";
}

TEST_F(SceneTest, MeshEditsShowOnceTheMeshIsMarkedChanged) {
    Mesh moving = MeshPrimitives::box({2.0f, 2.0f, 2.0f});
    RenderFrame frame = fixtureFrame();
    frame.draws[1].mesh = &moving;
    const glm::vec2 before = toScreen(frame, {0.0f, 1.0f, -1.0f});
    const glm::vec2 after = toScreen(frame, {-3.0f, 1.0f, -1.0f});
    // The renderer has to meet the mesh in its old shape first, or a stale copy could not show up
    // after the edit.
    EXPECT_GT(colorAt(capture(frame), before).x, 0.3f);

    for (glm::vec3& v : moving.vertices)
        v.x -= 3.0f;
    moving.markChanged();
    const Texture image = capture(frame);
    const glm::vec3 oldPlace = colorAt(image, before);
    const glm::vec3 newPlace = colorAt(image, after);
    // With the box gone this sight line ends on the ground, whose own red and green are close
    // (0.55 and 0.6). A ratio holds there in sun and in shade, where a brightness limit might not.
    EXPECT_LT(oldPlace.x, 2.0f * oldPlace.y)
        << "no red left behind, see " << save(image, "moved.png");
    EXPECT_GT(newPlace.x, 2.5f * newPlace.y) << "the box is at its new place";
}

TEST_F(SceneTest, InstancedDrawsShowEveryCopy) {
    RenderFrame frame = fixtureFrame();
    // The red box would hide the middle copy: the sight line to that copy's front passes z = -1 at
    // about 1.95 m, just under the box's top at 2 m.
    frame.draws.pop_back();
    InstancedDrawItem trees{&box, {}, {{0.1f, 0.2f, 0.9f, 1.0f}}, true};
    const glm::vec3 places[] = {{-3.0f, 1.0f, 2.0f}, {0.0f, 1.0f, 2.0f}, {3.0f, 1.0f, 2.0f}};
    for (const glm::vec3& p : places)
        trees.worlds.push_back(placed(p, glm::vec3(0.5f)));
    frame.instancedDraws.push_back(trees);
    const Texture image = capture(frame);
    for (const glm::vec3& p : places) {
        // Halved in scale, the box is 1 m deep, so a copy's front face is 0.5 m nearer the camera
        // than its centre.
        const glm::vec3 c = colorAt(image, toScreen(frame, p - glm::vec3(0.0f, 0.0f, 0.5f)));
        EXPECT_GT(c.z, 2.0f * c.x)
            << "blue copy at x = " << p.x << ", see " << save(image, "trees.png");
    }
}

TEST_F(SceneTest, DamagedMeshesDrawWhatIsValidAndNothingElse) {
    Mesh broken = MeshPrimitives::box({2.0f, 2.0f, 2.0f});
    broken.normals.clear();                                         // computed by the renderer
    broken.triangles.insert(broken.triangles.end(), {0, 1, 9999});  // names a missing vertex
    broken.triangles.push_back(2);                                  // and a triangle cut short
    Mesh empty;
    RenderFrame frame = fixtureFrame();
    frame.draws[1].mesh = &broken;
    frame.draws.push_back({&empty, glm::mat4(1.0f), {}, true});
    frame.draws.push_back({nullptr, glm::mat4(1.0f), {}, true});
    const Texture image = capture(frame);
    const glm::vec3 face = colorAt(image, toScreen(frame, {0.0f, 1.0f, -1.0f}));
    EXPECT_GT(face.x, 2.5f * face.y)
        << "the valid triangles still draw, see " << save(image, "broken.png");
}

TEST_F(SceneTest, LinesAndParticlesShowTheirColours) {
    RenderFrame frame = fixtureFrame();
    frame.lines.push_back(
        {{-4.0f, 3.0f, 0.0f}, {4.0f, 3.0f, 0.0f}, {0.0f, 0.9f, 0.1f, 1.0f}, 0.1f});
    frame.particles.push_back({{3.0f, 2.0f, -2.0f}, {0.1f, 0.2f, 1.0f, 1.0f}, 1.0f});
    const Texture image = capture(frame);
    const std::string path = save(image, "lines-particles.png");
    const glm::vec3 line = colorAt(image, toScreen(frame, {-2.0f, 3.0f, 0.0f}));
    EXPECT_GT(line.y, 2.0f * line.x) << "green line, see " << path;
    EXPECT_GT(line.y, 2.0f * line.z) << path;
    const glm::vec3 particle = colorAt(image, toScreen(frame, {3.0f, 2.0f, -2.0f}));
    EXPECT_GT(particle.z, 2.0f * particle.x) << "blue particle at its centre, see " << path;
    // Its edge fades into the scene behind.
    const glm::vec3 rim = colorAt(image, toScreen(frame, {3.45f, 2.0f, -2.0f}));
    // Blue minus red tells how much of the particle is left in a pixel: 0.9 for its pure colour,
    // but -0.1 for the ground's. The rim point is 0.45 m from the centre.
    EXPECT_LT(rim.z - rim.x, particle.z - particle.x);
}

TEST_F(SceneTest, AnOverlayShowsOverTheNearerWallThatHidesAnOrdinaryBox) {
    // overlay, the box shows at its centre
    for (const bool overlay : {false, true}) {
        RenderFrame frame = fixtureFrame();
        frame.sun.castShadows = false;
        frame.draws[1].overlay = overlay;
        // Scaled by 6, 6 and 0.2, the 2 m box becomes a wall 12 m square and 0.4 m thick, standing
        // between the camera at z = -9 and the box.
        const glm::vec3 wallAt{0.0f, 2.0f, -4.0f};
        frame.draws.push_back(
            {&box, placed(wallAt, {6.0f, 6.0f, 0.2f}), {{0.5f, 0.5f, 0.5f, 1.0f}}, true});
        const Texture image = capture(frame);
        const glm::vec3 seen = colorAt(image, toScreen(frame, {0.0f, 1.0f, -1.0f}));
        // The wall's grey has equal channels, so the comparison is true only if the box's red
        // reaches the pixel. Matching it against the flag covers both cases.
        EXPECT_EQ(seen.x > 2.5f * seen.y, overlay)
            << (overlay ? "the overlay box shows through the wall" : "the wall hides the box")
            << ", see " << save(image, "overlay.png");
    }
}

}  // namespace
}  // namespace gw
