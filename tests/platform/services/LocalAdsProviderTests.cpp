// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/input/InputSystem.h"
#include "platform/input/SdlEvents.h"
#include "platform/services/LocalAdPanel.h"
#include "platform/services/LocalAdsProvider.h"
#include "platform/ui/Button.h"
#include "platform/ui/Display.h"
#include "platform/ui/EventSystem.h"
#include "support/TestWorld.h"

namespace {

using ::testing::ElementsAre;

// A provider on a clock the test moves, whose notifications land in one journal.
class LocalAds : public ::testing::Test {
protected:
    // Builds the provider and makes it the world's ads service. The callbacks are set before
    // initialize(), and one delivery follows, so each test's journal already holds "initialised"
    // when it gets the provider.
    std::shared_ptr<gw::LocalAdsProvider> make(gw::LocalAdsSettings settings) {
        auto ads =
            std::make_shared<gw::LocalAdsProvider>(w.world(), settings, [this] { return now; });
        w->setService<gw::AdsProvider>(ads);
        auto& n = ads->notifications();
        n.initialised = [this] { journal.push_back("initialised"); };
        n.interstitialLoaded = [this](const std::string& u) { note("loaded", u); };
        // The error code of a failed load goes into the journal because tests tell causes apart by
        // it; that of a failed display is dropped.
        n.interstitialLoadFailed = [this](const std::string& u, int e) {
            note("load failed " + std::to_string(e), u);
        };
        n.interstitialDisplayFailed = [this](const std::string& u, int) {
            note("display failed", u);
        };
        n.interstitialHidden = [this](const std::string& u) { note("hidden", u); };
        n.rewardedDisplayed = [this](const std::string& u) { note("displayed", u); };
        n.rewardedHidden = [this](const std::string& u) { note("hidden", u); };
        n.rewardReceived = [this](const std::string& u, const std::string&, int amount) {
            note("reward " + std::to_string(amount), u);
        };
        ads->initialize();
        ads->deliverNotifications();
        return ads;
    }
    void note(const std::string& what, const std::string& unit) {
        journal.push_back(what + " " + unit);
    }
    // Moves the clock first and delivers afterwards, so whatever falls due within the step is
    // reported by this call. With 0.0 it delivers what is already pending.
    void after(double seconds, gw::LocalAdsProvider& ads) {
        now += seconds;
        ads.deliverNotifications();
    }

    gw::test::TestWorld w;
    double now = 0.0;
    std::vector<std::string> journal;
};

TEST_F(LocalAds, LoadsAnswerAfterTheDelayAndTheConfiguredFailuresComeFirst) {
    gw::LocalAdsSettings settings;
    settings.loadDelaySeconds = 2.0f;
    // The first load fails, whatever the fill rate, and the next one is answered normally.
    settings.failures = 1;
    auto ads = make(settings);
    ads->loadInterstitial("inter");
    after(1.9, *ads);
    EXPECT_THAT(journal, ElementsAre("initialised")) << "not before the delay";
    // The clock now stands at 2.1, past the 2.0 s delay of the first load.
    after(0.2, *ads);
    // The delay runs anew from this request: asked at 2.1, it is due at 4.1, and the next step
    // moves the clock to 4.2.
    ads->loadInterstitial("inter");
    after(2.1, *ads);
    EXPECT_THAT(journal, ElementsAre("initialised", "load failed -1 inter", "loaded inter"));
    EXPECT_TRUE(ads->isInterstitialReady("inter"));
}

TEST_F(LocalAds, AFillRateOfNoneNeverFillsAndAnAdNotReadyFailsToDisplay) {
    gw::LocalAdsSettings settings;
    settings.fillRate = 0.0f;
    settings.loadDelaySeconds = 0.0f;
    auto ads = make(settings);
    ads->loadInterstitial("inter");
    // Shown before any delivery, so the ad cannot be ready. Both failures wait for the next
    // delivery and arrive in the order of the requests.
    ads->showInterstitial("inter");
    after(0.0, *ads);
    // A load without fill reports 204, unlike the -1 of a configured failure in the test above.
    EXPECT_THAT(journal,
                ElementsAre("initialised", "load failed 204 inter", "display failed inter"));
    EXPECT_EQ(ads->shownAd(), nullptr);
}

TEST_F(LocalAds, AShownAdIsAPanelWhoseCloseButtonHidesIt) {
    gw::LocalAdsSettings settings;
    settings.loadDelaySeconds = 0.0f;
    auto ads = make(settings);
    ads->loadInterstitial("inter");
    ads->loadRewarded("reward");
    after(0.0, *ads);
    // Drops the start and load entries, so the final comparison covers showing and closing only.
    journal.clear();

    ads->showInterstitial("inter");
    ASSERT_NE(ads->shownAd(), nullptr);
    EXPECT_FALSE(ads->isInterstitialReady("inter")) << "a shown ad is used up";
    gw::Node* close = ads->shownAd()->node().find("CloseButton");
    ASSERT_NE(close, nullptr);
    close->object().getComponent<gw::Button>()->click();
    // The click is followed by a world frame and then a delivery; only after both is the ad
    // expected to be gone.
    w.frame();
    after(0.0, *ads);
    EXPECT_EQ(ads->shownAd(), nullptr);

    ads->showRewarded("reward");
    ads->closeShownAd();
    after(0.0, *ads);
    // The fixture sets no callback for a displayed interstitial, so that ad leaves only its
    // "hidden" entry. For the rewarded ad the reward must come before "hidden".
    EXPECT_THAT(journal, ElementsAre("hidden inter", "displayed reward", "reward 1 reward",
                                     "hidden reward"));
}

// Backspace is the X's own key; Enter presses the X as the one button the keys' focus reaches.
TEST_F(LocalAds, BackspaceOrEnterClosesAShownAd) {
    // Keys need the whole input path: an input system, a display of the same 1280 x 720 size and
    // an event system in the world.
    gw::InputSystem& input = gw::InputSystem::install(w.world(), {1280, 720});
    w->setService(std::make_shared<gw::Display>(glm::vec2(1280, 720)));
    w.spawn("EventSystem").addComponent<gw::EventSystem>();
    gw::LocalAdsSettings settings;
    settings.loadDelaySeconds = 0.0f;
    auto ads = make(settings);
    for (SDL_Scancode key : {SDL_SCANCODE_BACKSPACE, SDL_SCANCODE_RETURN}) {
        ads->loadInterstitial("inter");
        after(0.0, *ads);
        ads->showInterstitial("inter");
        ASSERT_NE(ads->shownAd(), nullptr);
        // Gives the new panel one frame in the world before the key goes down.
        w.frame();
        input.beginFrame();
        input.handleEvent(gw::test::keyEvent(true, key));
        // The press is taken in by the input system first, and the world frame after it lets the
        // panel react to it.
        input.update(gw::test::TestWorld::frameSeconds);
        w.frame();
        // Lets the key go again, so the next round starts with no key held.
        input.beginFrame();
        input.handleEvent(gw::test::keyEvent(false, key));
        after(0.0, *ads);
        EXPECT_EQ(ads->shownAd(), nullptr) << SDL_GetScancodeName(key);
    }
}

TEST_F(LocalAds, ABannerIsCreatedHiddenShownAndDestroyed) {
    auto ads = make({});
    ads->createBanner("banner", gw::BannerPosition::BottomCenter);
    ASSERT_NE(ads->banner("banner"), nullptr);
    // The banner exists from createBanner() on but is inactive until showBanner(), so a null check
    // alone does not tell whether it is visible.
    EXPECT_FALSE(ads->banner("banner")->activeSelf());
    ads->showBanner("banner");
    EXPECT_TRUE(ads->banner("banner")->activeSelf());
    ads->destroyBanner("banner");
    EXPECT_EQ(ads->banner("banner"), nullptr);
}

}  // namespace
