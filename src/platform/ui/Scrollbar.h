// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <span>

#include "platform/core/ActionList.h"
#include "platform/ui/Widget.h"

namespace gw {

class UIRect;

// A handle sliding along a track: the on-screen levers. Dragging sets the value 0..1 along the
// direction, reaching exactly 0 or 1 at the ends. The track is the handle's parent rect (or the
// scrollbar's own rect without a handle); pressing the track outside the handle jumps it there.
class Scrollbar : public Widget {
public:
    using Base = Widget;
    static void describe(TypeBuilder<Scrollbar>& t);

    // Where the value grows: LeftToRight has 0 at the left, BottomToTop has 1 at the top.
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Direction direction = Direction::LeftToRight;
    Ref<UIRect> handle;         // placed by the value along the direction; may be empty
    ActionList onValueChanged;  // gets the new value as a float
    ActionList onPointerDown;   // the pointer that pressed the scrollbar
    ActionList onPointerUp;     // ... was lifted, wherever it is (or taken away by the system)

    float value() const { return value_; }
    // Clamps to 0..1 and runs onValueChanged when the value changes.
    void setValue(float value);
    // Fraction of the track that the handle covers, 0..1.
    float handleSize() const { return handleSize_; }
    void setHandleSize(float size);

protected:
    void onCreate() override;
    void onPress(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onRelease(const PointerEvent& event) override;

private:
    struct Track {
        float start = 0.0f;         // window px: the track's left or top edge
        float travel = 0.0f;        // window px the handle's centre can move
        float handleLength = 0.0f;  // window px
    };

    int axis() const;
    bool reversed() const;
    Track track(glm::vec2 screenSize) const;
    float handleCentre(const Track& track) const;
    float valueAt(const Track& track, float centre) const;
    void placeHandle();

    float value_ = 0.0f;
    float handleSize_ = 0.2f;
    float grabOffset_ = 0.0f;  // window px from the handle's centre to the pointer
};

std::span<const EnumEntry> enumEntries(Scrollbar::Direction);

}  // namespace gw
