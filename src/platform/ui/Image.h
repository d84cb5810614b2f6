// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/ui/Sprite.h"

namespace gw {

// A picture or a plain coloured box filling its object's UI rect. Disabling the component
// hides it and stops it catching pointers.
class Image : public Component {
public:
    using Base = Component;
    static void describe(TypeBuilder<Image>& t);

    Color color;          // multiplies the picture; alpha 0 draws nothing yet can still be hit
    std::string picture;  // asset path ("ui/lock.png"); empty draws a plain box of `color`
    bool raycastTarget = true;  // catches pointers for the widget it belongs to
    // A picture made at run time; shown instead of `picture` while set. Not scene data.
    std::shared_ptr<const Sprite> sprite;

    void setPicture(std::string path) { picture = std::move(path); }
};

}  // namespace gw
