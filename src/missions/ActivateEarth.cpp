// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "missions/ActivateEarth.h"

// Steps a wrapping counter on each matching key and sets every listed object from it, so the
// objects switch on in list order.
void ActivateEarth::describe(gw::TypeBuilder<ActivateEarth>& t) {
    t.field("keyOfActivation", &ActivateEarth::keyOfActivation);
    t.field("objectsToactivate", &ActivateEarth::objectsToactivate);
    t.field("ActivatedNow", &ActivateEarth::ActivatedNow);
}

void ActivateEarth::ActivatePart(const std::string& key, float /*value*/) {
    if (key != keyOfActivation || objectsToactivate.empty())
        return;
    const int count = static_cast<int>(objectsToactivate.size());
    // The extra step is the all-off state: three objects give 1, 2, 3, then 0.
    ActivatedNow = (ActivatedNow + 1) % (count + 1);
    for (int i = 0; i < count; ++i) {
        if (gw::SceneObject* o = objectsToactivate[static_cast<std::size_t>(i)].get())
            o->setActive(i < ActivatedNow);
    }
}
