// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace gw {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

struct LogLine {
    LogLevel level;
    std::string text;
};

// The engine's log: every line goes to stderr (from the minimum level up), to the log file when
// one is open, and to every capture in place. Main thread only, like the rest of the engine.
class Log {
public:
    static void write(LogLevel level, std::string_view text);
    static void setMinimumLevel(LogLevel level);
    static LogLevel minimumLevel();
    // Returns false (and keeps logging to stderr) when the file cannot be opened.
    static bool openFile(const std::string& path);
    static void closeFile();
    static bool parseLevel(std::string_view name, LogLevel& level);
};

// Collects every line written while it lives (tests assert on them).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& lines() const { return lines_; }
    bool contains(std::string_view text) const;
    bool contains(LogLevel level, std::string_view text) const;
    std::vector<std::string> texts() const;
    void clear() { lines_.clear(); }

private:
    friend class Log;
    std::vector<LogLine> lines_;
};

template <typename... Parts>
std::string concat(const Parts&... parts) {
    std::ostringstream out;
    (out << ... << parts);
    return out.str();
}

template <typename... Parts>
void logInfo(const Parts&... parts) {
    Log::write(LogLevel::Info, concat(parts...));
}
template <typename... Parts>
void logWarning(const Parts&... parts) {
    Log::write(LogLevel::Warning, concat(parts...));
}
template <typename... Parts>
void logError(const Parts&... parts) {
    Log::write(LogLevel::Error, concat(parts...));
}

}  // namespace gw
