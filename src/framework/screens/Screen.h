// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace Construction {

class GUIController;

// A screen owns UI panels: showing it switches them on, hiding it switches them off.
class Screen : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<Screen>& t);

    std::vector<gw::Ref<gw::SceneObject>> canvases;
    gw::Ref<GUIController> controller;
    bool screenPauseGame = false;

    virtual void Init(GUIController* guiController);
    virtual void Show();
    virtual void Hide();
};

}  // namespace Construction
