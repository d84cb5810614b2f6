// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/render/Renderer.h"

#include <cstring>
#include <vector>

#include <epoxy/gl.h>

#include "platform/render/FrameTimeOverlay.h"
#include "platform/render/FrameUniforms.h"
#include "platform/render/LinePass.h"
#include "platform/render/MeshCache.h"
#include "platform/render/MeshPass.h"
#include "platform/render/ParticlePass.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/ShadowMap.h"
#include "platform/render/SkyPass.h"
#include "platform/render/TextureCache.h"
#include "platform/render/UiPass.h"
#include "platform/scene/FontSet.h"

namespace gw {

struct Renderer::Passes {
    explicit Passes(int shadowMapSize) : shadowMap(shadowMapSize) {}

    MeshCache meshes;
    TextureCache textures;
    ShadowMap shadowMap;
    RenderTarget scene;   // multisampled 3D scene; unused without multisampling
    RenderTarget output;  // resolved scene plus UI: what the window shows
    std::unique_ptr<MeshPass> mesh;
    std::unique_ptr<SkyPass> sky;
    std::unique_ptr<LinePass> lines;
    std::unique_ptr<ParticlePass> particles;
    std::unique_ptr<UiPass> ui;
    FrameTimeOverlay frameTime;
};

Renderer::Renderer(const RendererSettings& settings) : settings_(settings) {}

Renderer::~Renderer() = default;

std::unique_ptr<Renderer> Renderer::create(const RendererSettings& settings, std::string& error) {
    if (epoxy_gl_version() < 33) {
        error = "the renderer needs OpenGL 3.3 or newer; the current context has " +
                std::to_string(epoxy_gl_version() / 10) + "." +
                std::to_string(epoxy_gl_version() % 10);
        return nullptr;
    }
    const FontSet& fonts = FontSet::standard();
    if (!fonts.loaded()) {
        error = "cannot load the UI fonts: " + fonts.loadError();
        return nullptr;
    }
    RendererSettings chosen = settings;
    if (chosen.msaaSamples <= 0) {
        const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        chosen.msaaSamples = defaultMsaaSamples(name != nullptr ? name : "");
    }
    std::unique_ptr<Renderer> renderer(new Renderer(chosen));
    auto passes = std::make_unique<Passes>(settings.shadowMapSize);
    passes->mesh = MeshPass::create(error);
    if (!passes->mesh)
        return nullptr;
    passes->sky = SkyPass::create(error);
    if (!passes->sky)
        return nullptr;
    passes->lines = LinePass::create(error);
    if (!passes->lines)
        return nullptr;
    passes->particles = ParticlePass::create(error);
    if (!passes->particles)
        return nullptr;
    passes->ui = UiPass::create(fonts, error);
    if (!passes->ui)
        return nullptr;
    renderer->passes_ = std::move(passes);
    return renderer;
}

void Renderer::prepare(const RenderAssets& assets, const glm::ivec2& size) {
    passes_->meshes.keep(assets.meshes);
    passes_->textures.keep(assets.textures);
    ensureTargets(size);
}

void Renderer::ensureTargets(const glm::ivec2& size) {
    if (settings_.msaaSamples > 1)
        passes_->scene.ensure(size, settings_.msaaSamples);
    passes_->output.ensure(size, 1);
}

void Renderer::render(const RenderFrame& frame, const glm::ivec2& size) {
    draw(frame, size);
    passes_->output.resolveTo(0);
}

void Renderer::renderUi(const RenderFrame& frame, const glm::ivec2& size) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
    const glm::vec3 clear = glm::clamp(frame.camera.backgroundColor, 0.0f, 1.0f);
    glClearColor(clear.x, clear.y, clear.z, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    passes_->ui->draw(frame.ui, size, passes_->textures);
}

Texture Renderer::capture(const RenderFrame& frame, const glm::ivec2& size) {
    draw(frame, size);
    return readPixels();
}

void Renderer::draw(const RenderFrame& frame, const glm::ivec2& size) {
    Passes& p = *passes_;
    const std::uint64_t meshUploads = p.meshes.uploads();
    const std::uint64_t textureUploads = p.textures.uploads();
    const FrameUniforms uniforms = FrameUniforms::from(frame, size, p.shadowMap.resolution());
    p.mesh->prepare(frame, uniforms, p.meshes, p.textures);

    const bool shadows = uniforms.shadows && p.mesh->hasShadowCasters();
    if (shadows) {
        p.shadowMap.begin();
        p.mesh->drawShadows(uniforms);
    }
    FrameUniforms lit = uniforms;
    lit.shadows = shadows;
    stats_ = RenderStats{};
    p.mesh->count(shadows, stats_);

    // Without multisampling the scene goes straight into the output, saving a copy.
    const bool multisampled = settings_.msaaSamples > 1;
    ensureTargets(size);
    (multisampled ? p.scene : p.output).bind();
    const CameraView& camera = frame.camera;
    const glm::vec3 clear = camera.clear == ClearMode::SolidColor
                                ? glm::clamp(camera.backgroundColor, 0.0f, 1.0f)
                                : glm::clamp(camera.sky.horizon, 0.0f, 1.0f);
    glClearColor(clear.x, clear.y, clear.z, 1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    p.mesh->drawOpaque(lit, p.shadowMap);
    if (camera.clear == ClearMode::SkyBox)
        p.sky->draw(camera.sky, lit);
    p.lines->draw(frame.lines, lit);
    p.mesh->drawTransparent(lit, p.shadowMap);
    p.particles->draw(frame.particles, lit);
    p.mesh->drawOverlay(lit, p.shadowMap);

    if (multisampled) {
        p.scene.resolveTo(p.output.framebuffer());
        p.output.bind();
    }
    p.ui->draw(frame.ui, size, p.textures);
#ifdef GW_DEVELOPMENT_BUILD
    if (settings_.showFrameTime) {
        p.frameTime.frameShown(FrameTimeOverlay::Clock::now());
        p.ui->draw(p.frameTime.elements(), size, p.textures);
    }
#endif
    stats_.meshUploads = static_cast<int>(p.meshes.uploads() - meshUploads);
    stats_.textureUploads = static_cast<int>(p.textures.uploads() - textureUploads);
    p.meshes.endFrame();
    p.textures.endFrame();
}

Texture Renderer::readPixels() const {
    const RenderTarget& output = passes_->output;
    const glm::ivec2 size = output.size();
    std::vector<std::uint8_t> bottomUp(static_cast<std::size_t>(size.x) * size.y * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, output.framebuffer());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<std::uint8_t> rgba(bottomUp.size());
    const auto rowBytes = static_cast<std::size_t>(size.x) * 4;
    for (int y = 0; y < size.y; ++y) {
        std::memcpy(rgba.data() + static_cast<std::size_t>(y) * rowBytes,
                    bottomUp.data() + static_cast<std::size_t>(size.y - 1 - y) * rowBytes,
                    rowBytes);
    }
    // A screenshot is opaque whatever the blending left in the alpha channel.
    for (std::size_t i = 3; i < rgba.size(); i += 4)
        rgba[i] = 255;
    return Texture(size.x, size.y, std::move(rgba));
}

bool Renderer::saveScreenshot(const std::string& path, std::string& error) const {
    return readPixels().savePng(path, error);
}

int Renderer::defaultMsaaSamples(std::string_view glRendererName) {
    for (const std::string_view software : {"llvmpipe", "softpipe", "swrast", "SWR"}) {
        if (glRendererName.find(software) != std::string_view::npos)
            return 1;
    }
    return 4;
}

std::string Renderer::glDescription() const {
    const auto text = [](GLenum name) {
        const auto* value = reinterpret_cast<const char*>(glGetString(name));
        return std::string(value != nullptr ? value : "?");
    };
    return text(GL_RENDERER) + " | " + text(GL_VERSION);
}

}  // namespace gw
