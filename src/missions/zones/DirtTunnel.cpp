// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "missions/zones/DirtTunnel.h"

#include "platform/core/SceneObject.h"

namespace Construction {

// On creation the tunnel collects its parts and gives each a callback. A part's callback reaches
// OnActivateCallback, which passes the news to the listener set at that moment, or drops it when
// there is none.
void DirtTunnel::describe(gw::TypeBuilder<DirtTunnel>& t) {
    t.field("parts", &DirtTunnel::parts);
    t.operation("ClearListener", &DirtTunnel::ClearListener);
}

void DirtTunnel::onCreate() {
    parts.clear();
    // The callback captures a Ref and tests it, so a part that outlives the tunnel does not call
    // into a destroyed object.
    gw::Ref<DirtTunnel> self(this);
    for (PartOfTunnel* part : object().getComponentsInChildren<PartOfTunnel>()) {
        parts.emplace_back(part);
        part->SetActivateCallback([self] {
            if (self)
                self->OnActivateCallback();
        });
    }
}

void DirtTunnel::SetTunelListener(ITunnelListener& newListener) {
    // A listener that is not a component casts to null, which leaves no listener set.
    listener_ = dynamic_cast<gw::Component*>(&newListener);
}

void DirtTunnel::ClearListener() {
    listener_.reset();
}

ITunnelListener* DirtTunnel::listener() const {
    return dynamic_cast<ITunnelListener*>(listener_.get());
}

void DirtTunnel::OnActivateCallback() {
    if (ITunnelListener* heard = listener())
        heard->OnPartDrilled();
}

}  // namespace Construction
