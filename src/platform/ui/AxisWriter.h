// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "platform/input/InputAxes.h"

namespace gw {

class Component;

// One widget's own contribution to named input axes, under a feeder id of its own, so that a
// stick letting go never cancels a key or another control that pushes the same axis.
class AxisWriter {
public:
    // An empty axis name writes nothing; so does a world without an input service (which
    // then has no pointers to drive the widget either).
    void write(const Component& owner, std::string_view axis, float value);
    // Withdraws every value written, so the axes read as the other feeders make them (0 alone).
    void release(const Component& owner);

private:
    InputAxes* axesOf(const Component& owner);

    InputAxes* axes_ = nullptr;
    InputFeederId feeder_;
};

}  // namespace gw
