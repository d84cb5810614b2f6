// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

namespace gw {
class Component;
}

namespace Construction {

// What the mission runner needs of the advertising manager, which survives scene loads.
class IInterstitialAds {
public:
    virtual ~IInterstitialAds() = default;

    virtual void ShowInterstitial() = 0;

    // The manager's static instance; nullptr while no manager has claimed it or after it is gone.
    static IInterstitialAds* Instance();
    // Called by the manager that becomes the instance; `manager` must implement this interface.
    static void setInstance(gw::Component& manager);
};

}  // namespace Construction
