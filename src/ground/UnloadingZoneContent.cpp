// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "ground/UnloadingZoneContent.h"

#include <algorithm>

namespace Construction {

// Passes each kind of material it receives to a list of listeners. They are stored as component
// references and cast back to the listener interface for each call, so one that has been destroyed
// is skipped.
void UnloadingZoneContent::describe(gw::TypeBuilder<UnloadingZoneContent>& t) {
    t.field("contentType", &UnloadingZoneContent::contentType);
    t.operation("ReceiveContent", &UnloadingZoneContent::ReceiveContent);
    t.operation("ClearListeners", &UnloadingZoneContent::ClearListeners);
}

// A cast across from the interface to the component base, null when the listener is not a
// component.
gw::Component* UnloadingZoneContent::componentOf(IContentReceiveListener& listener) {
    return dynamic_cast<gw::Component*>(&listener);
}

void UnloadingZoneContent::ReceiveContent(ContentType type) {
    // Stored before the calls, so a listener that reads contentType sees the new kind.
    contentType = type;
    // A copy: a listener that ends its task from here must not pull the list from under us.
    const std::vector<gw::Ref<gw::Component>> listeners = receiverListeners;
    for (const gw::Ref<gw::Component>& ref : listeners) {
        if (auto* listener = dynamic_cast<IContentReceiveListener*>(ref.get()))
            listener->OnContentReceive(type);
    }
}

void UnloadingZoneContent::AddReceiveListener(IContentReceiveListener& listener) {
    gw::Component* component = componentOf(listener);
    // Adding a listener twice has no effect, so it is told once per delivery.
    if (!component || std::find(receiverListeners.begin(), receiverListeners.end(), component) !=
                          receiverListeners.end())
        return;
    receiverListeners.emplace_back(component);
}

void UnloadingZoneContent::RemoveReceiveListener(IContentReceiveListener& listener) {
    gw::Component* component = componentOf(listener);
    std::erase_if(receiverListeners, [&](const gw::Ref<gw::Component>& ref) {
        // Empty references are swept out here as well.
        return !ref || ref.get() == component;
    });
}

std::size_t UnloadingZoneContent::listenerCount() const {
    // Counts live listeners only, since references to destroyed ones can stay in the list until a
    // removal.
    return static_cast<std::size_t>(
        std::count_if(receiverListeners.begin(), receiverListeners.end(),
                      [](const gw::Ref<gw::Component>& ref) { return ref.exists(); }));
}

}  // namespace Construction
