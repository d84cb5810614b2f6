// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>

#include "platform/services/ServiceSettings.h"

namespace gw {

class World;

// How the publisher services behave in a run: as for a player, or alike on every run, for a run
// that is recorded or played back. Then ads answer on the game's clock and downloads answer
// "off" at once; a playback also starts no reminders and opens no addresses.
enum class ServicesMode { Live, Recorded, Replayed };

// The shipped "services.json" of the assets, overridden by one in the user's data folder; a
// damaged file is logged and leaves the earlier values.
std::shared_ptr<ServiceSettings> readServiceSettings(const std::string& assetsDirectory,
                                                     const std::string& dataDirectory);

// Installs the services of `settings` in the world: ads, downloads, reminders (kept in the
// data folder) and screen captures.
void installServices(World& world, std::shared_ptr<ServiceSettings> settings,
                     const std::string& dataDirectory, ServicesMode mode);

}  // namespace gw
