// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/services/ServiceSetup.h"

#include <chrono>
#include <filesystem>

#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/services/LocalAdsProvider.h"
#include "platform/services/ReminderScheduler.h"
#include "platform/services/UrlOpener.h"
#include "platform/services/WebDownloader.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

class ServiceSetup : public testing::TestWithParam<ServicesMode> {
protected:
    void SetUp() override {
        data_ = std::filesystem::temp_directory_path() /
                ("gw-service-setup-" + std::to_string(::getpid()));
        std::filesystem::create_directories(data_);
        installServices(w.world(), std::make_shared<ServiceSettings>(), data_.string(), GetParam());
    }
    void TearDown() override {
        UrlOpener::setLauncher({});
        w->setService<ReminderScheduler>(nullptr);
        std::filesystem::remove_all(data_);
    }

    test::TestWorld w;
    std::filesystem::path data_;
};

// The recorded run and its playback may run at any speed: what the services answer must come at
// the same frame of both, so no answer may wait on the wall clock or the network.
TEST_P(ServiceSetup, AnswersOnTheGamesClockOnly) {
    auto* ads = dynamic_cast<LocalAdsProvider*>(w->service<AdsProvider>());
    ASSERT_NE(ads, nullptr);
    ads->initialize();
    ads->deliverNotifications();
    ads->loadInterstitial("unit");
    w.run(1.5f);  // past the 1 s load delay in game time, in far less wall time
    ads->deliverNotifications();
    EXPECT_TRUE(ads->isInterstitialReady("unit")) << "the ad is ready after 1.5 s of game time";

    const std::shared_future<WebResponse> answer =
        w->service<WebDownloader>()->fetch("http://127.0.0.1:9/list.txt");
    ASSERT_EQ(answer.wait_for(std::chrono::seconds(0)), std::future_status::ready)
        << "a download answers at once, the same on every run";
    EXPECT_FALSE(answer.get().ok);
    EXPECT_NE(answer.get().error.find("off while a replay"), std::string::npos)
        << answer.get().error;
}

TEST_P(ServiceSetup, OnlyAPlaybackLeavesTheDesktopAndRemindersAlone) {
    const bool playback = GetParam() == ServicesMode::Replayed;
    EXPECT_EQ(w->service<ReminderScheduler>() == nullptr, playback)
        << "a recorded run is a player's run: its reminders are real";
    if (!playback)
        return;
    LogCapture log;
    EXPECT_TRUE(UrlOpener::open("https://example.org/rate"));
    EXPECT_TRUE(log.contains("A replay opens no address (https://example.org/rate)"));
}

INSTANTIATE_TEST_SUITE_P(Modes, ServiceSetup,
                         testing::Values(ServicesMode::Recorded, ServicesMode::Replayed));

}  // namespace
}  // namespace gw
