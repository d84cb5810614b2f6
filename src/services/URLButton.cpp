// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "services/URLButton.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/services/UrlOpener.h"
#include "services/SocialLinks.h"

// Opens store links for the running game and its publisher. onCreate stores the application's
// identifier in bundle, and RateUs puts it into a details link. FreeGamesBtn first has
// SetCompanyName look it up in the publisher table, then searches the store by companyName.
void URLButton::describe(gw::TypeBuilder<URLButton>& t) {
    t.field("bundle", &URLButton::bundle);
    t.field("companyName", &URLButton::companyName);
    t.operation("RateUs", &URLButton::RateUs);
    t.operation("FreeGamesBtn", &URLButton::FreeGamesBtn);
    t.operation("SetCompanyName", &URLButton::SetCompanyName);
}

void URLButton::onCreate() {
    // Replaces whatever the field held, so the rating link and the publisher lookup follow the
    // running build.
    bundle = gw::Application::identifier();
}

void URLButton::RateUs() {
    if (gw::Application::isDevelopmentBuild())
        gw::logInfo(bundle);
    gw::UrlOpener::open("market://details?id=" + bundle);
}

void URLButton::FreeGamesBtn() {
    SetCompanyName();
    if (gw::Application::isDevelopmentBuild())
        gw::logInfo(companyName);
    gw::UrlOpener::open("market://search?q=pub:" + companyName);
}

void URLButton::SetCompanyName() {
    if (const auto name = publisherFor(bundle))
        companyName = std::string(*name);
}
