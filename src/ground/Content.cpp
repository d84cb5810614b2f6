// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "ground/Content.h"

#include <algorithm>

#include "platform/core/SceneObject.h"

namespace Construction {

// Keeps a count of material parts and switches part objects on and off to match it. The parts held
// are the first ones in the list, so the count is also the index of the next part to show. With an
// empty list, Receive and Consume switch the component's own object instead and the count is 0 or
// 1.
void Content::describe(gw::TypeBuilder<Content>& t) {
    t.field("contentType", &Content::contentType);
    t.field("allContent", &Content::allContent);
    t.field("currentCountParts", &Content::currentCountParts);
    t.operation("Receive", &Content::Receive);
    t.operation("Consume", &Content::Consume);
    t.operation("Init", &Content::Init);
    t.operation("Clear", &Content::Clear);
}

void Content::onStart() {
    // A single piece counts as present from the start.
    if (allContent.empty())
        currentCountParts = 1;
}

bool Content::IsFilled() const {
    if (allContent.empty())
        return currentCountParts == 1;
    return currentCountParts == static_cast<int>(allContent.size());
}

void Content::showPart(std::size_t index, bool shown) {
    // Lets callers pass an index past the end, as Consume does after an overfull count.
    if (index >= allContent.size())
        return;
    if (PartOfContent* part = allContent[index].get())
        part->object().setActive(shown);
}

void Content::Receive() {
    if (allContent.empty()) {
        object().setActive(true);
        currentCountParts = 1;
        return;
    }
    // Clear switches the whole object off, so a part shown later would stay invisible without
    // this.
    if (!object().activeSelf())
        object().setActive(true);
    // Shows the part before counting it: with 2 of 3 held, index 2 comes on and the count becomes
    // 3.
    if (currentCountParts >= 0 && currentCountParts < static_cast<int>(allContent.size()))
        showPart(static_cast<std::size_t>(currentCountParts), true);
    currentCountParts += 1;
}

void Content::Consume() {
    if (allContent.empty()) {
        object().setActive(false);
        currentCountParts = 0;
        return;
    }
    if (currentCountParts <= 0)
        return;
    // Lowered first, so the count becomes the index of the last part held: from 3 to 2, then part
    // 2 goes off.
    currentCountParts -= 1;
    // Parts received past full were never shown: there is no part to switch off for them.
    showPart(static_cast<std::size_t>(currentCountParts), false);
}

void Content::Init(int countPartsActivate) {
    object().setActive(true);
    currentCountParts = std::clamp(countPartsActivate, 0, static_cast<int>(allContent.size()));
    for (std::size_t i = 0; i < allContent.size(); ++i)
        showPart(i, static_cast<int>(i) < currentCountParts);
}

void Content::Clear() {
    object().setActive(false);
    for (std::size_t i = 0; i < allContent.size(); ++i)
        showPart(i, false);
    currentCountParts = 0;
}

}  // namespace Construction
