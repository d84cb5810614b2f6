// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/core/Log.h"
#include "platform/scene/ModelFile.h"

// Any model file either reads or is refused with a reason; never a crash or undefined
// behaviour, and what it reads holds together (every index in range).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        gw::Log::setMinimumLevel(gw::LogLevel::Error);
        return true;
    }();
    (void)quiet;
    std::string error;
    const std::optional<gw::ModelData> model =
        gw::ModelFile::decode(std::span<const std::uint8_t>(data, size), error);
    if (!model) {
        if (error.empty())
            __builtin_trap();
        return 0;
    }
    for (const std::size_t root : model->roots)
        if (root >= model->nodes.size())
            __builtin_trap();
    for (const gw::ModelNode& node : model->nodes) {
        for (const std::size_t child : node.children)
            if (child >= model->nodes.size())
                __builtin_trap();
        for (const std::size_t part : node.parts)
            if (part >= model->parts.size())
                __builtin_trap();
    }
    for (const gw::ModelPart& part : model->parts)
        for (const std::uint32_t index : part.mesh->triangles)
            if (index >= part.mesh->vertices.size())
                __builtin_trap();
    return 0;
}
