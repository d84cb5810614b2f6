// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/Component.h"

// On a dozer: while the destroy task runs, the blade (the box collider of the child named
// "Deformer") is solid and pushes targets; otherwise it stays as authored.
class DozerDestryer : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<DozerDestryer>&) {}

protected:
    void onStart() override;
};
