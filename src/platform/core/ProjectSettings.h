// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "platform/core/World.h"

namespace gw {

// Reads the project's settings file (assets/project.json): the application identifier and the
// layer names. {"applicationId": "...", "layers": {"8": "SmallObjects", ...}}
LoadResult loadProjectSettings(const std::string& path);

}  // namespace gw
