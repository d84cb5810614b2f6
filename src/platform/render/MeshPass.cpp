// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/render/MeshPass.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <numeric>
#include <string>
#include <tuple>

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/ShaderSource.h"
#include "platform/render/ViewFrustum.h"
#include "platform/scene/ColorSpace.h"
#include "platform/scene/GroundDetail.h"

namespace gw {
namespace {

// Built with the same defines as its fragment shader.
constexpr const char* kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 aWorld;
layout(location = 8) in vec4 aTint;
layout(location = 9) in vec4 aUvTransform;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform vec3 uSunDirection;
uniform float uShadowTexel;
uniform int uUseVertexColors;
uniform vec3 uCameraPosition;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform float uFogDensity;
uniform float uShadowDistance;
out vec2 vUv;
out vec4 vColor;
out vec3 vShadowCoord;
out vec4 vLight;
out vec2 vFade;
#ifdef PAINTED_GROUND
uniform float uGroundTile;
out vec2 vDetailUv;
#endif
void main() {
    vec4 world = aWorld * vec4(aPosition, 1.0);
    // The cofactor matrix turns normals correctly under non-uniform scale.
    mat3 m = mat3(aWorld);
    mat3 cofactor = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    vec3 normal = normalize(cofactor * aNormal * sign(dot(m[0], cross(m[1], m[2]))));
    vUv = aUv * aUvTransform.xy + aUvTransform.zw;
#ifdef PAINTED_GROUND
    vDetailUv = world.xz / uGroundTile;
#endif
    vColor = uUseVertexColors != 0 ? aTint * aColor : aTint;
    // The light changes slowly across a surface, so it is worked out per corner: the sky's by
    // the way the surface faces, and the sun's share.
    float facing = max(dot(normal, -uSunDirection), 0.0);
    vLight = vec4(mix(uAmbientGround, uAmbientSky, normal.y * 0.5 + 0.5), facing);
    // x: how much fog hides; y: how far shadows have faded out towards the shadow distance.
    float viewDistance = distance(uCameraPosition, world.xyz);
    vFade = vec2(1.0 - exp(-uFogDensity * viewDistance),
                 smoothstep(0.85 * uShadowDistance, uShadowDistance, viewDistance));
    // The sun's projection is orthographic, so its coordinates interpolate exactly across a
    // triangle. Pushing the lookup out along the normal keeps surfaces from shadowing
    // themselves; those the sun only grazes need a longer push, up to three texels.
    float grazing = sqrt(1.0 - facing * facing);
    vec3 pushed = world.xyz + normal * (uShadowTexel * (1.0 + 2.0 * grazing));
    vShadowCoord = (uLightViewProjection * vec4(pushed, 1.0)).xyz * 0.5 + 0.5;
    vShadowCoord.z -= 0.0002;
    gl_Position = uViewProjection * world;
}
)";

// Built twice: with PAINTED_GROUND for painted ground, without for everything else. Software
// rasterisers run both sides of every branch, so each variant holds only its own colour.
constexpr const char* kLitFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec3 vShadowCoord;
in vec4 vLight;
in vec2 vFade;
#ifdef PAINTED_GROUND
in vec2 vDetailUv;
uniform sampler2D uGroundControl;
uniform sampler2D uGroundDetail;
uniform vec3 uGroundTints[4];
#else
uniform sampler2D uTexture;
#endif
uniform sampler2DShadow uShadowMap;
uniform int uShadowsEnabled;
uniform vec3 uSunColor;
uniform vec3 uFogColor;
out vec4 fragColor;

float sunVisibility() {
    if (uShadowsEnabled == 0) return 1.0;
    vec3 c = vShadowCoord;
    if (any(lessThan(c, vec3(0.0))) || any(greaterThan(c, vec3(1.0)))) return 1.0;
    // Four bilinear comparisons three texels apart: each covers 2 x 2 texels, so together they
    // ramp the edge over five. Nearer together, an edge running almost along the map's rows still
    // steps texel by texel (the floor of a lorry's bed under its wall); two taps on a diagonal
    // leave the edges along the other diagonal stepped.
    vec2 apart = 1.5 / vec2(textureSize(uShadowMap, 0));
    float lit = 0.25 * (texture(uShadowMap, vec3(c.xy + vec2(-apart.x, -apart.y), c.z)) +
                        texture(uShadowMap, vec3(c.xy + vec2(apart.x, -apart.y), c.z)) +
                        texture(uShadowMap, vec3(c.xy + vec2(-apart.x, apart.y), c.z)) +
                        texture(uShadowMap, vec3(c.xy + vec2(apart.x, apart.y), c.z)));
    return mix(lit, 1.0, vFade.y);
}

#ifdef PAINTED_GROUND
// The control picture's red and green weigh layers 1 and 2 over layer 0; its blue is a ramp
// with layer 3's edge at 0.5, kept sharp at any distance. One read of the packed detail gives
// every layer's brightness, which scales its tint.
vec3 surfaceColor() {
    vec3 w = texture(uGroundControl, vUv).rgb;
    w.b = smoothstep(0.4, 0.6, w.b);
    w.rg *= 1.0 - w.b;
    vec4 weights = vec4(max(1.0 - w.r - w.g - w.b, 0.0), w);
    vec4 shares = texture(uGroundDetail, vDetailUv) * weights;
    vec3 c = uGroundTints[0] * shares.x + uGroundTints[1] * shares.y +
             uGroundTints[2] * shares.z + uGroundTints[3] * shares.w;
    return c / max(dot(weights, vec4(1.0)), 0.001);
}
#endif

void main() {
#ifdef PAINTED_GROUND
    vec4 albedo = vColor * vec4(surfaceColor(), 1.0);
#else
    vec4 albedo = vColor * texture(uTexture, vUv);
#endif
    vec3 color = albedo.rgb * (vLight.rgb + uSunColor * (vLight.a * sunVisibility()));
    color = mix(color, uFogColor, vFade.x);
    fragColor = vec4(toSrgb(color), albedo.a);
}
)";

// Locations 0 and 4 match the lit shader's, so the same vertex arrays and instance data serve
// both. The matrix takes up locations 4 to 7.
constexpr const char* kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 4) in mat4 aWorld;
uniform mat4 uLightViewProjection;
void main() {
    gl_Position = uLightViewProjection * aWorld * vec4(aPosition, 1.0);
}
)";

// Writes no colour: the shadow map needs only the depth that rasterising stores by itself.
constexpr const char* kDepthFragment = R"(#version 330 core
void main() {}
)";

// Materials with alpha below this are sorted and blended as see-through and cast no shadow. An
// 8-bit alpha of 254 (0.996) already counts as see-through.
constexpr float kOpaqueAlpha = 0.999f;
// Bounding radius to distance above which an opaque mesh is drawn before the painted ground:
// it hides enough of it to be worth the ground's shading saved.
constexpr float kOccluderShare = 0.1f;
// Below this sine of the sun's height, shadows run too far to follow down to the floor.
constexpr float kLowestSun = 0.1f;

// Packs one instance as the vertex shader reads it. glm stores matrices column by column, as
// InstanceData::world expects, so the matrix is copied whole. The colour is clamped before its
// conversion to linear.
GpuMesh::InstanceData instanceData(const glm::mat4& world, const Material& material) {
    GpuMesh::InstanceData data;
    std::memcpy(data.world, glm::value_ptr(world), sizeof(data.world));
    const Color& c = material.color;
    const glm::vec4 color =
        ColorSpace::toLinear(glm::clamp(glm::vec4(c.r, c.g, c.b, c.a), 0.0f, 1.0f));
    std::memcpy(data.color, glm::value_ptr(color), sizeof(data.color));
    data.uvTransform[0] = material.textureScale.x;
    data.uvTransform[1] = material.textureScale.y;
    data.uvTransform[2] = material.textureOffset.x;
    data.uvTransform[3] = material.textureOffset.y;
    return data;
}

// The lowest height (m) of a mesh's bounding box placed in the world.
float lowestPoint(const GpuMesh& mesh, const glm::mat4& world) {
    float lowest = std::numeric_limits<float>::infinity();
    // The bits of corner pick the maximum or minimum per axis: 5 (binary 101) takes the largest x,
    // the smallest y and the largest z. Rotation can make any of the eight the lowest, so all are
    // tried.
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 at((corner & 1) ? mesh.boundsMax().x : mesh.boundsMin().x,
                           (corner & 2) ? mesh.boundsMax().y : mesh.boundsMin().y,
                           (corner & 4) ? mesh.boundsMax().z : mesh.boundsMin().z);
        lowest = std::min(lowest, (world * glm::vec4(at, 1.0f)).y);
    }
    return lowest;
}

// Tested before a mesh reaches the cache, so null meshes and those without a whole triangle are
// neither uploaded nor drawn.
bool drawable(const Mesh* mesh) {
    return mesh != nullptr && !mesh->vertices.empty() && mesh->triangles.size() >= 3;
}

}  // namespace

// Builds the three programs in turn and returns null at the first that fails.
std::unique_ptr<MeshPass> MeshPass::create(std::string& error) {
    std::unique_ptr<MeshPass> pass(new MeshPass());
    // Both stages get the same defines, because vDetailUv must exist in both or in neither for
    // them to fit together.
    const auto lit = [&](const char* name, const char* defines) {
        const std::string vertex = shaderSource(kLitVertex, defines);
        const std::string fragment = shaderSource(kLitFragment, defines);
        return GlProgram::build(name, vertex.c_str(), fragment.c_str(), error);
    };
    pass->lit_ = lit("lit mesh", "");
    if (!pass->lit_)
        return nullptr;
    pass->ground_ = lit("painted ground", "#define PAINTED_GROUND\n");
    if (!pass->ground_)
        return nullptr;
    pass->depth_ = GlProgram::build("shadow depth", kDepthVertex, kDepthFragment, error);
    if (!pass->depth_)
        return nullptr;
    // A sampler's texture unit is stored in its program, so setting it once is enough. The units
    // must agree with drawLit(): 0 for the material texture, 1 for the shadow map, 2 and 3 for the
    // ground's control and detail pictures.
    pass->lit_->use();
    pass->lit_->set("uTexture", 0);
    pass->lit_->set("uShadowMap", 1);
    pass->ground_->use();
    pass->ground_->set("uShadowMap", 1);
    pass->ground_->set("uGroundControl", 2);
    pass->ground_->set("uGroundDetail", 3);
    glGenBuffers(1, &pass->instanceBuffer_);
    return pass;
}

// create() can drop a pass before its buffer has been generated, so there may be nothing to
// delete.
MeshPass::~MeshPass() {
    if (instanceBuffer_ != 0)
        glDeleteBuffers(1, &instanceBuffer_);
}

// Sorts a frame's items into four lists, culls them, joins neighbours into instanced batches and
// uploads the instances in one buffer. It must run before count() and the draw methods, which read
// those batches. They point at meshes and textures owned by the caches, so these must outlive the
// drawing.
void MeshPass::prepare(const RenderFrame& frame, const FrameUniforms& uniforms, MeshCache& meshes,
                       TextureCache& textures) {
    struct Pending {
        const GpuMesh* mesh;
        const GpuTexture* texture;
        bool vertexColors;
        int ground;
        DrawStage stage;
        float distance;
        glm::vec3 centre;  // of the bounding sphere (world, m)
        float radius;
        GpuMesh::InstanceData data;
    };
    grounds_.clear();
    std::vector<Pending> opaque;
    std::vector<Pending> transparent;
    std::vector<Pending> overlay;
    std::vector<Pending> casters;
    const ViewFrustum view(uniforms.viewProjection);
    const ViewFrustum sunView(uniforms.shadowFrustum.viewProjection());
    // The lowest point of what is in view: no shadow falls below it.
    float floorY = std::numeric_limits<float>::infinity();
    // Files one instance under what the camera sees, under what casts shadows, or under both. The
    // two tests are separate because something outside the view can still throw its shadow into
    // it.
    const auto add = [&](const GpuMesh& mesh, const GpuTexture& texture, const glm::mat4& world,
                         const Material& material, const GpuMesh::InstanceData& data,
                         bool castShadows, bool onTop, int ground) {
        const glm::mat3 axes(world);
        // The longest axis gives a sphere that still encloses the mesh under uneven scale: scales
        // of 1, 2 and 3 turn a radius of 2 m into 6 m.
        const float scale =
            std::max({glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])});
        const glm::vec3 centre(world * glm::vec4(mesh.boundsCentre(), 1.0f));
        const float radius = mesh.boundsRadius() * scale;
        const bool seeThrough = material.color.a < kOpaqueAlpha;
        const float distance = glm::distance(uniforms.cameraPosition, centre);
        // With a share of 0.1, a mesh of radius 5 m is drawn before the ground when nearer than 50
        // m and after it from there on.
        const DrawStage stage = ground >= 0                          ? DrawStage::Ground
                                : radius > kOccluderShare * distance ? DrawStage::BeforeGround
                                                                     : DrawStage::AfterGround;
        const Pending p{&mesh,  &texture, material.useVertexColors, ground, stage, distance, centre,
                        radius, data};
        if (view.intersectsSphere(centre, radius)) {
            (onTop ? overlay : seeThrough ? transparent : opaque).push_back(p);
            // Overlay items are left out, so one placed far below the scene does not lengthen the
            // shadow sweep further down.
            if (!onTop)
                floorY = std::min(floorY, lowestPoint(mesh, world));
        }
        if (uniforms.shadows && castShadows && !seeThrough && !onTop &&
            sunView.intersectsSphere(centre, radius)) {
            casters.push_back(p);
        }
    };
    for (const DrawItem& item : frame.draws) {
        if (!drawable(item.mesh))
            continue;
        // Minus one marks an ordinary surface; otherwise this is an index into grounds_, taken
        // before the push so that the first painted ground gets 0.
        int ground = -1;
        if (item.ground.painted() && item.ground.detail) {
            const GroundDetail& detail = *item.ground.detail;
            ground = static_cast<int>(grounds_.size());
            grounds_.push_back({&textures.get(item.ground.controlTexture.get()),
                                &textures.get(&detail.texture), detail.tints, detail.tileSize});
        }
        add(meshes.get(*item.mesh), textures.get(item.material.texture.get()), item.world,
            item.material, instanceData(item.world, item.material), item.castShadows, item.overlay,
            ground);
    }
    for (const InstancedDrawItem& item : frame.instancedDraws) {
        if (!drawable(item.mesh))
            continue;
        const GpuMesh& mesh = meshes.get(*item.mesh);
        const GpuTexture& texture = textures.get(item.material.texture.get());
        // The colour and uv values are the same for each instance of an item, so they are
        // converted once. The identity matrix is overwritten in the loop below.
        GpuMesh::InstanceData data = instanceData(glm::mat4(1.0f), item.material);
        for (const glm::mat4& world : item.worlds) {
            std::memcpy(data.world, glm::value_ptr(world), sizeof(data.world));
            add(mesh, texture, world, item.material, data, item.castShadows, false, -1);
        }
    }

    instances_.clear();
    // Two neighbours share a draw call only if these values are equal. The stage comes first, so
    // that sorting puts each stage of the opaque list in one run, which drawOpaque() needs to
    // split it.
    const auto key = [](const auto& p) {
        return std::make_tuple(p.stage, p.mesh, p.texture, p.vertexColors, p.ground);
    };
    // Joins only neighbours, so the order of the list is kept: keys A A B A give three batches
    // with counts 2, 1 and 1. The offset is taken before the instance is added; at 96 bytes each,
    // the last batch would start at 288 if the list were the first. The lists share instances_, so
    // later ones continue where the previous one ended.
    const auto toBatches = [&](const std::vector<Pending>& pending, std::vector<Batch>& batches) {
        batches.clear();
        for (const Pending& p : pending) {
            if (batches.empty() || key(p) != key(batches.back())) {
                batches.push_back({p.mesh, p.texture, p.vertexColors, p.ground, p.stage,
                                   instances_.size() * sizeof(GpuMesh::InstanceData), 0});
            }
            instances_.push_back(p.data);
            ++batches.back().count;
        }
    };
    const auto byKeyThenNearest = [&](const Pending& a, const Pending& b) {
        const auto ka = key(a);
        const auto kb = key(b);
        // Within a key the nearest goes first, so that its depth hides parts of those behind it
        // before they are shaded.
        return ka != kb ? ka < kb : a.distance < b.distance;
    };
    std::sort(opaque.begin(), opaque.end(), byKeyThenNearest);
    toBatches(opaque, opaque_);
    // A caster counts only if its shadow can fall where the camera sees shadows: the sphere
    // swept along the sun's travel down to the lowest thing in view.
    const ViewFrustum shadowed(uniforms.shadowedViewProjection);
    const glm::vec3 sun = uniforms.sunDirection;
    // Has to wait until every item has been added, as floorY is final only then.
    std::erase_if(casters, [&](const Pending& p) {
        // The distance along the sun's direction until the top of the sphere reaches the floor. A
        // centre at 9 m, a radius of 1 m, a floor at 0 and a sun.y of -0.5 give 20 m. With nothing
        // in view floorY is infinite, the result is minus infinity, and the clamp below makes it
        // zero.
        const float drop = -sun.y > kLowestSun ? (p.centre.y + p.radius - floorY) / -sun.y
                                               : ShadowFrustum::kCasterReach;
        return !shadowed.intersectsSweptSphere(p.centre, p.radius, sun * std::max(drop, 0.0f));
    });
    // Depth alone is written here, so the order within a key does not affect the result and
    // distance is left out.
    std::sort(casters.begin(), casters.end(),
              [&](const Pending& a, const Pending& b) { return key(a) < key(b); });
    toBatches(casters, shadowCasters_);
    // Blending needs the farthest first. The stable sort keeps items at equal distance in the
    // order they were added, so they do not swap from frame to frame while that order holds.
    std::stable_sort(transparent.begin(), transparent.end(),
                     [](const Pending& a, const Pending& b) { return a.distance > b.distance; });
    toBatches(transparent, transparent_);
    std::sort(overlay.begin(), overlay.end(), byKeyThenNearest);
    toBatches(overlay, overlay_);

    // Done once, after the four lists are batched: their byte offsets all refer to this one
    // buffer.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(instances_.size() * sizeof(GpuMesh::InstanceData)),
                 instances_.data(), GL_STREAM_DRAW);
}

bool MeshPass::hasShadowCasters() const {
    return !shadowCasters_.empty();
}

// Triangles count once per instance: a batch of 30 instances of a 100-triangle mesh adds one draw
// call and 3000 triangles. With shadows on, casters are counted again, as they are drawn a second
// time into the shadow map.
void MeshPass::count(bool shadows, RenderStats& stats) const {
    const auto add = [&](const std::vector<Batch>& batches) {
        for (const Batch& batch : batches) {
            ++stats.drawCalls;
            stats.triangles += batch.mesh->triangleCount() * static_cast<std::size_t>(batch.count);
        }
    };
    if (shadows)
        add(shadowCasters_);
    add(opaque_);
    add(transparent_);
    add(overlay_);
}

void MeshPass::drawShadows(const FrameUniforms& uniforms) const {
    depth_->use();
    depth_->set("uLightViewProjection", uniforms.shadowFrustum.viewProjection());
    // Faces towards the sun cast; culling the others halves the triangles, which matters most
    // on software rasterisers.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth away from the sun, by more on surfaces steep to it, so that they do
    // not shadow themselves. It is switched off after the loop, or later passes would have their
    // depths shifted too.
    glPolygonOffset(1.5f, 2.0f);
    for (const Batch& batch : shadowCasters_) {
        batch.mesh->drawInstanced(instanceBuffer_, batch.offset, batch.count);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void MeshPass::drawOpaque(const FrameUniforms& uniforms, const ShadowMap& shadowMap) const {
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    // Sorting has put the stages in runs, so one search finds the split. If no batch belongs after
    // the ground, the search returns the end and the second range is empty.
    const auto afterGround = std::find_if(opaque_.begin(), opaque_.end(), [](const Batch& b) {
        return b.stage == DrawStage::AfterGround;
    });
    drawLit({opaque_.begin(), afterGround}, uniforms, shadowMap);
    // A software rasteriser starts shading what it has been given, the costly ground, while
    // the many small meshes after it are still being set up.
    glFlush();
    drawLit({afterGround, opaque_.end()}, uniforms, shadowMap);
}

void MeshPass::drawTransparent(const FrameUniforms& uniforms, const ShadowMap& shadowMap) const {
    if (transparent_.empty())
        return;
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // See-through surfaces are still tested against the opaque depth but do not write their own,
    // so they cannot hide one another. Writing must be turned on again afterwards, because glClear
    // leaves the depth buffer untouched while the mask is off.
    glDepthMask(GL_FALSE);
    drawLit(transparent_, uniforms, shadowMap);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void MeshPass::drawOverlay(const FrameUniforms& uniforms, const ShadowMap& shadowMap) const {
    if (overlay_.empty())
        return;
    glDepthMask(GL_TRUE);
    // With the scene's depth gone, overlay items cover whatever was drawn before yet still hide
    // each other correctly. The mask above must be on for the clear to work, and anything drawn
    // later can no longer be hidden by the scene.
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_BLEND);
    drawLit(overlay_, uniforms, shadowMap);
}

void MeshPass::drawLit(std::span<const Batch> batches, const FrameUniforms& uniforms,
                       const ShadowMap& shadowMap) const {
    // Uniforms belong to a program, so both get them. The order matters: lit_ comes last and stays
    // in use, which is what the starting value of program below assumes.
    for (const GlProgram* program : {ground_.get(), lit_.get()}) {
        program->use();
        uniforms.apply(*program);
    }
    shadowMap.bindTexture(1);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Left-handed coordinates seen through a left-handed camera keep clockwise on screen.
    glFrontFace(GL_CW);
    const GlProgram* program = lit_.get();
    const GpuTexture* bound = nullptr;
    // Neither 0 nor 1, so the first batch is sure to set the uniform.
    int vertexColors = -1;
    int ground = -1;
    for (const Batch& batch : batches) {
        const GlProgram* wanted = batch.ground >= 0 ? ground_.get() : lit_.get();
        if (wanted != program) {
            program = wanted;
            program->use();
            // The other program holds its own value of uUseVertexColors, so what was set before
            // the switch says nothing about it.
            vertexColors = -1;
        }
        // Grounds use units 2 and 3 and ordinary textures unit 0, so neither disturbs the other,
        // and ground and bound stay true across a change of program. The tints and tile size also
        // stay in the ground program, so returning to the same ground sets nothing again.
        if (batch.ground >= 0 && batch.ground != ground) {
            ground = batch.ground;
            const Ground& g = grounds_[static_cast<std::size_t>(ground)];
            g.control->bind(2);
            g.detail->bind(3);

            program->set("uGroundTints", std::span<const glm::vec3>(g.tints));
            program->set("uGroundTile", g.tileSize);
        } else if (batch.ground < 0 && batch.texture != bound) {
            batch.texture->bind(0);
            bound = batch.texture;
        }
        if (static_cast<int>(batch.vertexColors) != vertexColors) {
            vertexColors = batch.vertexColors ? 1 : 0;
            program->set("uUseVertexColors", vertexColors);
        }
        batch.mesh->drawInstanced(instanceBuffer_, batch.offset, batch.count);
    }
}

}  // namespace gw
