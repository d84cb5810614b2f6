// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/scene/LineRenderer.h"

#include "platform/core/MathCodecs.h"
#include "platform/core/Node.h"

namespace gw {

// Registers the line's fields, lets code move either end by index, and turns the fields into a
// world-space line item on request.
void LineRenderer::describe(TypeBuilder<LineRenderer>& t) {
    t.field("start", &LineRenderer::start);
    t.field("end", &LineRenderer::end);
    t.field("useWorldSpace", &LineRenderer::useWorldSpace);
    t.field("color", &LineRenderer::color);
    t.field("width", &LineRenderer::width);
}

void LineRenderer::setPosition(int index, const glm::vec3& position) {
    if (index == 0) {
        start = position;
    } else if (index == 1) {
        end = position;
    }
}

LineItem LineRenderer::item() const {
    LineItem line;
    // Local points go through the node's transform at each call, which makes the line follow its
    // node; the width is handed on unscaled.
    line.start = useWorldSpace ? start : node().transformPoint(start);
    line.end = useWorldSpace ? end : node().transformPoint(end);
    line.color = {color.r, color.g, color.b, color.a};
    line.width = width;
    return line;
}

}  // namespace gw
