// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "framework/screens/Screen.h"
#include "platform/ui/Text.h"

namespace Construction {

// The pause screen repeats the running mission's name and whole briefing. It fills its texts
// whenever it is shown, and whenever it is enabled where it sits on one of its own panels.
class ScreenPause : public Screen {
public:
    using Base = Screen;
    static void describe(gw::TypeBuilder<ScreenPause>& t) {
        t.field("missionName", &ScreenPause::missionName);
        t.field("missionText", &ScreenPause::missionText);
    }

    gw::Ref<gw::Text> missionName;
    gw::Ref<gw::Text> missionText;

    void Show() override;

protected:
    void onEnable() override;

private:
    void fillTexts();
};

}  // namespace Construction
