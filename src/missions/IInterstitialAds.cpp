// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "missions/IInterstitialAds.h"

#include "platform/core/Component.h"

namespace Construction {

namespace {
gw::Ref<gw::Component>& instanceSlot() {
    static gw::Ref<gw::Component> slot;
    return slot;
}
}  // namespace

IInterstitialAds* IInterstitialAds::Instance() {
    return dynamic_cast<IInterstitialAds*>(instanceSlot().get());
}

void IInterstitialAds::setInstance(gw::Component& manager) {
    instanceSlot() = &manager;
}

}  // namespace Construction
