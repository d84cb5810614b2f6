// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "framework/registry/Controller.h"

namespace Construction {

struct InputElement {
    std::string name;
    float value = 0.0f;

    static void describe(gw::TypeBuilder<InputElement>& t) {
        t.field("name", &InputElement::name);
        t.field("value", &InputElement::value);
    }
};

// Authored lists only: every control is read through the virtual input axes or the on-screen
// scrollbars, and nothing reads or writes these values.
class InputController : public Controller {
public:
    using Base = Controller;
    static void describe(gw::TypeBuilder<InputController>& t) {
        t.field("joi_v", &InputController::joi_v);
        t.field("joi_h", &InputController::joi_h);
        t.field("buttons", &InputController::buttons);
    }

    std::vector<InputElement> joi_v;
    std::vector<InputElement> joi_h;
    std::vector<InputElement> buttons;
};

}  // namespace Construction
