// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/services/LocalAdPanel.h"

#include "platform/core/World.h"
#include "platform/services/AdsProvider.h"
#include "platform/services/LocalAdsProvider.h"

namespace gw {

// Registers Close by name for click actions and passes the click on to the local ads provider.
void LocalAdPanel::describe(TypeBuilder<LocalAdPanel>& t) {
    t.operation("Close", &LocalAdPanel::Close);
}

void LocalAdPanel::Close() {
    // With another kind of provider the cast gives null and nothing happens.
    if (auto* local = dynamic_cast<LocalAdsProvider*>(world().service<AdsProvider>()))
        local->closeShownAd();
}

}  // namespace gw
