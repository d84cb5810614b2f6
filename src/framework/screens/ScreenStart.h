// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "framework/screens/Screen.h"

namespace Construction {

class ScreenStart : public Screen {
public:
    using Base = Screen;
    static void describe(gw::TypeBuilder<ScreenStart>&) {}
};

}  // namespace Construction
