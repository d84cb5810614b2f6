// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "ground/Content.h"
#include "ground/UnloadingZoneContent.h"
#include "ground/VisualContentStorage.h"
#include "platform/core/Component.h"

namespace Construction {

// Base of buckets that carry content: every frame it takes one part from a source it is near,
// or gives its load to a zone it is near, as the bucket's checks allow.
class ScoopControl : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<ScoopControl>& t);

    gw::Ref<Content> nearContent;
    gw::Ref<UnloadingZoneContent> nearZone;
    gw::Ref<VisualContentStorage> contentStorage;  // the one on this object

    virtual bool CheckForReceiveContent() { return false; }
    virtual bool CheckForGiveContent() { return false; }
    virtual void OnReceive() {}
    virtual void OnEmpty() {}

    void ReceiveContent(Content& content);
    void GiveContent();

    void onTriggerEnter(gw::Collider& other) override;
    void onTriggerExit(gw::Collider& other) override;

protected:
    void onCreate() override;
    void onFrame() override;

private:
    void forgetNear(const gw::SceneObject& left);
};

}  // namespace Construction
