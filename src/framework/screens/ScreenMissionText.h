// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include "framework/registry/Controller.h"
#include "framework/screens/IMissionRunner.h"
#include "framework/screens/Screen.h"
#include "platform/ui/Text.h"

namespace Construction {

// The briefing of the running mission, shown slide by slide once per level scene.
class ScreenMissionText : public Screen {
public:
    using Base = Screen;
    static void describe(gw::TypeBuilder<ScreenMissionText>& t);

    gw::Ref<gw::Text> missionText;  // the current slide
    gw::Ref<gw::Text> missionName;

    int currentSlide = -1;  // the slide shown; never reset
    gw::Ref<Controller>
        missions;  // the mission runner, taken from the registry on each slide change

    // The next slide, or after the last one back to the control (or look-at) screen.
    void SetNextSlide();
    bool isLastSlide() const;

private:
    std::optional<IMissionRunner::RunningMission> runningMission() const;
};

}  // namespace Construction
