// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
// The library's code, compiled once here with the engine's settings (and its own warnings).
#include <fstream>

#define TINYGLTF_IMPLEMENTATION
#include "platform/scene/GltfLibrary.h"
