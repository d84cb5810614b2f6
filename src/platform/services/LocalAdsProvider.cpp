// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/services/LocalAdsProvider.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/services/LocalAdPanel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FocusGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/KeyShortcut.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"

namespace gw {

namespace {

// Imitates an ad service inside the world, with ads as ordinary scene objects and load results
// decided by the settings. Calls do not notify directly: they post closures with a due time, and
// deliverNotifications runs the due ones. Once initialisation has been delivered, a load sets the
// unit's ready flag, show spends it and puts up a panel, and closeShownAd removes the panel and
// posts the result. shown_ holds the one ad on screen, and ready_ is indexed 0 for interstitial, 1
// for rewarded.
double steadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Over every game canvas.
constexpr int kAdSortOrder = 1000;

UIRect& stretch(SceneObject& object) {
    auto& rect = object.addComponent<UIRect>();
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.size = {0.0f, 0.0f};
    return rect;
}

}  // namespace

// An empty clock falls back to the steady one, which changes to the system time do not move. A
// clock passed in lets the caller decide when posted closures fall due.
LocalAdsProvider::LocalAdsProvider(World& world, LocalAdsSettings settings, Clock clock)
    : world_(world),
      settings_(settings),
      clock_(clock ? std::move(clock) : Clock(steadySeconds)),
      random_(settings.randomSeed),
      failuresLeft_(settings.failures) {}

LocalAdsProvider::~LocalAdsProvider() = default;

void LocalAdsProvider::setSdkKey(const std::string&) {
    // The local provider serves without an account.
}

void LocalAdsProvider::initialize() {
    // The flag turns true inside the closure, so a load made between this call and the next
    // delivery is still refused.
    post(0.0, [this] {
        initialised_ = true;
        if (notifications_.initialised)
            notifications_.initialised();
    });
}

void LocalAdsProvider::loadInterstitial(const std::string& unit) {
    load(Placement::Interstitial, unit);
}
bool LocalAdsProvider::isInterstitialReady(const std::string& unit) const {
    // find does not insert, so asking about an unknown unit leaves the map as it was. A unit whose
    // load failed is present but false.
    auto it = ready_[0].find(unit);
    return it != ready_[0].end() && it->second;
}
void LocalAdsProvider::showInterstitial(const std::string& unit) {
    show(Placement::Interstitial, unit);
}
void LocalAdsProvider::loadRewarded(const std::string& unit) {
    load(Placement::Rewarded, unit);
}
bool LocalAdsProvider::isRewardedReady(const std::string& unit) const {
    auto it = ready_[1].find(unit);
    return it != ready_[1].end() && it->second;
}
void LocalAdsProvider::showRewarded(const std::string& unit) {
    show(Placement::Rewarded, unit);
}

// The outcome is settled here, but ready_ changes only on delivery. Forced failures are used up
// first, across all units and both placements: with failures at 2, the first two loads give
// kLoadError and the random draws start with the third.
void LocalAdsProvider::load(Placement placement, const std::string& unit) {
    if (!initialised_) {
        logWarning("Ads: a load for \"", unit, "\" before the provider was initialised");
        return;
    }
    const bool interstitial = placement == Placement::Interstitial;
    // Draws start at 0, so a fillRate of 0 fails each time; at 0.75 about a quarter of the loads
    // end in kNoFillError.
    std::uniform_real_distribution<float> draw(0.0f, 1.0f);
    int error = 0;
    if (failuresLeft_ > 0) {
        --failuresLeft_;
        error = kLoadError;
    } else if (draw(random_) >= settings_.fillRate) {
        error = kNoFillError;
    }
    post(settings_.loadDelaySeconds, [this, interstitial, unit, error] {
        // Set before the handler runs, so a handler can show the ad straight away. A failed load
        // also clears the flag of an ad that was ready before.
        ready_[interstitial ? 0 : 1][unit] = error == 0;
        if (error == 0) {
            const UnitHandler& loaded =
                interstitial ? notifications_.interstitialLoaded : notifications_.rewardedLoaded;
            if (loaded)
                loaded(unit);
        } else {
            const ErrorHandler& failed = interstitial ? notifications_.interstitialLoadFailed
                                                      : notifications_.rewardedLoadFailed;
            if (failed)
                failed(unit, error);
        }
    });
}

void LocalAdsProvider::show(Placement placement, const std::string& unit) {
    const bool interstitial = placement == Placement::Interstitial;
    // For a unit never loaded this adds a false entry, which leads to the not-ready branch.
    bool& ready = ready_[interstitial ? 0 : 1][unit];
    // One ad at a time: a show while a panel is up is also reported as not ready, but the unit
    // keeps its flag and can be shown later.
    if (!ready || shown_.object) {
        post(0.0, [this, interstitial, unit] {
            const ErrorHandler& failed = interstitial ? notifications_.interstitialDisplayFailed
                                                      : notifications_.rewardedDisplayFailed;
            if (failed)
                failed(unit, kNotReadyError);
        });
        return;
    }
    // A load pays for one show; the unit must be loaded again before the next.
    ready = false;
    shown_.object = &makePanel(interstitial ? "Advertisement" : "Advertisement with a reward");
    shown_.placement = placement;
    shown_.unit = unit;
    if (!interstitial) {
        post(0.0, [this, unit] {
            if (notifications_.rewardedDisplayed)
                notifications_.rewardedDisplayed(unit);
        });
    }
}

void LocalAdsProvider::closeShownAd() {
    SceneObject* panel = shown_.object.get();
    if (!panel)
        return;
    world_.destroy(*panel);
    // Emptied at once, so a second close returns early and the next show is not refused.
    shown_.object.reset();
    // A copy, because another show may overwrite shown_.unit before the closure runs.
    const std::string unit = shown_.unit;
    if (shown_.placement == Placement::Interstitial) {
        post(0.0, [this, unit] {
            if (notifications_.interstitialHidden)
                notifications_.interstitialHidden(unit);
        });
        return;
    }
    // Watched to its close: the reward comes first, then the hiding.
    post(0.0, [this, unit] {
        if (notifications_.rewardReceived)
            notifications_.rewardReceived(unit, "coins", 1);
        if (notifications_.rewardedHidden)
            notifications_.rewardedHidden(unit);
    });
}

// Replaces the unit's earlier banner, if there is one. The new strip starts inactive and stays
// hidden until showBanner.
void LocalAdsProvider::createBanner(const std::string& unit, BannerPosition position) {
    if (SceneObject* old = banner(unit))
        world_.destroy(*old);
    SceneObject& strip = world_.createObject("LocalAdBanner");
    world_.dontDestroyOnLoad(strip);
    // One below the ad panel, so a full-screen ad covers the banner.
    strip.addComponent<Canvas>().sortOrder = kAdSortOrder - 1;
    SceneObject& box = world_.createObject("Strip", &strip.node());
    auto& rect = box.addComponent<UIRect>();
    // Used for both anchor and pivot: 0 holds the strip to the top edge, 1 to the bottom.
    const float y = position == BannerPosition::TopCenter ? 0.0f : 1.0f;
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, y};
    rect.size = {640.0f, 80.0f};
    box.addComponent<Image>().color = {0.15f, 0.15f, 0.2f, 0.9f};
    box.addComponent<Text>().text = "Advertisement";
    strip.setActive(false);
    banners_[unit] = &strip;
}

void LocalAdsProvider::showBanner(const std::string& unit) {
    if (SceneObject* strip = banner(unit))
        strip->setActive(true);
}

void LocalAdsProvider::destroyBanner(const std::string& unit) {
    if (SceneObject* strip = banner(unit))
        world_.destroy(*strip);
    banners_.erase(unit);
}

// Null for a unit without an entry, which lets the callers pass over unknown units.
SceneObject* LocalAdsProvider::banner(const std::string& unit) const {
    auto it = banners_.find(unit);
    return it == banners_.end() ? nullptr : it->second.get();
}

// Even with a delay of 0 the closure waits for deliverNotifications, so no handler runs inside the
// call that caused it.
void LocalAdsProvider::post(double delaySeconds, std::function<void()> deliver) {
    pending_.push_back({clock_() + delaySeconds, std::move(deliver)});
}

void LocalAdsProvider::deliverNotifications() {
    const double now = clock_();
    // A handler may post again (a retry); that one waits for a later call.
    std::vector<Pending> due;
    // Entries still waiting move to the front and due ones to the back, both in posting order, not
    // by due time. With now at 5 and due times 4, 6, 5, the 6 stays and the others run as 4, then
    // 5.
    auto split = std::stable_partition(pending_.begin(), pending_.end(),
                                       [now](const Pending& p) { return p.due > now; });
    std::move(split, pending_.end(), std::back_inserter(due));
    // The due entries leave pending_ before the first handler runs, because a post from a handler
    // can reallocate that vector.
    pending_.erase(split, pending_.end());
    for (Pending& p : due)
        p.deliver();
}

// Builds the panel under one root, which closeShownAd later destroys. The root is kept across
// scene loads, so an ad does not vanish when the game changes scene.
SceneObject& LocalAdsProvider::makePanel(const std::string& message) {
    SceneObject& root = world_.createObject("LocalAd");
    world_.dontDestroyOnLoad(root);
    root.addComponent<Canvas>().sortOrder = kAdSortOrder;
    root.addComponent<LocalAdPanel>();
    // Over the game's panels the X is the one button the keys' focus can reach.
    root.addComponent<FocusGroup>();

    SceneObject& backdrop = world_.createObject("Backdrop", &root.node());
    stretch(backdrop);
    backdrop.addComponent<Image>().color = {0.05f, 0.08f, 0.12f, 0.96f};
    auto& text = backdrop.addComponent<Text>();
    text.text = message;
    text.fontSize = 56.0f;
    text.bold = true;

    SceneObject& close = world_.createObject("CloseButton", &root.node());
    auto& rect = close.addComponent<UIRect>();
    rect.anchorMin = rect.anchorMax = rect.pivot = {1.0f, 0.0f};
    rect.position = {-24.0f, 24.0f};
    rect.size = {96.0f, 96.0f};
    close.addComponent<Image>().color = {0.85f, 0.85f, 0.85f, 1.0f};
    auto& cross = close.addComponent<Text>();
    cross.text = "X";
    cross.color = {0.1f, 0.1f, 0.1f, 1.0f};
    cross.fontSize = 48.0f;
    auto& button = close.addComponent<Button>();
    // The target is found by name: "Close" must match the operation registered in
    // LocalAdPanel::describe, and the component must sit on the root. The click ends in
    // closeShownAd.
    button.onClick.actions.push_back({&root, "LocalAdPanel", "Close", {}});
    // Keys close it too, so a player at the keyboard is never stuck behind an ad.
    close.addComponent<KeyShortcut>().inputButton = "Back";

    // Nothing else on screen names those keys.
    SceneObject& closeKey = world_.createObject("CloseKey", &root.node());
    auto& keyRect = closeKey.addComponent<UIRect>();
    keyRect.anchorMin = keyRect.anchorMax = keyRect.pivot = {1.0f, 0.0f};
    // Sits just under the X, which reaches from 24 to 24 + 96 = 120 px; starting at 128 leaves a
    // gap of 8.
    keyRect.position = {-24.0f, 128.0f};
    keyRect.size = {320.0f, 40.0f};
    auto& keyText = closeKey.addComponent<Text>();
    keyText.text = "Backspace or Enter closes";
    keyText.color = {0.7f, 0.72f, 0.75f, 1.0f};
    keyText.fontSize = 24.0f;
    return root;
}

}  // namespace gw
