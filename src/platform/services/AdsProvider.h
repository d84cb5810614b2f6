// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <span>
#include <string>

#include "platform/core/Reflection.h"

namespace gw {

enum class BannerPosition { TopCenter, BottomCenter };
std::span<const EnumEntry> enumEntries(BannerPosition);

// The advertising mediation seam: interstitial, rewarded and banner ads by ad-unit identifier.
// Every notification is delivered on the main thread, from deliverNotifications().
class AdsProvider {
public:
    using UnitHandler = std::function<void(const std::string& unit)>;
    using ErrorHandler = std::function<void(const std::string& unit, int errorCode)>;
    using RewardHandler =
        std::function<void(const std::string& unit, const std::string& label, int amount)>;

    // Slots a client fills in; an empty slot drops its notification.
    struct Notifications {
        std::function<void()> initialised;
        UnitHandler interstitialLoaded;
        ErrorHandler interstitialLoadFailed;
        ErrorHandler interstitialDisplayFailed;
        UnitHandler interstitialHidden;
        UnitHandler rewardedLoaded;
        ErrorHandler rewardedLoadFailed;
        ErrorHandler rewardedDisplayFailed;
        UnitHandler rewardedDisplayed;
        UnitHandler rewardedHidden;
        RewardHandler rewardReceived;
    };

    virtual ~AdsProvider() = default;

    Notifications& notifications() { return notifications_; }

    virtual void setSdkKey(const std::string& key) = 0;
    virtual void initialize() = 0;

    virtual void loadInterstitial(const std::string& unit) = 0;
    virtual bool isInterstitialReady(const std::string& unit) const = 0;
    virtual void showInterstitial(const std::string& unit) = 0;

    virtual void loadRewarded(const std::string& unit) = 0;
    virtual bool isRewardedReady(const std::string& unit) const = 0;
    virtual void showRewarded(const std::string& unit) = 0;

    virtual void createBanner(const std::string& unit, BannerPosition position) = 0;
    virtual void showBanner(const std::string& unit) = 0;
    virtual void destroyBanner(const std::string& unit) = 0;

    // Hands out the notifications that are due; called once a frame on the main thread.
    virtual void deliverNotifications() = 0;

protected:
    Notifications notifications_;
};

}  // namespace gw
