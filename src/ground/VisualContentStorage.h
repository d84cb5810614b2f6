// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "ground/Content.h"
#include "missions/IContentStorage.h"
#include "platform/core/Component.h"

namespace Construction {

// What a bucket or a bed shows it holds: one visual per kind it can show, one in use at most.
class VisualContentStorage : public gw::Component, public IContentStorage {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<VisualContentStorage>& t);

    std::vector<gw::Ref<Content>> contentVisuals;  // normally all off
    gw::Ref<Content> currentContent;               // none while empty

    Content* CurrentContent() const { return currentContent.get(); }

    // Shows `count` parts of the first visual of that kind; without one nothing changes.
    void Init(ContentType type, int count) override;
    void Clear() override;
    void AddContent();
    void RemoveContent();
};

}  // namespace Construction
