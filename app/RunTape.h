// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "MissionOutcome.h"
#include "platform/replay/Replay.h"
#include "platform/replay/ReplayWriter.h"

namespace gw {
class Display;
class InputSystem;
class World;
}  // namespace gw

// A recording being made of this run, or a recorded run played back in place of live input:
// what the frame loops do around each frame for either.
class RunTape {
public:
    // Starts a recording in `path`; null, with `error` saying why, when it cannot be written.
    static std::unique_ptr<RunTape> record(const std::string& path, const gw::ReplayStart& start,
                                           std::string& error);
    static std::unique_ptr<RunTape> play(std::string path, gw::Replay replay);
    ~RunTape();
    RunTape(const RunTape&) = delete;
    RunTape& operator=(const RunTape&) = delete;

    bool playsBack() const { return !writer_; }

    // Recording: what the input phase of a frame feeds between these two calls is the frame's.
    void beginInput(gw::InputSystem& input);
    void endInput(gw::InputSystem& input, float seconds, glm::vec2 display);
    // Playback: starts the input's frame and feeds it the next recorded frame's input; the
    // frame time, or nothing once the recording is over.
    std::optional<float> playInput(gw::InputSystem& input, gw::Display* display);
    // After the world's frame: notes (and prints) what the game reached. A playback that left
    // its recording says where and gives the exit code 1.
    std::optional<int> endFrame(const gw::World& world);
    // The run ended with `code`: a recording is closed, a playback reports. The exit code.
    int finish(int code);

private:
    RunTape() = default;
    std::optional<int> diverged(const std::string& what);

    std::string path_;
    MissionOutcome outcome_;
    // recording
    std::ofstream file_;
    std::unique_ptr<gw::ReplayWriter> writer_;
    gw::InputSystem* listening_ = nullptr;
    gw::ReplayFrame frame_;
    glm::vec2 display_{0.0f};
    bool finished_ = false;
    // playback
    gw::Replay replay_;
    std::size_t next_ = 0;  // frames played so far
};
