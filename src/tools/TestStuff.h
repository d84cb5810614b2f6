// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/Component.h"

// A development-build panel that changes the game speed; gone in release builds.
class TestStuff : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<TestStuff>& t);

    void TimeSet05();
    void TimeSet1();
    void TimeSet2();
    void TimeSet4();

protected:
    void onStart() override;
};
