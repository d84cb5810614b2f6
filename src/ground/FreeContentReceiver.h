// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "ground/UnloadingZoneContent.h"
#include "platform/core/Component.h"

namespace Construction {

// A zone that swallows whole content objects entering its trigger volume.
class FreeContentReceiver : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<FreeContentReceiver>&) {}

    gw::Ref<UnloadingZoneContent> zone;  // the one on this object

    void onTriggerEnter(gw::Collider& other) override;

protected:
    void onCreate() override;
};

}  // namespace Construction
