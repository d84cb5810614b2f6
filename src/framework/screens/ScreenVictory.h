// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "framework/screens/Screen.h"
#include "platform/ui/Text.h"

namespace Construction {

// The win of a mission. Its subtitle says what comes next: another job, or, after the level's
// last mission, that the chapter is done.
class ScreenVictory : public Screen {
public:
    using Base = Screen;
    static void describe(gw::TypeBuilder<ScreenVictory>& t);

    gw::Ref<gw::Text> subtitle;  // may be unset
    std::string nextJobText = "Well done. The next job is waiting.";
    std::string chapterDoneText = "Well done. That was the last job: the chapter is done.";

    void Show() override;

private:
    bool wasLastMission() const;
};

}  // namespace Construction
