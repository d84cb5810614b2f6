// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gw {

class Button;

// Marks a panel whose buttons the keys and the gamepad reach while it is shown: the arrows, the
// d-pad and the left stick move a focus between them and Confirm clicks the focused one. Panels
// without one (a machine's control screen) leave the arrows to driving. A button counts only
// while a mouse click on its centre would click it: shown, interactable, not covered.
class FocusGroup : public Component {
public:
    using Base = Component;
    static void describe(TypeBuilder<FocusGroup>& t);

    Ref<Button> firstFocus;       // where the focus starts when shown; empty: the first button
    bool remembersFocus = false;  // shown again, it starts on the button it was left on

    void setFirstFocus(Button* button);

    // Kept by the event system's focus: the button of this group focused last.
    Ref<Button> lastFocused;
    // True once after each time the group is shown, for the focus to start over in it.
    bool takeShown();
    // The group a UI object belongs to, shown or not: its own or its nearest ancestor's.
    static FocusGroup* around(const SceneObject& object);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    bool shown_ = false;
};

}  // namespace gw
