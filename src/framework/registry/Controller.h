// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace Construction {

class MainController;

// Base of every scene-wide controller kept by the scene's registry.
class Controller : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<Controller>& t);

    // Names of the controllers this one needs; authored, never evaluated.
    std::vector<std::string> dependencies;
    gw::Ref<MainController> master;

    virtual void Init();
};

}  // namespace Construction
