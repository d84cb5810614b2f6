// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GameComponents.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/Button.h"
#include "services/SocialLinks.h"
#include "services/URLButton.h"
#include "services/VTSocialButtons.h"
#include "support/TestWorld.h"

namespace {

using ::testing::ElementsAre;
using VT::Utilites::VTSocialButtons;

// Checks which addresses the social, rating and free-games buttons open, and how they depend on
// the application identifier. The fixture swaps the launcher for one that appends each address to
// opened, so tests click a button or call its method and compare that list in order. Privacy pages
// and publisher names come from two tables looked up by identifier, which the last test checks
// directly. This prefix plus an identifier is the store page expected throughout.
constexpr const char* kStorePage = "https://play.google.com/store/apps/details?id=";

// Buttons of a menu screen; what they open is recorded instead of started.
class StoreLinks : public ::testing::Test {
protected:
    void SetUp() override {
        registerGameComponents();
        // Build kind and identifier belong to the whole process, so they are saved before the
        // first change and put back in TearDown.
        development_ = gw::Application::isDevelopmentBuild();
        identifier_ = gw::Application::identifier();
        gw::Application::setDevelopmentBuild(false);
        gw::UrlOpener::setLauncher([this](const std::vector<std::string>& argv) {
            opened.push_back(argv.at(1));
            return true;
        });
    }
    void TearDown() override {
        gw::UrlOpener::setLauncher({});
        gw::Application::setDevelopmentBuild(development_);
        gw::Application::setIdentifier(identifier_);
    }
    // Each call spawns its own object; the world owns the button returned.
    gw::Button& button(const char* name) { return w.spawn(name).addComponent<gw::Button>(); }

    gw::test::TestWorld w;
    std::vector<std::string> opened;

private:
    bool development_ = true;
    std::string identifier_;
};

TEST_F(StoreLinks, SocialButtonsOpenTheAddressesBuiltOnTheirFirstFrame) {
    auto& social = w.spawn("Social").addComponent<VTSocialButtons>();
    social.privacyButton = &button("Privacy");
    social.facebookButton = &button("Facebook");
    social.vkButton = &button("Vk");
    social.title = "Dig & build";
    w.frame();
    // Set after the frame that built the addresses, so this title must not turn up in them.
    social.title = "changed later";
    const std::string bundle = "com.groundworks.construction";
    social.privacyButton->click();
    social.facebookButton->click();
    social.vkButton->click();
    EXPECT_THAT(
        opened,
        ElementsAre("https://groundworks.example/privacy",
                    "https://m.facebook.com/sharer.php?u=" + std::string(kStorePage) + bundle,
                    "https://vk.com/share.php?url=" + std::string(kStorePage) + bundle +
                        "&title=Dig & build"));
}

TEST_F(StoreLinks, TheVkAddressCarriesOnlyTheTextsThatAreSet) {
    VTSocialButtons& social = w.spawn("Social").addComponent<VTSocialButtons>();
    // No frame runs here: GetVkURL builds its address from the fields at each call, so one
    // component serves all the cases.
    social.bundle = "com.x.y";
    const std::string base = "https://vk.com/share.php?url=" + std::string(kStorePage) + "com.x.y";
    struct Case {
        const char* title;
        const char* description;
        std::string address;
    };
    const Case cases[] = {
        {"", "", base},
        {"", "Fun", base + "&description=Fun"},
        {"T", "", base + "&title=T"},
        {"T T", "D", base + "&title=T T&description=D"},
    };
    for (const Case& c : cases) {
        social.title = c.title;
        social.description = c.description;
        EXPECT_EQ(social.GetVkURL(), c.address);
    }
}

TEST_F(StoreLinks, AnUnknownOrShortIdentifierHasNoPrivacyPageAndKeepsTheScenesCompanyName) {
    struct Case {
        const char* bundle;
        const char* privacy;  // empty: unknown account
        const char* company;
    };
    // The two lookups differ on short identifiers: com.groundwork still finds a privacy page but
    // no publisher, and com.groun finds neither.
    const Case cases[] = {
        // bundle                          privacy                                  company
        {"com.groundworks.construction", "https://groundworks.example/privacy",
         "Groundworks+Games"},
        {"com.digsite.fun.excavator", "https://groundworks.example/workshop/privacy",
         "Dig+Site+Studio"},
        {"com.unknown.publisher.game", "", "Scene+Name"},
        {"com.groun", "", "Scene+Name"},
        {"com.groundwork", "https://groundworks.example/privacy", "Scene+Name"},
    };
    for (const Case& c : cases) {
        gw::LogCapture log;
        VTSocialButtons& social = w.spawn("Social").addComponent<VTSocialButtons>();
        social.bundle = c.bundle;
        EXPECT_EQ(social.GetPrivacyURL(), c.privacy) << c.bundle;
        // The warning must come exactly when there is no privacy address, so the two conditions
        // are compared with each other.
        EXPECT_EQ(log.contains(gw::LogLevel::Warning,
                               "Vantorel.Utilites.VTSocialButtons: Unknown account"),
                  *c.privacy == '\0')
            << c.bundle;
        URLButton& links = w.spawn("Links").addComponent<URLButton>();
        links.bundle = c.bundle;
        // A known publisher replaces this name; for an unknown one it has to survive the call.
        links.companyName = "Scene+Name";
        links.SetCompanyName();
        EXPECT_EQ(links.companyName, c.company) << c.bundle;
    }
}

TEST_F(StoreLinks, RateAndFreeGamesOpenTheStoreAndLogOnlyInDevelopmentBuilds) {
    for (bool development : {false, true}) {
        gw::Application::setDevelopmentBuild(development);
        // Both rounds share the fixture, so addresses from the first must be cleared.
        opened.clear();
        gw::LogCapture log;
        URLButton& links = w.spawn("Links").addComponent<URLButton>();
        links.RateUs();
        links.FreeGamesBtn();
        EXPECT_THAT(opened,
                    ElementsAre(std::string(kStorePage) + "com.groundworks.construction",
                                "https://play.google.com/store/search?q=pub:Groundworks+Games"));
        // One log line for each of the two calls in a development build, none otherwise.
        EXPECT_EQ(log.lines().size(), development ? 2u : 0u);
    }
}

TEST(PublisherTables, OurOwnIdentifierHasARowInBoth) {
    // Pins the row counts, so adding or removing a row means changing these numbers too.
    EXPECT_EQ(privacyTable().size(), 11u);
    EXPECT_EQ(publisherTable().size(), 5u);
    EXPECT_TRUE(privacyAddressFor("com.groundworks.construction"));
    EXPECT_TRUE(publisherFor("com.groundworks.construction"));
}

}  // namespace
