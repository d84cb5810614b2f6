// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "platform/replay/Replay.h"

namespace gw {

// The game's version, as the build names it.
std::string gameVersion();
// The running executable's build id (the linker's note), hex; empty when it carries none.
std::string executableBuildId();
// A fingerprint of every file under the assets folder, names and bytes, hex.
std::string contentFingerprint(const std::string& assetsDirectory);

// Why a run recorded as `recorded` cannot be played back by this one (`running`: version,
// build and content filled); empty when it can.
std::string replayMismatch(const ReplayStart& recorded, const ReplayStart& running);

}  // namespace gw
