// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>

namespace gw {

namespace {
// Sends log lines to the captures in place, to stderr and, while one is open, to a log file. Log
// and LogCapture share a single LogState, created on the first call to state(). A capture
// registers its own address there when constructed, and Log::write appends straight to its lines.
// The minimum level filters stderr and the file but not the captures.
struct LogState {
    LogLevel minimum = LogLevel::Info;
    std::ofstream file;
    std::vector<LogCapture*> captures;
};

LogState& state() {
    static LogState s;
    return s;
}

const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}
}  // namespace

void Log::write(LogLevel level, std::string_view text) {
    LogState& s = state();
    for (LogCapture* capture : s.captures)
        capture->lines_.push_back({level, std::string(text)});
    if (static_cast<int>(level) < static_cast<int>(s.minimum))
        return;
    std::cerr << '[' << levelName(level) << "] " << text << '\n';
    if (s.file.is_open()) {
        s.file << '[' << levelName(level) << "] " << text << '\n';
        // Flushing after each line gets the text out of the stream's buffer, so it is not lost
        // there if the process ends abruptly.
        s.file.flush();
    }
}

void Log::setMinimumLevel(LogLevel level) {
    state().minimum = level;
}
LogLevel Log::minimumLevel() {
    return state().minimum;
}

bool Log::openFile(const std::string& path) {
    LogState& s = state();
    // open() fails on a stream that still has a file, so the old one is closed first, even if the
    // new path then cannot be opened.
    s.file.close();
    s.file.open(path, std::ios::out | std::ios::trunc);
    return s.file.is_open();
}

void Log::closeFile() {
    state().file.close();
}

// Matching is case-sensitive, and an unknown name leaves level as it was.
bool Log::parseLevel(std::string_view name, LogLevel& level) {
    if (name == "info")
        level = LogLevel::Info;
    else if (name == "warning")
        level = LogLevel::Warning;
    else if (name == "error")
        level = LogLevel::Error;
    else
        return false;
    return true;
}

LogCapture::LogCapture() {
    state().captures.push_back(this);
}

LogCapture::~LogCapture() {
    auto& captures = state().captures;
    // Log::write would otherwise push lines into a destroyed object. Removing by address leaves
    // other captures in place, so they may end in any order.
    captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

bool LogCapture::contains(std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const LogLine& l) { return l.text.find(text) != std::string::npos; });
}

bool LogCapture::contains(LogLevel level, std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& l) {
        return l.level == level && l.text.find(text) != std::string::npos;
    });
}

std::vector<std::string> LogCapture::texts() const {
    std::vector<std::string> out;
    for (const LogLine& l : lines_)
        out.push_back(l.text);
    return out;
}

}  // namespace gw
