// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/services/AdsProvider.h"
#include "platform/services/LocalAdsSettings.h"

namespace gw {

class World;

// An ads provider that needs no network: loads answer after the configured delay, fill rate
// and failures; a shown ad is a full-screen panel with a close button; a banner is a strip.
class LocalAdsProvider : public AdsProvider {
public:
    using Clock = std::function<double()>;  // s, only differences are used

    explicit LocalAdsProvider(World& world, LocalAdsSettings settings = {}, Clock clock = {});
    ~LocalAdsProvider() override;

    void setSdkKey(const std::string& key) override;
    void initialize() override;
    void loadInterstitial(const std::string& unit) override;
    bool isInterstitialReady(const std::string& unit) const override;
    void showInterstitial(const std::string& unit) override;
    void loadRewarded(const std::string& unit) override;
    bool isRewardedReady(const std::string& unit) const override;
    void showRewarded(const std::string& unit) override;
    void createBanner(const std::string& unit, BannerPosition position) override;
    void showBanner(const std::string& unit) override;
    void destroyBanner(const std::string& unit) override;
    void deliverNotifications() override;

    // The close button of the shown ad.
    void closeShownAd();
    // The panel of the ad on screen, null when none is.
    SceneObject* shownAd() const { return shown_.object.get(); }
    // The banner strip of `unit`, null when it has none.
    SceneObject* banner(const std::string& unit) const;

    static constexpr int kNoFillError = 204;
    static constexpr int kLoadError = -1;
    static constexpr int kNotReadyError = -5201;

private:
    enum class Placement { Interstitial, Rewarded };
    struct Pending {
        double due;
        std::function<void()> deliver;
    };
    struct Shown {
        Ref<SceneObject> object;
        Placement placement = Placement::Interstitial;
        std::string unit;
    };

    void load(Placement placement, const std::string& unit);
    void show(Placement placement, const std::string& unit);
    void post(double delaySeconds, std::function<void()> deliver);
    SceneObject& makePanel(const std::string& message);

    World& world_;
    LocalAdsSettings settings_;
    Clock clock_;
    std::mt19937 random_;
    int failuresLeft_ = 0;
    bool initialised_ = false;
    std::map<std::string, bool> ready_[2];
    std::map<std::string, Ref<SceneObject>> banners_;
    Shown shown_;
    std::vector<Pending> pending_;
};

}  // namespace gw
