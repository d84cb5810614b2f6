// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/core/World.h"
#include "tools/authoring/SceneDocument.h"

// The authoring operations an author runs on one object of a scene file, by name.
std::span<const std::string_view> authoringOperationNames();
// Runs `operation` on `object`; a failure leaves the document as it was.
gw::LoadResult runAuthoringOperation(std::string_view operation, SceneDocument& document,
                                     SceneDocument::Json& object);

// Loads the scene file, runs the operation on the named object and writes the file back;
// on any failure the file is left untouched.
gw::LoadResult authorSceneFile(std::string_view operation, const std::string& path,
                               std::string_view objectName);
