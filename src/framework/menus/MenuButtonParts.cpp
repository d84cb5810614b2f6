// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "framework/menus/MenuButtonParts.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

// Finds the parts of a menu button that its callers switch or tint. Each lookup logs its own
// failure, so callers only test the result for null and carry on with the parts that exist.
gw::Image* menuButtonImage(const gw::SceneObject& button, std::string_view childPath) {
    const gw::Node* child = button.node().find(childPath);
    // A missing child and a child without an image both end up null here, so the one message below
    // covers both cases.
    gw::Image* image = child ? child->object().getComponent<gw::Image>() : nullptr;
    if (!image) {
        gw::logError("Menu button ", button.path(), " has no image on its child \"", childPath,
                     "\"");
    }
    return image;
}

gw::Button* menuButtonWidget(const gw::SceneObject& button) {
    gw::Button* widget = button.getComponent<gw::Button>();
    if (!widget)
        gw::logError("Menu button ", button.path(), " has no UI button");
    return widget;
}
