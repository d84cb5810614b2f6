// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/ui/FocusSearch.h"

#include <cmath>
#include <tuple>

#include <glm/geometric.hpp>

namespace gw {

namespace {

// UI space grows downward.
glm::vec2 unitOf(FocusDirection direction) {
    switch (direction) {
        case FocusDirection::Up:
            return {0.0f, -1.0f};
        case FocusDirection::Down:
            return {0.0f, 1.0f};
        case FocusDirection::Left:
            return {-1.0f, 0.0f};
        case FocusDirection::Right:
            break;
    }
    // Right leaves the switch by break and shares this return, so a value outside the enum also
    // counts as Right.
    return {1.0f, 0.0f};
}

// A rectangle's extent along a unit axis, as (low, high).
std::pair<float, float> extent(const Rect& r, glm::vec2 axis) {
    // A negative axis swaps the ends: for Up, a rect with y 10 to 30 gives -10 and -30, returned
    // as (-30, -10), so the second value is the edge that leads in the direction.
    const float a = glm::dot(r.min, axis);
    const float b = glm::dot(r.max, axis);
    return {std::fmin(a, b), std::fmax(a, b)};
}

}  // namespace

std::optional<std::size_t> nearestInDirection(std::span<const Rect> rects, std::size_t from,
                                              FocusDirection direction) {
    if (from >= rects.size())
        return std::nullopt;
    // Centres closer than this along the direction stand side by side, not ahead.
    constexpr float kAhead = 0.5f;  // px
    const glm::vec2 along = unitOf(direction);
    // Swapping the components gives the perpendicular axis. Its sign may come out negative, which
    // is harmless, as overlap and absolute offset don't depend on it.
    const glm::vec2 across{along.y, along.x};
    const Rect& origin = rects[from];
    const auto [originAcrossLow, originAcrossHigh] = extent(origin, across);
    const float originLeadingEdge = extent(origin, along).second;

    std::optional<std::size_t> best;
    std::tuple<bool, float, float> bestScore;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const Rect& r = rects[i];
        if (i == from || glm::dot(r.center() - origin.center(), along) < kAhead)
            continue;
        const auto [acrossLow, acrossHigh] = extent(r, across);
        const bool inLine = acrossLow < originAcrossHigh && originAcrossLow < acrossHigh;
        // Rects that overlap along the direction would give a negative gap; at 0 they tie, and the
        // offset decides.
        const float gap = std::fmax(0.0f, extent(r, along).first - originLeadingEdge);
        const float offset = std::fabs(glm::dot(r.center() - origin.center(), across));
        // Tuples compare left to right and false sorts before true, so an in-line rect 300 px away
        // beats an out-of-line one at 10 px.
        const std::tuple<bool, float, float> score{!inLine, gap, offset};
        // The strict comparison keeps the lower index on a full tie.
        if (!best || score < bestScore) {
            best = i;
            bestScore = score;
        }
    }
    return best;
}

}  // namespace gw
