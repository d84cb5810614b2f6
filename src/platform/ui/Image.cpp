// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/ui/Image.h"

#include "platform/core/MathCodecs.h"

namespace gw {

void Image::describe(TypeBuilder<Image>& t) {
    t.field("color", &Image::color);
    t.field("picture", &Image::picture);
    t.field("raycastTarget", &Image::raycastTarget);
    t.operation("setPicture", &Image::setPicture);
}

}  // namespace gw
