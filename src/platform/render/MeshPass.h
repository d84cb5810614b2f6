// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <epoxy/gl.h>

#include "platform/render/FrameUniforms.h"
#include "platform/render/GlProgram.h"
#include "platform/render/GpuMesh.h"
#include "platform/render/GpuTexture.h"
#include "platform/render/MeshCache.h"
#include "platform/render/RenderStats.h"
#include "platform/render/ShadowMap.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/RenderFrame.h"

namespace gw {

// Draws the frame's meshes, lit by the sun (with its shadow map) and the sky. Meshes outside
// the camera's view (or the sun's, for shadows) are skipped; draws that share a mesh and a
// texture go to the GPU as one instanced call, nearest first so hidden pixels cost little.
class MeshPass {
public:
    [[nodiscard]] static std::unique_ptr<MeshPass> create(std::string& error);
    ~MeshPass();
    MeshPass(const MeshPass&) = delete;
    MeshPass& operator=(const MeshPass&) = delete;

    // Culls and groups the frame's draws and uploads their per-instance data.
    void prepare(const RenderFrame& frame, const FrameUniforms& uniforms, MeshCache& meshes,
                 TextureCache& textures);
    bool hasShadowCasters() const;
    // Adds the prepared draws to the frame's figures; the shadow casters' when shadows are drawn.
    void count(bool shadows, RenderStats& stats) const;
    // Into the bound shadow map.
    void drawShadows(const FrameUniforms& uniforms) const;
    void drawOpaque(const FrameUniforms& uniforms, const ShadowMap& shadowMap) const;
    // See-through surfaces, far to near, after everything opaque.
    void drawTransparent(const FrameUniforms& uniforms, const ShadowMap& shadowMap) const;
    // Overlay draws, last, over everything drawn so far (the depth buffer is cleared first).
    void drawOverlay(const FrameUniforms& uniforms, const ShadowMap& shadowMap) const;

private:
    // The GPU textures of one painted ground (see GroundDetail).
    struct Ground {
        const GpuTexture* control;
        const GpuTexture* detail;
        std::array<glm::vec3, GroundLayers::kLayers> tints;
        float tileSize;
    };
    // Opaque meshes in the order drawn: those big on screen, then the painted ground, whose
    // costly pixels they hide, then the rest.
    enum class DrawStage { BeforeGround, Ground, AfterGround };
    struct Batch {
        const GpuMesh* mesh;
        const GpuTexture* texture;
        bool vertexColors;
        int ground;  // index into grounds_, -1 for the material's texture
        DrawStage stage;
        std::size_t offset;  // into the instance buffer (bytes)
        GLsizei count;
    };

    MeshPass() = default;
    void drawLit(std::span<const Batch> batches, const FrameUniforms& uniforms,
                 const ShadowMap& shadowMap) const;

    std::unique_ptr<GlProgram> lit_;
    std::unique_ptr<GlProgram> ground_;
    std::unique_ptr<GlProgram> depth_;
    GLuint instanceBuffer_ = 0;
    std::vector<GpuMesh::InstanceData> instances_;
    std::vector<Ground> grounds_;
    std::vector<Batch> opaque_;
    std::vector<Batch> transparent_;
    std::vector<Batch> overlay_;
    std::vector<Batch> shadowCasters_;
};

}  // namespace gw
