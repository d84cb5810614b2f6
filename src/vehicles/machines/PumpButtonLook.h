// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/Color.h"

namespace gw {
class SceneObject;
}

// The picture of a pump button that toggles something: `onColor` while it is on, its own
// colour otherwise, so a player coming back to the pump sees what the next press will do.
class PumpButtonLook {
public:
    // Keeps the picture's own colour, as the scene gave it.
    void keepOwnColor(const gw::SceneObject& button);
    void show(gw::SceneObject& button, bool on, const gw::Color& onColor) const;

private:
    gw::Color own_{1.0f, 1.0f, 1.0f, 1.0f};
};
