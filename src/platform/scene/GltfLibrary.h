// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

// tinygltf as the engine builds it: pictures are decoded by the engine's own capped decoder and
// nothing is read from the file system, so every file that includes it must see these settings.
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#define TINYGLTF_NO_FS
#include <tiny_gltf.h>
