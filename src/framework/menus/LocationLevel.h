// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"

// A location button of the main menu and the progress at which it opens.
struct LocationLevel {
    gw::Ref<gw::SceneObject> locationButton;
    int enableOnLevel = 0;  // opens when levelUnloced is at least this

    static void describe(gw::TypeBuilder<LocationLevel>& t) {
        t.field("locationButton", &LocationLevel::locationButton);
        t.field("enableOnLevel", &LocationLevel::enableOnLevel);
    }
};
