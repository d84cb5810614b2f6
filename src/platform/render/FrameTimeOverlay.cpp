// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/render/FrameTimeOverlay.h"

#include <cstdio>

namespace gw {

// Averages frame times over periods of at least half a second and lays the result out as a small
// panel. The first call only starts the clock, as a frame time needs two moments; later calls
// count frames until the period is long enough, then start the next one.
void FrameTimeOverlay::frameShown(Clock::time_point now) {
    if (!started_) {
        started_ = true;
        periodStart_ = now;
        return;
    }
    ++framesInPeriod_;
    const double elapsed = std::chrono::duration<double>(now - periodStart_).count();
    if (elapsed >= kAveragePeriod) {
        // 30 frames in 0.51 s give 17.0 ms, shown as 59 fps.
        averageMs_ = elapsed * 1000.0 / framesInPeriod_;
        framesInPeriod_ = 0;
        periodStart_ = now;
    }
}

UiDrawList FrameTimeOverlay::elements() const {
    UiDrawList list;
    // Also keeps the division by averageMs_ below from meeting zero.
    if (averageMs_ <= 0.0)
        return list;
    char label[48];
    std::snprintf(label, sizeof(label), "%.1f ms  %.0f fps", averageMs_, 1000.0 / averageMs_);
    UiRect panel;
    panel.position = {8.0f, 8.0f};
    panel.size = {150.0f, 26.0f};
    panel.color = {0.0f, 0.0f, 0.0f, 0.55f};
    panel.cornerRadius = 6.0f;
    UiText text;
    text.text = label;
    text.position = panel.position;
    text.size = panel.size;
    text.fontSize = 15.0f;
    text.color = {1.0f, 1.0f, 1.0f, 1.0f};
    text.horizontalAlign = HorizontalAlign::Center;
    text.verticalAlign = VerticalAlign::Middle;
    list.add(panel);
    list.add(std::move(text));
    return list;
}

}  // namespace gw
