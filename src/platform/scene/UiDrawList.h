// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/scene/UiElement.h"

namespace gw {

// The UI overlay of a frame: rectangles and texts, drawn in the order they were added, so
// later items cover earlier ones.
class UiDrawList {
public:
    enum class Kind { Rect, Text };
    struct Entry {
        Kind kind;
        std::uint32_t index;  // into rects() or texts()
    };

    void add(UiRect rect) {
        entries_.push_back({Kind::Rect, static_cast<std::uint32_t>(rects_.size())});
        rects_.push_back(std::move(rect));
    }
    void add(UiText text) {
        entries_.push_back({Kind::Text, static_cast<std::uint32_t>(texts_.size())});
        texts_.push_back(std::move(text));
    }
    void clear() {
        entries_.clear();
        rects_.clear();
        texts_.clear();
    }

    bool empty() const { return entries_.empty(); }
    const std::vector<Entry>& entries() const { return entries_; }
    const std::vector<UiRect>& rects() const { return rects_; }
    const std::vector<UiText>& texts() const { return texts_; }

private:
    std::vector<Entry> entries_;
    std::vector<UiRect> rects_;
    std::vector<UiText> texts_;
};

}  // namespace gw
