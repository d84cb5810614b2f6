// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "missions/IInterstitialAds.h"

#include "platform/core/WorldInstance.h"

namespace Construction {

namespace {
const gw::WorldInstance<IInterstitialAds> instance;
}  // namespace

IInterstitialAds* IInterstitialAds::Instance() {
    return instance.get();
}

void IInterstitialAds::setInstance(gw::Component& manager) {
    instance.set(manager.world(), dynamic_cast<IInterstitialAds*>(&manager));
}

}  // namespace Construction
