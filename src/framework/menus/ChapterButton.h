// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "framework/screens/Screen.h"
#include "platform/core/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Construction {

// A chapter entry of the chapters screen: opens its screen; locks at `enableAtLevel`.
// A plain record, never stored with a scene.
class ChapterButton {
public:
    gw::Ref<Screen> screenToShow;
    int enableAtLevel = 0;

    const std::string& buttonText() const { return _buttonText; }
    void setButtonText(std::string value) { _buttonText = std::move(value); }
    gw::Text* buttonTextUI() const { return _buttonTextUI.get(); }
    void setButtonTextUI(gw::Text* value) { _buttonTextUI = value; }
    gw::Image* image() const { return _image.get(); }
    void setImage(gw::Image* value) { _image = value; }
    const gw::Color& lockedColor() const { return _lockedColor; }
    void setLockedColor(const gw::Color& value) { _lockedColor = value; }
    const gw::Color& unlockedColor() const { return _unlockedColor; }
    void setUnlockedColor(const gw::Color& value) { _unlockedColor = value; }
    gw::Image* lockImage() const { return _lockImage.get(); }
    void setLockImage(gw::Image* value) { _lockImage = value; }

    // Switches to `screenToShow` through that screen's own controller.
    void showScreen();

private:
    std::string _buttonText;
    gw::Ref<gw::Text> _buttonTextUI;
    gw::Ref<gw::Image> _image;
    gw::Color _lockedColor;
    gw::Color _unlockedColor;
    gw::Ref<gw::Image> _lockImage;
};

}  // namespace Construction
