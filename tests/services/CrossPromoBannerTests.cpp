// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "GameComponents.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/services/PictureBytes.h"
#include "platform/services/ServiceSettings.h"
#include "platform/services/UrlOpener.h"
#include "platform/services/WebDownloader.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "services/CrossPromoBanner.h"
#include "support/LocalHttpServer.h"
#include "support/TestWorld.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Checks the cross-promotion banner from parsing its list to opening a store page. The parser is
// tested alone; the other tests use the Banner fixture, whose local server hands out lists and
// pictures and whose launcher records the addresses opened. A test spawns a banner with a list,
// starts it through Show or showOnStart, and calls settle to run frames until the downloads are
// over before it looks at the canvas. Server and world live for a whole test, so loops over cases
// destroy each canvas before the next one.
std::vector<std::string> bundlesOf(const std::vector<CrossGame>& games) {
    std::vector<std::string> out;
    for (const CrossGame& g : games)
        out.push_back(g.bundle);
    return out;
}

TEST(CrossPromoList, LinesAndFieldsSplitAsTheFormatSays) {
    struct Case {
        const char* what;
        const char* text;
        std::vector<CrossGame> games;
    };
    // ';' and ',' mean the same and may mix in one line. A missing third field becomes empty, a
    // fourth is dropped, and any run of CR and LF counts as one break, so text made of breaks
    // alone is a valid empty list.
    const Case cases[] = {
        {"two fields by ';'", "i1;com.a.b", {{"i1", "com.a.b", ""}}},
        {"four by ','", "i1,com.a.b,123,extra", {{"i1", "com.a.b", "123"}}},
        {"mixed separators", "i1;com.a.b,123", {{"i1", "com.a.b", "123"}}},
        {"empty fields count", ";com.a.b;", {{"", "com.a.b", ""}}},
        {"CR LF and blank lines",
         "\r\ni1;com.a\r\n\r\ni2;com.b\n\ri3;com.c\r",
         {{"i1", "com.a", ""}, {"i2", "com.b", ""}, {"i3", "com.c", ""}}},
        {"only line breaks", "\r\n\n", {}},
    };
    for (const Case& c : cases) {
        std::string problem;
        const auto games = parseCrossPromoList(c.text, problem);
        ASSERT_TRUE(games) << c.what << ": " << problem;
        EXPECT_EQ(*games, c.games) << c.what;
    }
    std::string problem;
    // One bad entry rejects the whole list, good neighbours included. Entries are counted from 1,
    // so "lonely" is entry 2.
    EXPECT_FALSE(parseCrossPromoList("i1;com.a\nlonely\ni3;com.c", problem));
    EXPECT_EQ(problem, "entry 2 has a single field");
    EXPECT_EQ(CrossGame("i", "com.x.y", "").GetUrl(), "market://details?id=com.x.y");
}

// A banner image under a hidden canvas, downloading from a server on 127.0.0.1.
class Banner : public ::testing::Test {
protected:
    void SetUp() override {
        registerGameComponents();
        gw::WebDownloader::Limits limits;
        // Small limits keep the failing cases quick: 500 ms in all and 65536 bytes for a download.
        limits.totalTimeoutMs = 500;
        limits.maxBytes = 64 * 1024;
        w->setService(std::make_shared<gw::WebDownloader>(limits));
        // Records the address, which is the second argument, and reports success without starting
        // anything.
        gw::UrlOpener::setLauncher([this](const std::vector<std::string>& argv) {
            opened.push_back(argv.at(1));
            return true;
        });
        server.route("/pic.png", {200, gw::test::pngBytes(6, 4)});
        server.route("/other.png", {200, gw::test::pngBytes(6, 4, 10)});
    }
    // The launcher is set for the whole process and holds this, so it must go before the fixture
    // does.
    void TearDown() override { gw::UrlOpener::setLauncher({}); }

    CrossPromoBanner& spawnBanner(const std::string& list, bool removeThisApp = true) {
        server.route("/groundworks/android.txt", {200, list});
        gw::SceneObject& canvas = w.spawn("BannerCanvas");
        // Hidden from the start, so a canvas found enabled was shown by the banner.
        canvas.addComponent<gw::Canvas>().setEnabled(false);
        gw::SceneObject& picture = w->createObject("Banner", &canvas.node());
        auto& banner = picture.addComponent<CrossPromoBanner>();
        banner.uiBannerImg = &picture.addComponent<gw::Image>();
        banner.bannerServerURL = server.url("/{0}/{1}.txt");
        banner.removeThisApp = removeThisApp;
        return banner;
    }
    // Frames until the banner's sequence has ended (the downloads run in real time).
    void settle(CrossPromoBanner& banner) {
        // One frame before counting, so that a banner shown on start has begun its sequence;
        // otherwise a count of 0 would end the wait at once.
        w.frame();
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (w->sequences().count() > 0 && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            w.frame();
        }
        ASSERT_EQ(w->sequences().count(), 0u) << "the banner's sequence ended";
        (void)banner;
    }
    static bool shown(CrossPromoBanner& banner) { return banner.CanvasBanner()->enabled(); }
    std::string line(const char* picture, const char* bundle) {
        return server.url(picture) + ";" + bundle + "\n";
    }

    // Members are destroyed in reverse order, so the world and its downloads go before the server
    // they talk to.
    gw::test::LocalHttpServer server;
    gw::test::TestWorld w;
    std::vector<std::string> opened;
};

TEST_F(Banner, AGoodListShowsAnotherGamesPictureAndATapOpensItsStorePage) {
    // The first line is this app itself and is dropped, leaving one candidate and so a fixed
    // choice.
    CrossPromoBanner& banner = spawnBanner(line("/pic.png", "com.groundworks.construction") +
                                           line("/pic.png", "com.other.game"));
    banner.Show();
    settle(banner);
    ASSERT_TRUE(shown(banner));
    EXPECT_THAT(bundlesOf(banner.tempBase), ElementsAre("com.other.game"));
    ASSERT_TRUE(banner.uiBannerImg->sprite);
    EXPECT_EQ(banner.uiBannerImg->sprite->width, 6);
    // The pivot is the middle of the 6 by 4 picture.
    EXPECT_EQ(banner.uiBannerImg->sprite->pivot, glm::ivec2(3, 2));
    EXPECT_EQ(banner.bannerAppURL, "market://details?id=com.other.game");

    gw::LogCapture log;
    banner.BtnBanner();
    // The log carries the market address, while the launcher gets the web address of the same
    // page.
    EXPECT_TRUE(log.contains("OPEN market://details?id=com.other.game"));
    EXPECT_THAT(opened,
                ElementsAre("https://play.google.com/store/apps/details?id=com.other.game"));
    EXPECT_FALSE(shown(banner));
}

TEST_F(Banner, NothingIsShownWhenTheListOrItsPictureIsMissingBrokenOrTooLarge) {
    server.route("/not-a-picture.png", {200, "<html>hi</html>"});
    // The 3000 here is well past the fixture's 500 ms, and the 102400 bytes below are more than
    // its 65536.
    server.route("/slow.png", {200, gw::test::pngBytes(6, 4), "", 3000});
    server.route("/huge.png", {200, std::string(100 * 1024, 'x')});
    struct Case {
        const char* what;
        std::string list;
        const char* logged;  // part of the warning, empty when none is expected
    };
    const Case cases[] = {
        {"empty list", "", ""},
        {"a line with one field", line("/pic.png", "com.a.b") + "lonely\n", "single field"},
        {"only this game", line("/pic.png", "com.groundworks.construction"), ""},
        {"missing picture", line("/none.png", "com.a.b"), "404"},
        {"not a picture", line("/not-a-picture.png", "com.a.b"), "not a picture"},
        {"slow picture", line("/slow.png", "com.a.b"), "timed out"},
        {"oversized picture", line("/huge.png", "com.a.b"), "larger than"},
        {"oversized list", std::string(100 * 1024, 'x'), "larger than"},
        {"hostile bundle", line("/pic.png", "com.a&hl=x"), "not an application identifier"},
    };
    for (const Case& c : cases) {
        gw::LogCapture log;
        CrossPromoBanner& banner = spawnBanner(c.list);
        banner.Show();
        settle(banner);
        EXPECT_FALSE(shown(banner)) << c.what;
        EXPECT_TRUE(banner.bannerAppURL.empty()) << c.what;
        if (*c.logged) {
            EXPECT_TRUE(log.contains(gw::LogLevel::Warning, c.logged)) << c.what;
        }
        // A bad list or picture is worth a warning at most.
        EXPECT_FALSE(log.contains(gw::LogLevel::Error, "")) << c.what;
        // Takes the banner down with its canvas, so the next case starts with a fresh one.
        w->destroyNow(banner.CanvasBanner()->object());
    }
}

TEST_F(Banner, AMissingServerOrNoAddressShowsNothing) {
    CrossPromoBanner& banner = spawnBanner("");
    banner.bannerServerURL = "http://127.0.0.1:1/{0}.txt";
    banner.Show();
    settle(banner);
    EXPECT_FALSE(shown(banner));
    banner.bannerServerURL = "";
    banner.Show();
    settle(banner);
    EXPECT_FALSE(shown(banner));
    // Neither address may lead to the fixture's own server.
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(Banner, RemoveThisDropsOnlyTheFirstExactMatch) {
    struct Case {
        const char* list;
        bool removeThisApp;
        std::vector<std::string> kept;
    };
    const Case cases[] = {
        {"p;com.groundworks.construction\np;com.groundworks.construction\n",
         true,
         {"com.groundworks.construction"}},
        {"p;Com.Groundworks.Construction\n", true, {"Com.Groundworks.Construction"}},
        {"p;com.groundworks.construction\n", false, {"com.groundworks.construction"}},
    };
    for (const Case& c : cases) {
        CrossPromoBanner& banner = spawnBanner("", c.removeThisApp);
        // Init takes the list's text directly, so no download is needed. Of two equal entries one
        // stays, and the comparison is case-sensitive.
        banner.Init(c.list);
        EXPECT_EQ(bundlesOf(banner.tempBase), c.kept) << c.list;
        w->destroyNow(banner.CanvasBanner()->object());
    }
}

TEST_F(Banner, TheFirstFrameWaitsTheDelayOrASixthOfASecond) {
    for (float delay : {0.0f, 2.0f}) {
        CrossPromoBanner& banner = spawnBanner(line("/pic.png", "com.other.game"));
        banner.showOnStart = true;
        banner.delay = delay;
        const int before = server.requestCount();
        // A delay of 0 still waits 0.15 s. No request may be made up to 0.05 s before the wait
        // ends, and the frames then run to 0.05 s after it: 1.95 and 2.05 for a delay of 2.
        const float wait = delay > 0.0f ? delay : 0.15f;
        w.run(wait - 0.05f);
        // Gives a request sent too early real time to reach the server and be counted.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_EQ(server.requestCount(), before) << "delay " << delay;
        w.run(0.1f);
        settle(banner);
        EXPECT_TRUE(shown(banner)) << "delay " << delay;
        w->destroyNow(banner.CanvasBanner()->object());
    }
    CrossPromoBanner& idle = spawnBanner("");
    w.frame();
    EXPECT_EQ(idle.delay, -1.0f) << "not shown on start";
}

TEST_F(Banner, TheBuildsListServerStandsForTheScenes) {
    auto settings = std::make_shared<gw::ServiceSettings>();
    settings->crossPromoServer = server.url("/{0}/{1}.txt");
    w->setService(settings);
    CrossPromoBanner& banner = spawnBanner(line("/pic.png", "com.other.game"));
    // The banner can only be shown if the setting's address is used instead of this one.
    banner.bannerServerURL = "http://127.0.0.1:1/unused";
    banner.showOnStart = true;
    settle(banner);
    EXPECT_TRUE(shown(banner));
}

TEST_F(Banner, TheCompanyWordIsTheIdentifiersSecondPart) {
    CrossPromoBanner& banner = spawnBanner("");
    EXPECT_EQ(banner.GetCompanyName(), "groundworks");
}

}  // namespace
