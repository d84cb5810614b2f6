// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/LineRenderer.h"

// A hose hanging on a cylinder, drawn as a line between its two ends.
struct ActivePistonPart {
    gw::Ref<gw::LineRenderer> line;
    gw::Ref<gw::SceneObject> pos1;
    gw::Ref<gw::SceneObject> pos2;

    static void describe(gw::TypeBuilder<ActivePistonPart>& t);

    void UpdatePart();
};
