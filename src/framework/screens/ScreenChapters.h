// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "framework/menus/ChapterButton.h"
#include "framework/screens/Screen.h"

namespace Construction {

// The chapters screen. Its chapter entries are not scene data: the list starts empty.
class ScreenChapters : public Screen {
public:
    using Base = Screen;
    static void describe(gw::TypeBuilder<ScreenChapters>&) {}

    std::vector<ChapterButton> buttons;
};

}  // namespace Construction
