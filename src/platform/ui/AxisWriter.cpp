// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/ui/AxisWriter.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace gw {

InputAxes* AxisWriter::axesOf(const Component& owner) {
    InputAxes* axes = owner.world().service<InputAxes>();
    if (axes != axes_) {
        axes_ = axes;
        if (axes_)
            feeder_ = axes_->addFeeder();
    }
    return axes_;
}

void AxisWriter::write(const Component& owner, std::string_view axis, float value) {
    if (axis.empty())
        return;
    InputAxes* axes = axesOf(owner);
    if (!axes) {
        if (!warned_) {
            logError(owner.typeInfo() ? owner.typeInfo()->name : "Widget", " on \"",
                     owner.object().path(), "\": the world has no InputAxes service; axis \"", axis,
                     "\" is not written");
            warned_ = true;
        }
        return;
    }
    axes->setAxis(feeder_, axis, value);
}

void AxisWriter::release(const Component& owner) {
    if (InputAxes* axes = axesOf(owner))
        axes->releaseFeeder(feeder_);
}

}  // namespace gw
