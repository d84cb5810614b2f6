// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "ground/IContentReceiveListener.h"
#include "platform/core/Component.h"

namespace Construction {

// A zone that receives material and tells its listeners, in the order they were added.
class UnloadingZoneContent : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<UnloadingZoneContent>& t);

    ContentType contentType = ContentType::None;  // the kind last received

    void ReceiveContent(ContentType type);
    // Listeners are components; each is held once and forgotten when it is destroyed.
    void AddReceiveListener(IContentReceiveListener& listener);
    void RemoveReceiveListener(IContentReceiveListener& listener);
    void ClearListeners() { receiverListeners.clear(); }
    std::size_t listenerCount() const;

private:
    static gw::Component* componentOf(IContentReceiveListener& listener);

    std::vector<gw::Ref<gw::Component>> receiverListeners;
};

}  // namespace Construction
