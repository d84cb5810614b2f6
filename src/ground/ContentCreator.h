// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "ground/Content.h"
#include "ground/IContentReceiveListener.h"
#include "ground/UnloadingZoneContent.h"
#include "platform/core/Component.h"

namespace Construction {

// Grows a hill, one part per delivery of the hill's kind into its zone.
class ContentCreator : public gw::Component, public IContentReceiveListener {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<ContentCreator>& t);

    gw::Ref<Content> hillContent;
    gw::Ref<UnloadingZoneContent> zone;  // empty: the first one on this object or below it
    bool hideZoneAfterFill = false;

    void OnContentReceive(ContentType type) override;

protected:
    void onCreate() override;
};

}  // namespace Construction
