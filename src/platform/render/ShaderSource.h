// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "platform/scene/ColorSpace.h"

namespace gw {

// The head every shader of the renderer starts with: the GLSL version, the variant's defines
// (lines of "#define NAME") and the colour-space conversions. Appended piece by piece: GCC 12
// reports a false out-of-bounds copy for a chain of `std::string + const char*` once the passes are
// compiled in one unit.
inline std::string shaderSource(const char* body, const char* defines = "") {
    std::string source = "#version 330 core\n";
    source += defines;
    source += ColorSpace::kColorSpaceGlsl;
    source += body;
    return source;
}

}  // namespace gw
