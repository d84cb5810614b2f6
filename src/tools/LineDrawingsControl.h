// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/LineRenderer.h"

// Keeps line drawings stretched between their two anchor points, every frame.
class LineDrawingsControl : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<LineDrawingsControl>& t);

    struct MyLine {
        static void describe(gw::TypeBuilder<MyLine>& t);
        gw::Ref<gw::SceneObject> startAnchor;
        gw::Ref<gw::SceneObject> endAnchor;
        gw::Ref<gw::LineRenderer> renderer;
    };

    std::vector<MyLine> lineList;
    std::string NameToParse =
        "Plane";  // the authoring tool looks for nodes with this in their name

protected:
    void onFrame() override;
};
