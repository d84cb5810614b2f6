// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "services/ServiceComponents.h"

#include "platform/core/Reflection.h"
#include "services/CrossPromoBanner.h"
#include "services/URLButton.h"
#include "services/VTAdsManager.h"
#include "services/VTSocialButtons.h"
#include "services/VT_Notifications.h"

void registerServiceComponents() {
    auto& r = gw::ComponentRegistry::global();
    r.add<CrossPromoBanner>("CrossPromoBanner");
    r.add<URLButton>("URLButton");
    r.add<VTAdsManager>("VTAdsManager");
    r.add<VT::Utilites::VTSocialButtons>("VTSocialButtons");
    r.add<VT_Notifications>("VT_Notifications");
}
