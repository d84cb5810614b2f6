// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include <gtest/gtest.h>

#include "platform/audio/AudioSystem.h"
#include "vehicles/MachineWorld.h"

namespace gw::test {

// One machine's rig from a scene text, worked through its parts, levers and screens by name.
class MachineRig : public ::testing::Test {
protected:
    // Its sounds stay silent; the first frame lets its parts find each other before `screen`
    // is shown.
    void loadRig(std::string_view scene, std::string_view screen = "Work") {
        AudioSystem::install(w.world(), false);
        ASSERT_NO_FATAL_FAILURE(w.load(scene));
        w.frame();
        w.show(screen);
    }
    void show(std::string_view screen) { w.show(screen); }
    Node& node(std::string_view name) { return w.node(name); }
    Scrollbar& lever(std::string_view name) { return w.lever(name); }

    MachineWorld w;
};

}  // namespace gw::test
