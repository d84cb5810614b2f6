// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GameComponents.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "services/AdsSdkKey.h"
#include "services/IInterstitialAds.h"
#include "services/RecordingAds.h"
#include "services/VTAdsManager.h"
#include "support/TestWorld.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Counts the raises of one of the manager's events while it lives.
class Listen {
public:
    // The handler captures this object's address, so the destructor has to unsubscribe it: the
    // events are static members of the manager and outlast a single test.
    explicit Listen(AdEvent& event) : event_(event) {
        id_ = event_.subscribe([this] { ++count; });
    }
    ~Listen() { event_.unsubscribe(id_); }
    int count = 0;

private:
    AdEvent& event_;
    int id_ = 0;
};

// Each test gets a headless world whose ads provider only records. A test drives the manager
// through its own methods or through the provider's notifications, then compares the journal of
// provider calls, the event counts or the fake ad's canvas.
class AdsManager : public ::testing::Test {
protected:
    void SetUp() override {
        registerGameComponents();
        // The flag is global to the process, so its old value is kept here and put back in
        // TearDown; otherwise later tests would inherit the release setting.
        development_ = gw::Application::isDevelopmentBuild();
        gw::Application::setDevelopmentBuild(false);
        // The provider is registered before a test spawns its manager, which looks for it when it
        // starts.
        w->setService<gw::AdsProvider>(ads);
        w.spawn("EventSystem").addComponent<gw::EventSystem>();
    }
    void TearDown() override { gw::Application::setDevelopmentBuild(development_); }

    // A manager object with its fake-ad canvas, as the scenes have it.
    VTAdsManager& spawnManager(bool usesSdk = true, const char* name = "AdsManager") {
        gw::SceneObject& root = w.spawn(name);
        gw::SceneObject& canvas = w->createObject("AdCanvas", &root.node());
        canvas.addComponent<gw::Canvas>();
        w->createObject("FakeMessageText", &canvas.node()).addComponent<gw::Text>();
        w->createObject("CloseButton", &canvas.node()).addComponent<gw::Button>();
        // The manager is added last because it already closes its canvas while being added, so the
        // canvas and its children must exist by then. The fields below are set afterwards but
        // before the first frame, which is when the provider is started.
        auto& manager = root.addComponent<VTAdsManager>();
        manager.isUsedAdsSDK = usesSdk;
        manager.interstitialId = "inter";
        manager.rewardedId = "reward";
        manager.bannerId = "banner";
        return manager;
    }
    // The manager with the provider initialised and both first loads asked for.
    VTAdsManager& initialisedManager() {
        VTAdsManager& manager = spawnManager();
        // The frame lets the manager start the provider, and the notification then makes it ask
        // for both loads. Clearing the journal leaves a test with only the calls it causes itself.
        w.frame();
        ads->notifications().initialised();
        ads->journal.clear();
        return manager;
    }
    // False as well when the manager holds no canvas object, so a test need not check the handle
    // first.
    bool fakeAdShown(VTAdsManager& m) { return m.adCanvasGO && m.adCanvasGO->activeSelf(); }

    gw::test::TestWorld w;
    // Shared between the world, which hands it to the manager, and the test, which raises its
    // notifications and reads its journal.
    std::shared_ptr<gw::test::RecordingAds> ads = std::make_shared<gw::test::RecordingAds>();

private:
    bool development_ = true;
};

// The first manager is reachable through both its own static handle and the interface the mission
// code uses, and it is moved to the persistent scene. A second one must not take over either
// handle.
TEST_F(AdsManager, TheFirstManagerSurvivesAndServesTheMissionRunnerLaterOnesDestroyThemselves) {
    VTAdsManager& first = spawnManager();
    EXPECT_EQ(VTAdsManager::Instance.get(), &first);
    EXPECT_EQ(Construction::IInterstitialAds::Instance(), &first);
    EXPECT_EQ(&first.object().scene(), &w->persistentScene());
    spawnManager(true, "Later");
    // The later manager's object is looked up only after a frame, by which time its destruction
    // has been carried out.
    w.frame();
    EXPECT_EQ(w->findObject("Later"), nullptr);
    EXPECT_EQ(VTAdsManager::Instance.get(), &first);
}

// Starting has two steps: the first frame passes the key and initialises, and no load may be asked
// for until the provider reports that it is up. The journal is cleared in between so that each
// step is matched exactly.
TEST_F(AdsManager, StartsTheProviderWithTheBuildKeyAndLoadsBothPlacementsOnceItIsUp) {
    ASSERT_TRUE(isWellFormedSdkKey(adsSdkKey())) << "the build's key has the provider's form";
    gw::LogCapture log;
    spawnManager();
    w.frame();
    EXPECT_THAT(ads->journal, ElementsAre("key " + adsSdkKey(), "initialize"));
    ads->journal.clear();
    ads->notifications().initialised();
    EXPECT_THAT(ads->journal, ElementsAre("load interstitial inter", "load rewarded reward"));
    for (const std::string& line : log.texts())
        EXPECT_EQ(line.find(adsSdkKey()), std::string::npos) << "the key is never logged";
}

// With the SDK switched off not even the key reaches the provider, yet the debug flag still brings
// up the fake ad.
TEST_F(AdsManager, WithoutTheSdkOnlyTheFakeAdCanAppear) {
    VTAdsManager& manager = spawnManager(false);
    w.frames(3);
    EXPECT_THAT(ads->journal, IsEmpty());
    manager.isDebugAds = true;
    manager.ShowInterstitial();
    EXPECT_TRUE(fakeAdShown(manager));
}

// A failed load waits before it is asked for again, while an ad that failed to display is replaced
// at once, with no frame needed in between.
TEST_F(AdsManager, FailedLoadsRetryEveryThreeSecondsAndFailedShowsLoadAtOnce) {
    initialisedManager();
    ads->notifications().interstitialLoadFailed("inter", 204);
    ads->notifications().rewardedLoadFailed("reward", 204);
    // The two runs bracket the delay: nothing may be requested by 2.9 seconds, and both retries
    // must be there by 3.1.
    w.run(2.9f);
    EXPECT_THAT(ads->journal, IsEmpty());
    w.run(0.2f);
    EXPECT_THAT(ads->journal, ElementsAre("load interstitial inter", "load rewarded reward"));
    ads->journal.clear();
    ads->notifications().interstitialDisplayFailed("inter", -1);
    ads->notifications().rewardedDisplayFailed("reward", -1);
    EXPECT_THAT(ads->journal, ElementsAre("load interstitial inter", "load rewarded reward"));
}

// Hiding an interstitial completes it. For a rewarded ad the reward and the hiding are handled
// separately: the reward raises the completed event, the hiding raises the incomplete one even
// after a reward, and each asks for a load. That is why the journal holds two rewarded loads.
TEST_F(AdsManager, HidingAndRewardsRaiseTheirEventsAndLoadTheNextAd) {
    initialisedManager();
    Listen interstitial(VTAdsManager::InterstitialCompleted);
    Listen complete(VTAdsManager::IncentivizedComplited);
    Listen incomplete(VTAdsManager::IncentivizedIncomplited);
    ads->notifications().interstitialHidden("inter");
    // Watched to the end: the reward, then the hiding.
    ads->notifications().rewardReceived("reward", "coins", 1);
    ads->notifications().rewardedHidden("reward");
    EXPECT_EQ(interstitial.count, 1);
    EXPECT_EQ(complete.count, 1);
    EXPECT_EQ(incomplete.count, 1);
    EXPECT_THAT(ads->journal, ElementsAre("load interstitial inter", "load rewarded reward",
                                          "load rewarded reward"));
}

// Interstitials use the fake ad when either flag is set, rewarded ads only when isDebugAds is set.
// With a development build and isDebugAds off, the interstitial shows the fake text while the
// rewarded request still goes to the provider.
TEST_F(AdsManager, TheFakeAdStandsInForInterstitialsInDevelopmentBuildsButNotForRewardedOnes) {
    VTAdsManager& manager = initialisedManager();
    struct Case {
        bool development;
        bool debugAds;
        const char* interstitial;  // the fake ad's text, or the provider's request
        const char* rewarded;
    };
    const Case cases[] = {
        // development  debugAds  interstitial              rewarded
        {false, false, "show interstitial inter", "show rewarded reward"},
        {true, false, "Interstitial", "show rewarded reward"},
        {false, true, "Interstitial", "Incentivized"},
    };
    for (const Case& c : cases) {
        gw::Application::setDevelopmentBuild(c.development);
        manager.isDebugAds = c.debugAds;
        for (auto [show, expected] : {std::pair{&VTAdsManager::ShowInterstitial, c.interstitial},
                                      std::pair{&VTAdsManager::ShowRewarded, c.rewarded}}) {
            // Both the journal and the canvas are reset before each call, since a fake ad left
            // open by the previous case would be taken for this one's result.
            ads->journal.clear();
            manager.CloseFakeAd();
            (manager.*show)();
            // Exactly one of the two may happen: a fake ad with the expected text and no provider
            // call, or the expected provider call and no fake ad.
            if (fakeAdShown(manager)) {
                EXPECT_EQ(manager.fakeAdevertText->text, expected);
                EXPECT_THAT(ads->journal, IsEmpty());
            } else {
                EXPECT_THAT(ads->journal, ElementsAre(expected));
            }
        }
    }
}

// The listeners are created before the manager so that they also catch the event raised while it
// is being added. Closing after ShowRewarded then brings the interstitial count from 1 to 2 and
// leaves the rewarded count at 0.
TEST_F(AdsManager, ClosingTheFakeAdRaisesInterstitialCompletedWhateverItShowed) {
    Listen interstitial(VTAdsManager::InterstitialCompleted);
    Listen complete(VTAdsManager::IncentivizedComplited);
    VTAdsManager& manager = spawnManager();
    EXPECT_EQ(interstitial.count, 1) << "the canvas is closed once at creation";
    EXPECT_FALSE(fakeAdShown(manager));
    manager.isDebugAds = true;
    manager.ShowRewarded();
    ASSERT_TRUE(fakeAdShown(manager));
    manager.fakeAdevertButton->click();
    EXPECT_FALSE(fakeAdShown(manager));
    EXPECT_EQ(interstitial.count, 2);
    EXPECT_EQ(complete.count, 0);
}

// Requests are neither merged nor restarted by a later one. Asked for at 0 and 1 seconds, the
// banners appear at about 2 and 3 seconds, each adding a create and a show entry to the journal.
TEST_F(AdsManager, EachBannerRequestPutsUpABannerTwoSecondsLater) {
    VTAdsManager& manager = initialisedManager();
    manager.ShowBanner();
    EXPECT_THAT(ads->journal, IsEmpty()) << "isNeedBanner is off";
    manager.isNeedBanner = true;
    manager.ShowBanner();
    w.run(1.0f);
    manager.ShowBanner();
    // This is 2.1 seconds after the first request but only 1.1 after the second, so just the first
    // banner is up.
    w.run(1.1f);
    EXPECT_THAT(ads->journal, ElementsAre("create banner bottom banner", "show banner banner"));
    w.run(1.0f);
    EXPECT_EQ(ads->journal.size(), 4u);
    manager.HideBanner();
    EXPECT_EQ(ads->journal.back(), "destroy banner banner");
}

TEST_F(AdsManager, ASceneWithoutAnEventSystemIsReportedAndTheManagerWorksOn) {
    // Removes the event system that SetUp made before the manager is spawned, because the error is
    // logged while the manager is being added.
    w->destroyNow(*w->findObject("EventSystem"));
    gw::LogCapture log;
    VTAdsManager& manager = spawnManager();
    EXPECT_TRUE(
        log.contains(gw::LogLevel::Error, "It seems that the scene doesn't have EventSystem."));
    manager.isDebugAds = true;
    manager.ShowInterstitial();
    EXPECT_TRUE(fakeAdShown(manager));
}

// Covers the length on both sides, with 85 and 87 characters, and the alphabet separately: the
// keys ending in an equals sign or a space have the right length of 86, so only the character can
// make them fail.
TEST(AdsSdkKey, OnlyEightySixLettersDigitsDashesAndUnderscoresPass) {
    const std::string good(86, 'a');
    EXPECT_TRUE(isWellFormedSdkKey(good));
    EXPECT_TRUE(isWellFormedSdkKey(std::string(43, '-') + std::string(43, '_')));
    EXPECT_FALSE(isWellFormedSdkKey(good.substr(1)));
    EXPECT_FALSE(isWellFormedSdkKey(good + "a"));
    EXPECT_FALSE(isWellFormedSdkKey(good.substr(1) + "="));
    EXPECT_FALSE(isWellFormedSdkKey(good.substr(1) + " "));
    EXPECT_FALSE(isWellFormedSdkKey(""));
}

}  // namespace
