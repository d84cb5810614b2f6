// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "platform/replay/Replay.h"

namespace gw {

// Writes a replay as the run goes, a frame at a time, so a long session is never held in
// memory. The stream must outlive the writer.
class ReplayWriter {
public:
    ReplayWriter(std::ostream& out, const ReplayStart& start);

    void write(const ReplayFrame& frame);
    // Writes the closing lines; false when the stream refused any write.
    [[nodiscard]] bool finish();
    std::uint64_t frames() const { return frames_; }

private:
    void line(const std::string& text);

    std::ostream& out_;
    std::uint64_t sum_;
    std::uint64_t frames_ = 0;
};

// The whole replay as text (tests, tools).
std::string replayText(const Replay& replay);

}  // namespace gw
