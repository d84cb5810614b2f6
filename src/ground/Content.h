// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "ground/PartOfContent.h"
#include "missions/ContentType.h"
#include "platform/core/Component.h"

namespace Construction {

// One amount of one kind of material, counted in whole parts, each part shown by an object.
// Without parts it is a single piece: its own object being on means it is there.
class Content : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<Content>& t);

    ContentType contentType = ContentType::None;
    std::vector<gw::Ref<PartOfContent>> allContent;  // in fill order; may be empty
    int currentCountParts = 0;                       // parts held; may pass the part count

    ContentType Type() const { return contentType; }
    bool IsConsumed() const { return currentCountParts == 0; }
    bool IsFilled() const;
    int Count() const { return currentCountParts; }

    // One part more; past full it only counts.
    void Receive();
    // One part less; at 0 nothing changes.
    void Consume();
    // Shows parts 0 to count-1, at most every part.
    void Init(int countPartsActivate);
    void Clear();

protected:
    void onStart() override;

private:
    void showPart(std::size_t index, bool shown);
};

}  // namespace Construction
