// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "missions/zones/ITunnelListener.h"
#include "missions/zones/PartOfTunnel.h"
#include "platform/core/Component.h"

namespace Construction {

// A tunnel of sections bored one by one; each bored section is told to the listener, if any.
class DirtTunnel : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<DirtTunnel>& t);

    // On its object and its active descendants, found when created.
    std::vector<gw::Ref<PartOfTunnel>> parts;

    // The listener is a component, forgotten when it is destroyed.
    void SetTunelListener(ITunnelListener& newListener);
    void ClearListener();
    ITunnelListener* listener() const;
    void OnActivateCallback();

protected:
    void onCreate() override;

private:
    gw::Ref<gw::Component> listener_;
};

}  // namespace Construction
