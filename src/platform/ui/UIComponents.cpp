// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/ui/UIComponents.h"

#include "platform/core/Reflection.h"
#include "platform/ui/AxisLever.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/FocusGroup.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/KeyShortcut.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Stick.h"
#include "platform/ui/Text.h"
#include "platform/ui/TouchArea.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/Widget.h"

namespace gw {

// Adds the UI component types to the global registry, each under a string equal to its class name.
// The string is written out separately, so renaming a class does not change the name it is
// registered under. A new UI component needs its header included above and its own add call here.
void registerUIComponents() {
    auto& r = ComponentRegistry::global();
    r.add<Text>("Text");
    r.add<Canvas>("Canvas");
    r.add<UIRect>("UIRect");
    r.add<Image>("Image");
    r.add<GridLayout>("GridLayout");
    r.add<Widget>("Widget");
    r.add<Button>("Button");
    r.add<Scrollbar>("Scrollbar");
    r.add<Stick>("Stick");
    r.add<TouchArea>("TouchArea");
    r.add<EventSystem>("EventSystem");
    r.add<KeyShortcut>("KeyShortcut");
    r.add<FocusGroup>("FocusGroup");
    r.add<AxisLever>("AxisLever");
}

}  // namespace gw
