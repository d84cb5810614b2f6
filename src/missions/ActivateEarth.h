// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

// Switches its objects on one more at a time for its key, and all off after the last.
class ActivateEarth : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<ActivateEarth>& t);

    std::string keyOfActivation;
    std::vector<gw::Ref<gw::SceneObject>> objectsToactivate;
    int ActivatedNow = 0;  // how many of the objects are on

    // `value` comes with the key and is not used.
    void ActivatePart(const std::string& key, float value);
};
