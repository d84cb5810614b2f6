// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/ui/UIAlignment.h"

namespace gw {

// A UI text: UTF-8, drawn inside its object's UI rectangle.
class Text : public Component {
public:
    using Base = Component;
    static void describe(TypeBuilder<Text>& t);

    using Alignment = UIAlignment;

    std::string text;
    float fontSize = 24.0f;  // px at the reference screen height
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    Alignment alignment = Alignment::Center;
    bool bold = false;
    bool wrap = true;
};

}  // namespace gw
