// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/ui/Button.h"

namespace VT::Utilites {

// Wires the privacy-policy and the two share buttons of a menu screen to addresses built from
// this game's application identifier.
class VTSocialButtons : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<VTSocialButtons>& t);

    static constexpr const char* ANDROID_URL_CONSTANT_PART =
        "https://play.google.com/store/apps/details?id=";

    std::string title;
    std::string description;
    gw::Ref<gw::Button> facebookButton;
    gw::Ref<gw::Button> vkButton;
    gw::Ref<gw::Button> privacyButton;
    std::string bundle;

    void SetUpButton(gw::Button* button, const std::string& url);
    std::string GetPrivacyURL() const;
    std::string GetFacebookURL() const;
    std::string GetVkURL() const;

    // What a bound button's click calls.
    void OpenURL(std::string url);

protected:
    void onStart() override;
};

}  // namespace VT::Utilites
