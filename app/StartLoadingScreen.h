// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

class GameWindow;

// Puts the loading screen (screens/Loading.json in the assets) on the window: the frame the
// player sees while the first scene loads. It is built in a world of its own, so the game's
// world starts exactly as it would without it. False, with `error` naming the file and the
// fault, when the screen cannot be read; the window then stays as it was.
[[nodiscard]] bool showStartLoadingScreen(const std::string& assetsDirectory, GameWindow& window,
                                          std::string& error);
