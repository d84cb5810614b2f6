// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/scene/Texture.h"

#include <atomic>
#include <climits>
#include <fstream>
#include <iterator>

#include <stb_image.h>
#include <stb_image_write.h>

namespace gw {
namespace {

// Keeps an image as rows of 4-byte RGBA pixels, read from a file or from memory and written out as
// PNG. load hands the file's bytes to decode, whose result goes through setPixels, where size and
// byte count are checked. Each change takes a new number from this one counter, shared by all
// textures and atomic so that two threads never draw the same one.
std::uint64_t nextVersion() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

// The signs are tested first because a negative int would turn into a huge size_t. A 2 x 3 image
// needs exactly 24 bytes.
bool validSize(int width, int height, std::size_t bytes) {
    return width > 0 && height > 0 &&
           bytes == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

}  // namespace

Texture::Texture() : version_(nextVersion()) {}

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba) : version_(nextVersion()) {
    setPixels(width, height, std::move(rgba));
}

std::optional<Texture> Texture::load(const std::string& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot open image file '" + path + "'";
        return std::nullopt;
    }
    // Stream buffer iterators copy every byte, whitespace included. An empty file passes through
    // here and fails in decode.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                          std::istreambuf_iterator<char>());
    std::optional<Texture> texture = decode(bytes, error);
    if (!texture)
        error = "image file '" + path + "': " + error;
    return texture;
}

std::optional<Texture> Texture::decode(std::span<const std::uint8_t> fileBytes,
                                       std::string& error) {
    // The decoder takes its length as an int, so a larger buffer could not be passed on whole.
    if (fileBytes.empty() || fileBytes.size() > static_cast<std::size_t>(INT_MAX)) {
        error = fileBytes.empty() ? "no image data" : "image data too large";
        return std::nullopt;
    }
    int width = 0;
    int height = 0;
    int channels = 0;
    // The last argument asks for four channels whatever the file holds, so the size of the result
    // rests on 4 and not on channels.
    stbi_uc* data = stbi_load_from_memory(fileBytes.data(), static_cast<int>(fileBytes.size()),
                                          &width, &height, &channels, 4);
    if (data == nullptr) {
        error = std::string("not a readable image (") + stbi_failure_reason() + ")";
        return std::nullopt;
    }
    // Copied so that the decoder's own buffer can be freed at once; it has to go back through
    // stbi_image_free.
    std::vector<std::uint8_t> rgba(data, data + static_cast<std::size_t>(width) * height * 4);
    stbi_image_free(data);
    return Texture(width, height, std::move(rgba));
}

bool Texture::savePng(const std::string& path, std::string& error) const {
    if (empty()) {
        error = "cannot write '" + path + "': the image is empty";
        return false;
    }
    if (stbi_write_png(path.c_str(), width_, height_, 4, pixels_.data(), width_ * 4) == 0) {
        error = "cannot write PNG file '" + path + "'";
        return false;
    }
    return true;
}

glm::u8vec4 Texture::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return glm::u8vec4(0);
    // In an image 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 4;
    return {pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]};
}

void Texture::setPixels(int width, int height, std::vector<std::uint8_t> rgba) {
    if (validSize(width, height, rgba.size())) {
        width_ = width;
        height_ = height;
        pixels_ = std::move(rgba);
    } else {
        // Pixels that do not fit the size leave an empty image, never a size without its bytes;
        // pixel relies on that when it checks only against width and height.
        width_ = 0;
        height_ = 0;
        pixels_.clear();
    }
    markChanged();
}

// Wrap and filter count as changes too, so a copy kept by version is seen as stale even though the
// pixels are the same.
void Texture::setWrap(TextureWrap wrap) {
    wrap_ = wrap;
    markChanged();
}

void Texture::setFilter(TextureFilter filter) {
    filter_ = filter;
    markChanged();
}

void Texture::markChanged() {
    version_ = nextVersion();
}

}  // namespace gw
