// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/replay/ReplayWriter.h"

#include <sstream>
#include <variant>

#include "platform/replay/ReplayFormat.h"

namespace gw {

namespace {

using namespace replay_format;

// Turns a run into replay text in the line order that the Parser in ReplayReader.cpp demands.
// Constructing a ReplayWriter emits the header and settings, write adds a frame, and finish closes
// with the frame count and checksum, so it is called once, after the last frame. Lines other than
// the sum pass through line, which updates sum_ as it writes, so nothing has to be read back.
// replayText drives the same writer over a finished Replay.
std::string point(glm::vec2 p) {
    return number(p.x) + " " + number(p.y);
}

// For example, feeder 2 moving the axis "move x" to 0.5 gives "a 2 0.5 move%20x".
std::string eventLine(const InputEvent& e) {
    const std::string feeder = std::to_string(e.feeder);
    const std::string touch = std::to_string(e.touch);
    switch (e.kind) {
        case InputEvent::Kind::Axis:
            return "a " + feeder + " " + number(e.value) + " " + escape(e.name);
        case InputEvent::Kind::AxisRelease:
            return "ar " + feeder + " " + escape(e.name);
        case InputEvent::Kind::Button:
            return "b " + feeder + " " + (e.down ? "1 " : "0 ") + escape(e.name);
        case InputEvent::Kind::FeederRelease:
            return "fr " + feeder;
        case InputEvent::Kind::MouseMove:
            return "mm " + point(e.position);
        case InputEvent::Kind::MouseButton:
            return std::string("mb ") + (e.down ? "1 " : "0 ") + point(e.position);
        case InputEvent::Kind::MouseWheel:
            return "mw " + number(e.value);
        case InputEvent::Kind::TouchDown:
            return "td " + touch + " " + point(e.position);
        case InputEvent::Kind::TouchMove:
            return "tm " + touch + " " + point(e.position);
        case InputEvent::Kind::TouchUp:
            return "tu " + touch + " " + point(e.position);
        case InputEvent::Kind::TouchCancel:
            return "tc " + touch;
    }
    return {};
}

// The kind letter is needed because number(1.0f) is "1", the same text as the int 1. std::get
// throws on any other alternative, so a new type in Settings::Value needs its own letter here and
// in the reader.
std::string settingLine(const std::string& key, const Settings::Value& value) {
    std::string text = "setting " + escape(key);
    if (const int* i = std::get_if<int>(&value))
        return text + " i " + std::to_string(*i);
    if (const float* f = std::get_if<float>(&value))
        return text + " f " + number(*f);
    return text + " s " + escape(std::get<std::string>(value));
}

}  // namespace

ReplayWriter::ReplayWriter(std::ostream& out, const ReplayStart& start)
    : out_(out), sum_(checksumStart) {
    line(std::string(magic) + " " + std::to_string(formatVersion));
    line("version " + escape(start.version));
    line("build " + escape(start.build));
    line("content " + escape(start.content));
    line("seed " + std::to_string(start.seed));
    line("scene " + escape(start.scene));
    line("mission " + std::to_string(start.mission));
    line("display " + point(start.display));
    line("ads " + number(start.ads.fillRate) + " " + number(start.ads.loadDelaySeconds) + " " +
         std::to_string(start.ads.failures) + " " + std::to_string(start.ads.randomSeed));
    for (const auto& [key, value] : start.settings)
        line(settingLine(key, value));
    line("frames");
}

// Display, input, digest, marks is the order the reader's Stage enforces; moving a line makes the
// file unreadable.
void ReplayWriter::write(const ReplayFrame& frame) {
    line("f " + number(frame.seconds));
    if (frame.display)
        line("d " + point(*frame.display));
    for (const InputEvent& e : frame.input)
        line(eventLine(e));
    if (frame.digest)
        line("s " + hex(*frame.digest));
    for (const std::string& mark : frame.marks)
        line("m " + escape(mark));
    ++frames_;
}

bool ReplayWriter::finish() {
    // Goes through line so that the checksum covers the count; the sum itself is written directly,
    // as it cannot include itself.
    line("end " + std::to_string(frames_));
    out_ << "sum " << hex(sum_) << "\n";
    // Flushed before the stream is tested, so a failure to write buffered bytes shows in the
    // result.
    out_.flush();
    return static_cast<bool>(out_);
}

void ReplayWriter::line(const std::string& text) {
    sum_ = checksum(text, sum_);
    // Hashing the line end as a continuation gives the same sum as hashing the whole text at once,
    // which is how the reader checks it.
    sum_ = checksum("\n", sum_);
    out_ << text << "\n";
}

std::string replayText(const Replay& replay) {
    std::ostringstream out;
    ReplayWriter writer(out, replay.start);
    for (const ReplayFrame& frame : replay.frames)
        writer.write(frame);
    (void)writer.finish();
    return out.str();
}

}  // namespace gw
