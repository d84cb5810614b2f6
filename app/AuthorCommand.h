// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

// `groundworks author OPERATION SCENE_FILE OBJECT`: runs an authoring operation on an object of
// a scene file and writes the file back. Returns the process's exit code.
int runAuthorCommand(const std::vector<std::string>& args);
