// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/services/ApplicationIdentifier.h"
#include "platform/services/UrlOpener.h"

namespace {

using ::testing::ElementsAre;

// Records the argument vectors the opener would start.
class UrlOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        gw::UrlOpener::setLauncher([this](const std::vector<std::string>& argv) {
            started.push_back(argv);
            return true;
        });
    }
    void TearDown() override { gw::UrlOpener::setLauncher({}); }

    std::vector<std::vector<std::string>> started;
};

TEST_F(UrlOpenerTest, WebAddressesGoToXdgOpenAsOneArgumentAndStoreLinksBecomeTheStorePage) {
    struct Case {
        const char* asked;
        const char* opened;
    };
    const Case cases[] = {
        // asked                                     opened
        {"https://example.org/a?b=c&d=e", "https://example.org/a?b=c&d=e"},
        {"HTTP://example.org/", "HTTP://example.org/"},
        {"market://details?id=com.example.game",
         "https://play.google.com/store/apps/details?id=com.example.game"},
        {"market://search?q=pub:Groundworks+Games",
         "https://play.google.com/store/search?q=pub:Groundworks+Games"},
        // A shell would split or run these; xdg-open receives them whole.
        {"https://example.org/$(reboot)`id`;|&", "https://example.org/$(reboot)`id`;|&"},
        {"https://x.org/?t=a b --help", "https://x.org/?t=a b --help"},
    };
    for (const Case& c : cases) {
        started.clear();
        EXPECT_TRUE(gw::UrlOpener::open(c.asked)) << c.asked;
        EXPECT_THAT(started, ElementsAre(ElementsAre("xdg-open", c.opened))) << c.asked;
    }
}

TEST_F(UrlOpenerTest, OtherSchemesAndAddressesWithControlCharactersAreNeverStarted) {
    gw::LogCapture log;
    for (const char* url :
         {"", "file:///etc/passwd", "javascript:alert(1)", "-e", "--help https://x.org",
          " https://x.org/", "https://x.org/\nrm", "https://x.org/\x1b[2J", "https://",
          "https:///path", "ssh://host", "market://launch?id=x", "data:text/html,hi",
          "mailto:a@b.c", "market:details?id=x"}) {
        EXPECT_FALSE(gw::UrlOpener::open(url)) << url;
    }
    EXPECT_TRUE(started.empty());
    EXPECT_TRUE(log.contains(gw::LogLevel::Warning, "only http, https and store links"));
}

TEST(ApplicationIdentifier, AcceptsStoreIdentifiersOnly) {
    struct Case {
        const char* id;
        bool valid;
    };
    const Case cases[] = {
        // id                                  valid
        {"com.groundworks.construction", true},
        {"Com.Example.Game_2", true},
        {"a.b", true},
        {"single", false},
        {"", false},
        {".com.x", false},
        {"com..x", false},
        {"com.x.", false},
        {"com.1x", false},
        {"com.x&hl=ru", false},
        {"com.x?id=evil", false},
        {"com.x/../y", false},
        {"com.x y", false},
        {"com.x#frag", false},
        {"com.x\n", false},
        {"com.\xd0\xb0pp", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(gw::isApplicationIdentifier(c.id), c.valid) << c.id;
    EXPECT_FALSE(gw::isApplicationIdentifier("a." + std::string(200, 'b'))) << "too long";
}

}  // namespace
