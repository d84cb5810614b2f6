// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "framework/screens/Screen.h"

namespace Construction {

class ScreenLookAt : public Screen {
public:
    using Base = Screen;
    static void describe(gw::TypeBuilder<ScreenLookAt>&) {}
};

}  // namespace Construction
