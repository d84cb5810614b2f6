// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/ui/KeyShortcut.h"

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"

namespace gw {

void KeyShortcut::describe(TypeBuilder<KeyShortcut>& t) {
    t.field("inputButton", &KeyShortcut::inputButton);
}

void KeyShortcut::onFrame() {
    InputSystem* input = world().service<InputSystem>();
    if (!input || inputButton.empty() || !input->axes().buttonPressed(inputButton))
        return;
    // A switched-off button is out of a finger's reach, and so out of the key's.
    Button* button = object().getComponent<Button>();
    if (button && button->enabled() && input->axes().takePress(inputButton))
        button->click();
}

}  // namespace gw
