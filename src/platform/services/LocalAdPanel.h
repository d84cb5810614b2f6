// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/Component.h"

namespace gw {

// On the local provider's ad panel: its close button calls Close through the click list.
class LocalAdPanel : public Component {
public:
    using Base = Component;
    static void describe(TypeBuilder<LocalAdPanel>& t);

    void Close();
};

}  // namespace gw
