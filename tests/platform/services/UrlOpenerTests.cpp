// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/core/Log.h"
#include "platform/services/ApplicationIdentifier.h"
#include "platform/services/UrlOpener.h"

namespace {

using ::testing::ElementsAre;

// Records the argument vectors the opener would start.
class UrlOpenerTest : public ::testing::Test {
protected:
    // Takes the place of the real launcher, so no process is started; returning true reports a
    // successful start to open().
    void SetUp() override {
        gw::UrlOpener::setLauncher([this](const std::vector<std::string>& argv) {
            started.push_back(argv);
            return true;
        });
    }
    // The launcher holds a pointer to this fixture and must be gone before the fixture is.
    void TearDown() override { gw::UrlOpener::setLauncher({}); }

    std::vector<std::vector<std::string>> started;
};

TEST_F(UrlOpenerTest, WebAddressesGoToXdgOpenAsOneArgumentAndStoreLinksBecomeTheStorePage) {
    struct Case {
        const char* asked;
        const char* opened;
    };
    // Web addresses stay as they are, even an upper-case scheme. For store links only the front
    // changes: "details" goes under store/apps, "search" directly under store, and the query is
    // kept.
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
        // The nested matchers demand exactly one start with exactly two arguments, so an address
        // split at a space would fail.
        EXPECT_THAT(started, ElementsAre(ElementsAre("xdg-open", c.opened))) << c.asked;
    }
}

TEST_F(UrlOpenerTest, OtherSchemesAndAddressesWithControlCharactersAreNeverStarted) {
    gw::LogCapture log;
    // Besides foreign schemes the list has near misses: a leading space, a missing host, a store
    // link of another kind and one without the slashes.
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

// Uses the real launcher with a script of its own named xdg-open, to check what a started program
// receives.
TEST(UrlOpenerDesktop, StartsXdgOpenFromThePathWithTheAddressAsItsOnlyArgument) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("gw-xdg-open-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::filesystem::path seen = dir / "seen.txt";
    {
        std::ofstream script(dir / "xdg-open");
        // The script writes its argument count and then each argument, each followed by a bar. It
        // writes to a temporary name and renames it, so seen.txt appears only when complete.
        script << "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > \"" << seen.string() << ".tmp\"\nmv \""
               << seen.string() << ".tmp\" \"" << seen.string() << "\"\n";
    }
    std::filesystem::permissions(dir / "xdg-open", std::filesystem::perms::owner_all);
    // Copied into a string because the pointer from getenv() may become invalid once setenv()
    // changes the variable.
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (dir.string() + ":" + path).c_str(), 1);
    // The test folder stands first in PATH here, so its script is found before an installed
    // xdg-open. PATH is put back before any check can end the test.
    const bool started = gw::UrlOpener::open("market://details?id=com.groundworks.construction");
    ::setenv("PATH", path.c_str(), 1);
    ASSERT_TRUE(started);
    // The script runs as a separate process, so its file is awaited for up to about 5 s.
    for (int i = 0; i < 500 && !std::filesystem::exists(seen); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(seen);
    std::string args;
    std::getline(in, args);
    // The leading 1 is the argument count: the address arrived whole and nothing came with it.
    EXPECT_EQ(args,
              "1|https://play.google.com/store/apps/details?id=com.groundworks.construction|");
}

TEST(ApplicationIdentifier, AcceptsStoreIdentifiersOnly) {
    struct Case {
        const char* id;
        bool valid;
    };
    // Valid identifiers have at least two parts joined by single dots. A part may not be empty or
    // start with a digit, and spaces, line ends, address punctuation and non-ASCII bytes are
    // refused.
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
    // The form is right, two parts of letters, so only its length of 202 characters can be the
    // reason for the refusal.
    EXPECT_FALSE(gw::isApplicationIdentifier("a." + std::string(200, 'b'))) << "too long";
}

}  // namespace
