// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "platform/core/Component.h"

namespace gw {

// Clicks the button on its object when a named input button (a key or a gamepad button from
// the bindings) is pressed, while the button is shown: keyboard and gamepad reach every
// on-screen button the same way a tap does.
class KeyShortcut : public Component {
public:
    using Base = Component;
    static void describe(TypeBuilder<KeyShortcut>& t);

    std::string inputButton;  // e.g. "Pause", "Mode", "Camera"

protected:
    void onFrame() override;
};

}  // namespace gw
