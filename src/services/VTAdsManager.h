// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/core/WorldInstance.h"
#include "platform/services/AdsProvider.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/AdEvent.h"
#include "services/IInterstitialAds.h"

// The game's one contact with the advertising provider: keeps an interstitial and a rewarded
// ad loaded, shows them (or the fake ad) on request and puts up a banner. Survives scene loads;
// a later copy destroys itself.
class VTAdsManager : public gw::Component, public Construction::IInterstitialAds {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<VTAdsManager>& t);

    bool isDebugAds = false;
    bool isNeedBanner = false;
    std::string interstitialId;
    std::string rewardedId;
    std::string bannerId;
    gw::BannerPosition bannerType = gw::BannerPosition::BottomCenter;
    bool isUsedAdsSDK = false;

    // The world's first manager; empty when none exists.
    static gw::WorldInstance<VTAdsManager> Instance;

    gw::Ref<gw::SceneObject> adCanvasGO;
    gw::Ref<gw::Button> fakeAdevertButton;
    gw::Ref<gw::Text> fakeAdevertText;

    static AdEvent IncentivizedComplited;
    static AdEvent IncentivizedIncomplited;
    static AdEvent InterstitialCompleted;

    void ShowInterstitial() override;
    void ShowRewarded();
    void ShowBanner();
    void HideBanner();
    void LoadInterstitialAdsTest();
    void LoadRewardAdsTest();
    void LoadBannerAdsTest();

    static bool IsAvailableInterstitial();
    static bool IsAvailableRewarded();
    bool IsAvailableInterstitialAds() const;
    bool IsAvailableRewardedAds() const;

    // The fake ad's close button.
    void CloseFakeAd();

protected:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onDestroy() override;

private:
    gw::AdsProvider* sdk() const;
    void InitAdsSDK();
    void InitializeInterstitial();
    void InitializeRewarded();
    void LoadInterstitial();
    void LoadRewardedAd();
    void CreateBanner();
    void ShowFakeAd(const std::string& message);

    void OnInterstitialLoadedEvent(const std::string& unit);
    void OnInterstitialFailedEvent(const std::string& unit, int errorCode);
    void InterstitialFailedToDisplayEvent(const std::string& unit, int errorCode);
    void OnInterstitialDismissedEvent(const std::string& unit);
    void OnRewardedAdLoadedEvent(const std::string& unit);
    void OnRewardedAdFailedEvent(const std::string& unit, int errorCode);
    void OnRewardedAdFailedToDisplayEvent(const std::string& unit, int errorCode);
    void OnRewardedAdDisplayedEvent(const std::string& unit);
    void OnRewardedAdDismissedEvent(const std::string& unit);
    void OnRewardedAdReceivedRewardEvent(const std::string& unit, const std::string& label,
                                         int amount);

    bool handlesSdk_ = false;  // this manager's handlers sit in the provider's slots
};
