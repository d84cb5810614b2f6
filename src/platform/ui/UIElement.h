// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/Color.h"
#include "platform/ui/Rect.h"

namespace gw {

class Canvas;
class Image;
class SceneObject;
class Text;

// One drawn UI object of a laid-out frame: what the renderer needs to draw it.
struct UIElement {
    const SceneObject* object = nullptr;
    const Canvas* canvas = nullptr;
    Rect rect;                     // window pixels
    float scale = 1.0f;            // window px per reference px, for font sizes
    const Image* image = nullptr;  // drawn first, when set
    Color color;                   // the image's colour times the tint of a button that targets it
    const Text* text = nullptr;    // drawn over the image, when set; font size times `scale`
    bool plainBox = false;         // without an image, a box of `color` (the focus frame's bars)
};

}  // namespace gw
