// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <glm/vec2.hpp>

#include "platform/render/Renderer.h"
#include "platform/scene/RenderFrame.h"
#include "platform/services/ScreenCapture.h"

namespace gw {

// Writes a capture the game asked for during this frame, at its size, in the format its
// extension names; the outcome goes to the log.
void writeRequestedCapture(gw::ScreenCapture& capture, gw::Renderer& renderer,
                           const gw::RenderFrame& frame, glm::ivec2 windowSize);

}  // namespace gw
