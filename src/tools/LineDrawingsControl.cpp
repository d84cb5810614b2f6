// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "tools/LineDrawingsControl.h"

// Moves the two ends of the listed lines to their anchors' current positions on each frame. The
// lines come from lineList, which the ParseNodes authoring operation can fill; NameToParse serves
// that operation and isn't read here.
void LineDrawingsControl::MyLine::describe(gw::TypeBuilder<MyLine>& t) {
    t.field("startAnchor", &MyLine::startAnchor);
    t.field("endAnchor", &MyLine::endAnchor);
    t.field("renderer", &MyLine::renderer);
}

void LineDrawingsControl::describe(gw::TypeBuilder<LineDrawingsControl>& t) {
    t.field("lineList", &LineDrawingsControl::lineList);
    t.field("NameToParse", &LineDrawingsControl::NameToParse);
}

void LineDrawingsControl::onFrame() {
    for (const MyLine& line : lineList) {
        // A line lacking its renderer or an anchor is skipped, and the others still update.
        if (!line.renderer || !line.startAnchor || !line.endAnchor)
            continue;
        line.renderer->setPosition(0, line.startAnchor->node().position());
        line.renderer->setPosition(1, line.endAnchor->node().position());
    }
}
