// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/ui/AxisWriter.h"

#include "platform/core/World.h"
#include "platform/input/InputSystem.h"

namespace gw {

// Looks the world's axes up on each call and takes a new feeder id whenever they differ from the
// cached ones, so that write() and release() use feeder_ only with the InputAxes that issued it.
InputAxes* AxisWriter::axesOf(const Component& owner) {
    InputSystem* input = owner.world().service<InputSystem>();
    InputAxes* axes = input ? &input->axes() : nullptr;
    if (axes != axes_) {
        axes_ = axes;
        if (axes_)
            feeder_ = axes_->addFeeder();
    }
    return axes_;
}

void AxisWriter::write(const Component& owner, std::string_view axis, float value) {
    if (InputAxes* axes = axesOf(owner); axes && !axis.empty())
        axes->setAxis(feeder_, axis, value);
}

void AxisWriter::release(const Component& owner) {
    if (InputAxes* axes = axesOf(owner))
        axes->releaseFeeder(feeder_);
}

}  // namespace gw
