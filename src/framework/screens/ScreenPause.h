// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "framework/screens/Screen.h"
#include "platform/ui/Text.h"

namespace Construction {

// The pause screen repeats the running mission's whole briefing. It fills its texts whenever
// it is enabled, so it sits on one of the screen's own panels.
class ScreenPause : public Screen {
public:
    using Base = Screen;
    static void describe(gw::TypeBuilder<ScreenPause>& t) {
        t.field("missionName", &ScreenPause::missionName);
        t.field("missionText", &ScreenPause::missionText);
    }

    gw::Ref<gw::Text> missionName;
    gw::Ref<gw::Text> missionText;

protected:
    void onEnable() override;
};

}  // namespace Construction
