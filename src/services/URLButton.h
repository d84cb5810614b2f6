// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "platform/core/Component.h"

// Opens the store on this game's page (to rate it) or on the publisher's other games.
class URLButton : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<URLButton>& t);

    std::string bundle;
    std::string companyName;  // words joined by '+'; stays when no publisher row matches

    void RateUs();
    void FreeGamesBtn();
    void SetCompanyName();

protected:
    void onCreate() override;
};
