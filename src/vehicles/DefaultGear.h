// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace Construction {

// The gear selector of a driving screen: whenever the screen is shown or hidden it is back at D.
class DefaultGear : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<DefaultGear>& t);

    gw::Ref<gw::SceneObject> gearD;
    gw::Ref<gw::SceneObject> gearR;
    gw::Ref<gw::Image> gearDImage;
    gw::Ref<gw::Image> gearRImage;
    gw::Ref<gw::Button> gearDButton;
    gw::Ref<gw::Button> gearRButton;

protected:
    void onEnable() override { selectDrive(); }
    void onDisable() override { selectDrive(); }

private:
    void selectDrive();
};

}  // namespace Construction
