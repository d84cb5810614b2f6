// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Construction {

// A button of the mission grid: remembers which mission it opens.
class MissionButton : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<MissionButton>& t);

    int missionToLoad = 0;  // 0-based mission index

    gw::Text* buttonTextUI() const { return _buttonTextUI.get(); }
    void setButtonTextUI(gw::Text* value) { _buttonTextUI = value; }
    gw::Image* image() const { return _image.get(); }  // the button face
    void setImage(gw::Image* value) { _image = value; }
    gw::Image* lockImage() const { return _lockImage.get(); }  // the padlock
    void setLockImage(gw::Image* value) { _lockImage = value; }

    // Sets the store's currentMission only; the scene load is the button's own authored action.
    void loadMission();

private:
    gw::Ref<gw::Text> _buttonTextUI;
    gw::Ref<gw::Image> _image;
    gw::Ref<gw::Image> _lockImage;
};

}  // namespace Construction
