// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "RunTape.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/InputSystem.h"
#include "platform/replay/WorldDigest.h"
#include "platform/ui/Display.h"

namespace {
// A digest every few frames finds where a playback went astray without slowing the run.
constexpr std::uint64_t digestEveryFrames = 10;

std::string listed(const std::vector<std::string>& marks) {
    std::string text;
    for (const std::string& m : marks)
        text += (text.empty() ? "\"" : ", \"") + m + "\"";
    return text.empty() ? "nothing" : text;
}
}  // namespace

std::unique_ptr<RunTape> RunTape::record(const std::string& path, const gw::ReplayStart& start,
                                         std::string& error) {
    auto tape = std::unique_ptr<RunTape>(new RunTape());
    tape->path_ = path;
    tape->file_.open(path, std::ios::binary | std::ios::trunc);
    if (!tape->file_) {
        error = "cannot write the replay " + path + " (" + std::strerror(errno) + ")";
        return nullptr;
    }
    // A set writer_ is what makes this tape a recording: playsBack(), endFrame() and finish() all
    // decide by it.
    tape->writer_ = std::make_unique<gw::ReplayWriter>(tape->file_, start);
    // The size the recording starts with, so the first frame stores one only if it differs.
    tape->display_ = start.display;
    return tape;
}

std::unique_ptr<RunTape> RunTape::play(std::string path, gw::Replay replay) {
    auto tape = std::unique_ptr<RunTape>(new RunTape());
    tape->path_ = std::move(path);
    tape->replay_ = std::move(replay);
    return tape;
}

// Closes a recording that nobody finished. The exit code is lost here, so a failed write shows
// only on stderr.
RunTape::~RunTape() {
    if (writer_ && !finished_)
        finish(0);
}

void RunTape::beginInput(gw::InputSystem& input) {
    frame_ = {};
    // The input now writes into this tape's own frame_, so the pointer has to be taken back, by
    // endInput or finish, before the tape goes away.
    input.setJournal(&frame_.input);
    listening_ = &input;
}

void RunTape::endInput(gw::InputSystem& input, float seconds, glm::vec2 display) {
    input.setJournal(nullptr);
    listening_ = nullptr;
    frame_.seconds = seconds;
    // A size is stored only when it changes: 100 frames at one size hold it at most once, and
    // playback keeps the last one set.
    if (display != display_)
        frame_.display = display;
    display_ = display;
}

std::optional<float> RunTape::playInput(gw::InputSystem& input, gw::Display* display) {
    if (next_ >= replay_.frames.size())
        return std::nullopt;
    // next_ is not moved here but in endFrame, so each frame played needs exactly one endFrame
    // after it.
    const gw::ReplayFrame& frame = replay_.frames[next_];
    input.beginFrame();
    for (const gw::InputEvent& e : frame.input)
        gw::applyInputEvent(e, input.axes(), input.pointer());
    if (frame.display && display)
        display->setSize(*frame.display);
    return frame.seconds;
}

std::optional<int> RunTape::endFrame(const gw::World& world) {
    const std::uint64_t number = world.time().frameCount;
    std::vector<std::string> marks;
    if (std::optional<std::string> mark = outcome_.update()) {
        std::printf("%s at frame %llu\n", mark->c_str(), static_cast<unsigned long long>(number));
        marks.push_back(std::move(*mark));
    }
    // Frames 10, 20 and 30 get a digest, and so does frame 37 if a mission ends there.
    const bool digestDue = number % digestEveryFrames == 0 || !marks.empty();
    if (writer_) {
        frame_.marks = std::move(marks);
        if (digestDue)
            frame_.digest = gw::worldDigest(world);
        writer_->write(frame_);
        return std::nullopt;
    }
    // Counted before the checks, so diverged() names the first frame as 1.
    const gw::ReplayFrame& recorded = replay_.frames[next_++];
    if (recorded.marks != marks) {
        return diverged("the recording reached " + listed(recorded.marks) + ", the replay " +
                        listed(marks));
    }
    // The recording decides which frames are compared, so playback does not depend on
    // digestEveryFrames.
    if (recorded.digest && *recorded.digest != gw::worldDigest(world))
        return diverged("the world's state differs from the recorded one");
    return std::nullopt;
}

std::optional<int> RunTape::diverged(const std::string& what) {
    std::cerr << "groundworks: the replay " << path_ << " left its recording by frame " << next_
              << ": " << what << "\n";
    return 1;
}

int RunTape::finish(int code) {
    if (writer_) {
        // Set before anything can fail, so the destructor does not finish a second time.
        finished_ = true;
        // A frame whose input phase ended the run never reached the world: it is not kept.
        if (listening_)
            listening_->setJournal(nullptr);
        // The comma closes the file first and then tests the stream, which also catches an error
        // that appears only when the last buffered bytes are written, as on a full disk. The
        // result is 1 whatever `code` was.
        if (!writer_->finish() || !(file_.close(), file_)) {
            std::cerr << "groundworks: the replay " << path_ << " could not be written in full\n";
            return 1;
        }
        gw::logInfo("Replay of ", writer_->frames(), " frames written to ", path_);
        return code;
    }
    // After a divergence diverged() has already said why. A playback cut short by --frames still
    // reports, for example 100 of 600 frames.
    if (code == 0) {
        std::printf("replay: %zu of %zu frames played as recorded\n", next_, replay_.frames.size());
    }
    return code;
}
