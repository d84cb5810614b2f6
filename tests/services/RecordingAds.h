// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "platform/services/AdsProvider.h"

namespace gw::test {

// An ads provider that writes every request into a journal; the test raises its notifications
// through notifications() directly.
class RecordingAds : public AdsProvider {
public:
    // Holds the requests in the order they came, so tests can check the sequence as well as the
    // content.
    std::vector<std::string> journal;
    // One answer for both kinds of ad and for any unit; asking is not written to the journal.
    bool ready = false;

    void setSdkKey(const std::string& key) override { journal.push_back("key " + key); }
    void initialize() override { journal.push_back("initialize"); }
    void loadInterstitial(const std::string& unit) override { note("load interstitial", unit); }
    bool isInterstitialReady(const std::string&) const override { return ready; }
    void showInterstitial(const std::string& unit) override { note("show interstitial", unit); }
    void loadRewarded(const std::string& unit) override { note("load rewarded", unit); }
    bool isRewardedReady(const std::string&) const override { return ready; }
    void showRewarded(const std::string& unit) override { note("show rewarded", unit); }
    void createBanner(const std::string& unit, BannerPosition position) override {
        // Any position other than BottomCenter is written as top.
        note(
            position == BannerPosition::BottomCenter ? "create banner bottom" : "create banner top",
            unit);
    }
    void showBanner(const std::string& unit) override { note("show banner", unit); }
    void destroyBanner(const std::string& unit) override { note("destroy banner", unit); }
    // Nothing is queued here, because the test raises notifications itself.
    void deliverNotifications() override {}

private:
    // Joins with one space: "show banner" and unit "u1" give "show banner u1".
    void note(const std::string& what, const std::string& unit) {
        journal.push_back(what + " " + unit);
    }
};

}  // namespace gw::test
