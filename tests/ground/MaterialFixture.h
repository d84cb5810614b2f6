// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "ground/Content.h"
#include "platform/core/SceneObject.h"
#include "support/TestWorld.h"

namespace ground_test {

// A content of `kind` with `parts` parts as children named "<name>Part0"...; all parts off.
inline Construction::Content& makeContent(gw::test::TestWorld& w, const std::string& name,
                                          Construction::ContentType kind, int parts) {
    gw::SceneObject& holder = w.spawn(name);
    std::vector<gw::Ref<Construction::PartOfContent>> list;
    for (int i = 0; i < parts; ++i) {
        gw::SceneObject& part = w->createObject(name + "Part" + std::to_string(i), &holder.node());
        list.emplace_back(&part.addComponent<Construction::PartOfContent>());
        part.setActive(false);
    }
    auto& content = holder.addComponent<Construction::Content>();
    content.contentType = kind;
    content.allContent = list;
    return content;
}

// Which parts of the content are on, as "1" and "0".
inline std::string shownParts(const Construction::Content& content) {
    std::string shown;
    for (const auto& part : content.allContent)
        shown += part->object().activeSelf() ? '1' : '0';
    return shown;
}

}  // namespace ground_test
