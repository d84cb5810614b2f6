// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace gw {
class Button;
class Image;
class SceneObject;
}  // namespace gw

// The authored parts of a level or location button. A missing part is a content error: it is
// logged with the button's path and the missing child, and nullptr is returned.
gw::Image* menuButtonImage(const gw::SceneObject& button, std::string_view childPath);
gw::Button* menuButtonWidget(const gw::SceneObject& button);
