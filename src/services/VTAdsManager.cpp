// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "services/VTAdsManager.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/ui/EventSystem.h"
#include "services/AdsSdkKey.h"

// Connects the game to the advertising provider through one manager that survives scene loads.
// onStart passes on the key and starts the provider, whose initialised notification installs the
// interstitial and rewarded handlers and requests the first ad of each kind. After that the
// handlers for failures, dismissals and rewards request the next ad, so the cycle keeps itself
// going. onFrame has the provider deliver its notifications, and the static AdEvents pass results
// to the game. In debug mode a canvas with a text and a close button takes the place of real ads.
gw::WorldInstance<VTAdsManager> VTAdsManager::Instance;
// The events are static and outlive any single manager, so a listener has to unsubscribe before
// anything it captured is destroyed.
AdEvent VTAdsManager::IncentivizedComplited;
AdEvent VTAdsManager::IncentivizedIncomplited;
AdEvent VTAdsManager::InterstitialCompleted;

namespace {
constexpr float kRetrySeconds = 3.0f;
constexpr float kBannerDelaySeconds = 2.0f;
}  // namespace

void VTAdsManager::describe(gw::TypeBuilder<VTAdsManager>& t) {
    t.field("isDebugAds", &VTAdsManager::isDebugAds);
    t.field("isNeedBanner", &VTAdsManager::isNeedBanner);
    t.field("interstitialId", &VTAdsManager::interstitialId);
    t.field("rewardedId", &VTAdsManager::rewardedId);
    t.field("bannerId", &VTAdsManager::bannerId);
    t.field("bannerType", &VTAdsManager::bannerType);
    t.field("isUsedAdsSDK", &VTAdsManager::isUsedAdsSDK);
    t.operation("ShowInterstitial", &VTAdsManager::ShowInterstitial);
    t.operation("ShowRewarded", &VTAdsManager::ShowRewarded);
    t.operation("ShowBanner", &VTAdsManager::ShowBanner);
    t.operation("HideBanner", &VTAdsManager::HideBanner);
    t.operation("LoadInterstitialAdsTest", &VTAdsManager::LoadInterstitialAdsTest);
    t.operation("LoadRewardAdsTest", &VTAdsManager::LoadRewardAdsTest);
    t.operation("LoadBannerAdsTest", &VTAdsManager::LoadBannerAdsTest);
    t.operation("CloseFakeAd", &VTAdsManager::CloseFakeAd);
    // Delayed calls by name.
    t.operation("LoadInterstitial", &VTAdsManager::LoadInterstitial);
    t.operation("LoadRewardedAd", &VTAdsManager::LoadRewardedAd);
    t.operation("CreateBanner", &VTAdsManager::CreateBanner);
}

void VTAdsManager::onCreate() {
    if (!Instance.in(world())) {
        // The root object is kept, not just this one, so the whole tree around the manager
        // survives the scene change.
        world().dontDestroyOnLoad(object().node().root().object());
        Instance.set(world(), this);
        IInterstitialAds::setInstance(*this);
    } else {
        // A later scene's copy: the first one serves on.
        world().destroy(object());
        // Leaving here keeps the copy from wiring up a canvas and from reaching CloseFakeAd, which
        // would raise InterstitialCompleted.
        return;
    }
    if (!world().findFirst<gw::EventSystem>())
        gw::logError("It seems that the scene doesn't have EventSystem.");
    // Each part of the fake ad is optional: ShowFakeAd and CloseFakeAd test the canvas and text
    // pointers before using them.
    if (gw::Node* canvas = node().find("AdCanvas")) {
        adCanvasGO = &canvas->object();
        if (gw::Node* text = canvas->find("FakeMessageText"))
            fakeAdevertText = text->object().getComponent<gw::Text>();
        if (gw::Node* button = canvas->find("CloseButton"))
            fakeAdevertButton = button->object().getComponent<gw::Button>();
        if (fakeAdevertButton)
            fakeAdevertButton->onClick.actions.push_back(
                {&object(), "VTAdsManager", "CloseFakeAd", {}});
    }
    CloseFakeAd();
}

void VTAdsManager::onStart() {
    if (isUsedAdsSDK)
        InitAdsSDK();
}

void VTAdsManager::onFrame() {
    // handlesSdk_ is set only once InitAdsSDK has passed its checks, so a manager that never
    // started the provider does not pump its notifications.
    if (handlesSdk_) {
        if (gw::AdsProvider* ads = sdk())
            ads->deliverNotifications();
    }
}

void VTAdsManager::onDestroy() {
    // The provider outlives the manager: its notifications must not reach a destroyed one.
    if (handlesSdk_) {
        // Assigning an empty set drops all the lambdas that captured this. A manager that never
        // got through InitAdsSDK skips this and so leaves another manager's handlers in place.
        if (gw::AdsProvider* ads = sdk())
            ads->notifications() = {};
    }
}

// Looked up afresh on each call and null when the run has no provider, so callers test it before
// use.
gw::AdsProvider* VTAdsManager::sdk() const {
    return world().service<gw::AdsProvider>();
}

// Both checks come before anything is changed: without a provider or a well-formed key,
// handlesSdk_ stays unset and the provider is not initialised.
void VTAdsManager::InitAdsSDK() {
    gw::AdsProvider* ads = sdk();
    if (!ads) {
        gw::logWarning("VTAdsManager: this run has no advertising provider");
        return;
    }
    if (!isWellFormedSdkKey(adsSdkKey())) {
        gw::logError(
            "VTAdsManager: the build's advertising SDK key is not 86 letters, digits, "
            "'-' or '_'; ads stay off");
        return;
    }
    handlesSdk_ = true;
    // Installed before initialize is called, so the notification cannot arrive while nobody takes
    // it. The first loads wait for it.
    ads->notifications().initialised = [this] {
        InitializeInterstitial();
        InitializeRewarded();
    };
    ads->setSdkKey(adsSdkKey());
    ads->initialize();
}

// Uses sdk() without a null test because it runs from the provider's own notification. The
// handlers are set before LoadInterstitial so that the result of the first load is not missed.
void VTAdsManager::InitializeInterstitial() {
    gw::AdsProvider::Notifications& n = sdk()->notifications();
    n.interstitialLoaded = [this](const std::string& u) { OnInterstitialLoadedEvent(u); };
    n.interstitialLoadFailed = [this](const std::string& u, int e) {
        OnInterstitialFailedEvent(u, e);
    };
    n.interstitialDisplayFailed = [this](const std::string& u, int e) {
        InterstitialFailedToDisplayEvent(u, e);
    };
    n.interstitialHidden = [this](const std::string& u) { OnInterstitialDismissedEvent(u); };
    LoadInterstitial();
}

// Follows the same order as InitializeInterstitial: all handlers first, then the first load.
void VTAdsManager::InitializeRewarded() {
    gw::AdsProvider::Notifications& n = sdk()->notifications();
    n.rewardedLoaded = [this](const std::string& u) { OnRewardedAdLoadedEvent(u); };
    n.rewardedLoadFailed = [this](const std::string& u, int e) { OnRewardedAdFailedEvent(u, e); };
    n.rewardedDisplayFailed = [this](const std::string& u, int e) {
        OnRewardedAdFailedToDisplayEvent(u, e);
    };
    n.rewardedDisplayed = [this](const std::string& u) { OnRewardedAdDisplayedEvent(u); };
    n.rewardedHidden = [this](const std::string& u) { OnRewardedAdDismissedEvent(u); };
    n.rewardReceived = [this](const std::string& u, const std::string& label, int amount) {
        OnRewardedAdReceivedRewardEvent(u, label, amount);
    };
    LoadRewardedAd();
}

void VTAdsManager::LoadInterstitial() {
    if (gw::AdsProvider* ads = sdk())
        ads->loadInterstitial(interstitialId);
}

void VTAdsManager::LoadRewardedAd() {
    if (gw::AdsProvider* ads = sdk())
        ads->loadRewarded(rewardedId);
}

void VTAdsManager::OnInterstitialLoadedEvent(const std::string&) {}

void VTAdsManager::OnInterstitialFailedEvent(const std::string&, int) {
    // invoke finds the method by the name registered in describe, so the two strings must stay
    // equal. Each failed load schedules another try 3 seconds later, without a limit on their
    // number.
    invoke("LoadInterstitial", kRetrySeconds);
}

// An ad that could not be displayed is replaced at once; only failed loads wait before the next
// try.
void VTAdsManager::InterstitialFailedToDisplayEvent(const std::string&, int) {
    LoadInterstitial();
}

// Listeners run before the next ad is requested, so the game learns of the closed ad first.
void VTAdsManager::OnInterstitialDismissedEvent(const std::string&) {
    if (InterstitialCompleted.hasListeners())
        InterstitialCompleted.raise();
    LoadInterstitial();
}

void VTAdsManager::OnRewardedAdLoadedEvent(const std::string&) {}

void VTAdsManager::OnRewardedAdFailedEvent(const std::string&, int) {
    // Depends on the "LoadRewardedAd" operation in describe, as the interstitial retry does on its
    // own.
    invoke("LoadRewardedAd", kRetrySeconds);
}

void VTAdsManager::OnRewardedAdFailedToDisplayEvent(const std::string&, int) {
    LoadRewardedAd();
}

void VTAdsManager::OnRewardedAdDisplayedEvent(const std::string&) {}

void VTAdsManager::OnRewardedAdDismissedEvent(const std::string&) {
    if (IncentivizedIncomplited.hasListeners())
        IncentivizedIncomplited.raise();
    LoadRewardedAd();
}

void VTAdsManager::OnRewardedAdReceivedRewardEvent(const std::string&, const std::string&, int) {
    if (IncentivizedComplited.hasListeners())
        IncentivizedComplited.raise();
    LoadRewardedAd();
}

// Development builds show the fake ad even when isDebugAds is off, so they never request a real
// interstitial to be shown here.
void VTAdsManager::ShowInterstitial() {
    if (isDebugAds || gw::Application::isDevelopmentBuild()) {
        ShowFakeAd("Interstitial");
        return;
    }
    if (gw::AdsProvider* ads = sdk())
        ads->showInterstitial(interstitialId);
}

void VTAdsManager::ShowRewarded() {
    if (isDebugAds) {
        ShowFakeAd("Incentivized");
        return;
    }
    if (gw::AdsProvider* ads = sdk())
        ads->showRewarded(rewardedId);
}

// Only schedules the banner: CreateBanner runs 2 seconds later through its registered name, and
// nothing happens when isNeedBanner is off.
void VTAdsManager::ShowBanner() {
    if (isNeedBanner)
        invoke("CreateBanner", kBannerDelaySeconds);
}

// Creates the banner each time before showing it, because HideBanner destroys it rather than
// merely hiding it.
void VTAdsManager::CreateBanner() {
    if (gw::AdsProvider* ads = sdk()) {
        ads->createBanner(bannerId, bannerType);
        ads->showBanner(bannerId);
    }
}

void VTAdsManager::HideBanner() {
    if (gw::AdsProvider* ads = sdk())
        ads->destroyBanner(bannerId);
}

// Does nothing with isUsedAdsSDK off, since onStart has then not initialised the provider.
void VTAdsManager::LoadInterstitialAdsTest() {
    if (isUsedAdsSDK)
        LoadInterstitial();
}

void VTAdsManager::LoadRewardAdsTest() {
    if (isUsedAdsSDK)
        LoadRewardedAd();
}

void VTAdsManager::LoadBannerAdsTest() {}

// Without a provider the answer is false, so callers need no separate test for one.
bool VTAdsManager::IsAvailableInterstitialAds() const {
    gw::AdsProvider* ads = sdk();
    return ads && ads->isInterstitialReady(interstitialId);
}

bool VTAdsManager::IsAvailableRewardedAds() const {
    gw::AdsProvider* ads = sdk();
    return ads && ads->isRewardedReady(rewardedId);
}

// Lets code without a reference to the manager ask; before one has claimed the instance the answer
// is false.
bool VTAdsManager::IsAvailableInterstitial() {
    VTAdsManager* manager = Instance.get();
    return manager && manager->IsAvailableInterstitialAds();
}

bool VTAdsManager::IsAvailableRewarded() {
    VTAdsManager* manager = Instance.get();
    return manager && manager->IsAvailableRewardedAds();
}

// Shows the canvas and writes the kind of ad on it. It stays up until CloseFakeAd, which the close
// button calls.
void VTAdsManager::ShowFakeAd(const std::string& message) {
    if (adCanvasGO)
        adCanvasGO->setActive(true);
    if (fakeAdevertText)
        fakeAdevertText->text = message;
}

// Raises InterstitialCompleted as OnInterstitialDismissedEvent does for a real ad, so listeners
// carry on after a fake interstitial too. onCreate also calls this to start with the canvas
// hidden.
void VTAdsManager::CloseFakeAd() {
    if (adCanvasGO)
        adCanvasGO->setActive(false);
    if (InterstitialCompleted.hasListeners())
        InterstitialCompleted.raise();
}
