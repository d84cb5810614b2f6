// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "services/VTSocialButtons.h"

#include <string>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/services/UrlOpener.h"
#include "services/SocialLinks.h"

namespace VT::Utilites {

// Builds the addresses behind a menu's buttons once, at start, and opens one when its button is
// clicked. onStart takes the application identifier into bundle, the Get methods build addresses
// from it, and SetUpButton stores the result as the argument of a click action that calls OpenURL.
// A later change to title, description or bundle therefore doesn't reach buttons that are already
// bound.
static_assert(std::char_traits<char>::length(VTSocialButtons::ANDROID_URL_CONSTANT_PART) == 46);

void VTSocialButtons::describe(gw::TypeBuilder<VTSocialButtons>& t) {
    t.field("title", &VTSocialButtons::title);
    t.field("description", &VTSocialButtons::description);
    t.field("facebookButton", &VTSocialButtons::facebookButton);
    t.field("vkButton", &VTSocialButtons::vkButton);
    t.field("privacyButton", &VTSocialButtons::privacyButton);
    t.field("bundle", &VTSocialButtons::bundle);
    t.operation("OpenURL", &VTSocialButtons::OpenURL);
}

void VTSocialButtons::onStart() {
    // Must come before the Get methods, which read bundle; a value set in the scene is overwritten
    // here.
    bundle = gw::Application::identifier();
    SetUpButton(privacyButton.get(), GetPrivacyURL());
    SetUpButton(facebookButton.get(), GetFacebookURL());
    SetUpButton(vkButton.get(), GetVkURL());
}

void VTSocialButtons::SetUpButton(gw::Button* button, const std::string& url) {
    // The action names its method as text, so "OpenURL" must match the operation registered in
    // describe.
    if (button)
        button->onClick.actions.push_back({&object(), "VTSocialButtons", "OpenURL", url});
}

std::string VTSocialButtons::GetPrivacyURL() const {
    if (const auto address = privacyAddressFor(bundle))
        return std::string(*address);
    gw::logWarning("Vantorel.Utilites.VTSocialButtons: Unknown account");
    return {};
}

std::string VTSocialButtons::GetFacebookURL() const {
    return std::string("https://m.facebook.com/sharer.php?u=") + ANDROID_URL_CONSTANT_PART + bundle;
}

std::string VTSocialButtons::GetVkURL() const {
    std::string url =
        std::string("https://vk.com/share.php?url=") + ANDROID_URL_CONSTANT_PART + bundle;
    // An empty title or description adds no parameter; with both empty the address ends in the
    // bundle.
    if (!title.empty())
        url += "&title=" + title;
    if (!description.empty())
        url += "&description=" + description;
    return url;
}

void VTSocialButtons::OpenURL(std::string url) {
    gw::UrlOpener::open(url);
}

}  // namespace VT::Utilites
