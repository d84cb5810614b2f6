// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace gw {

enum class TextureWrap { Repeat, Clamp };
enum class TextureFilter { Linear, Nearest };

// An RGBA8 image in memory, rows from the top down, as the renderer and the UI use it. The
// renderer uploads it once and again whenever version() changes; versions are unique across
// all textures, so a new texture never passes for an old one.
class Texture {
public:
    Texture();
    // rgba holds width x height x 4 bytes; sizes that do not match give an empty texture.
    Texture(int width, int height, std::vector<std::uint8_t> rgba);

    // PNG, JPEG, BMP, TGA and the other formats stb_image reads.
    [[nodiscard]] static std::optional<Texture> load(const std::string& path, std::string& error);
    [[nodiscard]] static std::optional<Texture> decode(std::span<const std::uint8_t> fileBytes,
                                                       std::string& error);
    [[nodiscard]] bool savePng(const std::string& path, std::string& error) const;

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    // x from the left, y from the top; outside the image gives transparent black.
    glm::u8vec4 pixel(int x, int y) const;

    void setPixels(int width, int height, std::vector<std::uint8_t> rgba);
    TextureWrap wrap() const { return wrap_; }
    void setWrap(TextureWrap wrap);
    TextureFilter filter() const { return filter_; }
    void setFilter(TextureFilter filter);

    std::uint64_t version() const { return version_; }

private:
    void markChanged();

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
    TextureWrap wrap_ = TextureWrap::Repeat;
    TextureFilter filter_ = TextureFilter::Linear;
    std::uint64_t version_;
};

}  // namespace gw
