// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/core/Settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/core/JsonNumber.h"
#include "platform/core/Log.h"

namespace gw {

namespace fs = std::filesystem;

// Holds typed key-value settings in memory and mirrors them to one JSON file. The constructor
// loads the file; after that, reads come from the map, and each change that takes effect rewrites
// the whole file through a temporary file and a rename. A missing file means an empty map, a
// damaged one is moved aside, and one that cannot be read turns saving off. With an empty path
// nothing is loaded or saved and the values live only in memory.
Settings::Settings(std::string path) : path_(std::move(path)) {
    load();
}

bool Settings::hasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

int Settings::getInt(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end())
        return fallback;
    if (const int* i = std::get_if<int>(&it->second))
        return *i;
    // A stored float is accepted and cut toward zero: 2.9 reads as 2 and -2.9 as -2. A stored
    // string falls through to the fallback.
    if (const float* f = std::get_if<float>(&it->second)) {
        // Outside the int range the conversion is undefined: the key reads as missing.
        if (std::isfinite(*f) && *f >= -2147483648.0f && *f < 2147483648.0f)
            return static_cast<int>(*f);
        logWarning("Settings key \"", key, "\" holds ", *f, ", which is no int; using ", fallback);
    }
    return fallback;
}

float Settings::getFloat(std::string_view key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end())
        return fallback;
    if (const float* f = std::get_if<float>(&it->second))
        return *f;
    // The conversion rounds to a float, so large ints can lose digits: 16777217 reads as 16777216.
    if (const int* i = std::get_if<int>(&it->second))
        return static_cast<float>(*i);
    return fallback;
}

std::string Settings::getString(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    if (it == values_.end())
        return std::string(fallback);
    if (const std::string* s = std::get_if<std::string>(&it->second))
        return *s;
    return std::string(fallback);
}

void Settings::setInt(std::string_view key, int value) {
    set(key, value);
}
void Settings::setFloat(std::string_view key, float value) {
    // JSON has no infinity: it would be saved as null and damage the whole file.
    if (!std::isfinite(value)) {
        logError("Settings key \"", key, "\" cannot hold ", value, "; it keeps its value");
        return;
    }
    set(key, value);
}
void Settings::setString(std::string_view key, std::string value) {
    set(key, std::move(value));
}

void Settings::set(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it != values_.end()) {
        // An unchanged value costs no disk write. The comparison includes the type, so replacing
        // int 1 with float 1.0 counts as a change and is saved.
        if (it->second == value)
            return;
        it->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
    write();
}

void Settings::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end())
        return;
    values_.erase(it);
    write();
}

void Settings::deleteAll() {
    values_.clear();
    write();
}

void Settings::reload() {
    // Cleared first, so a file that is missing, unreadable or damaged leaves no old values behind.
    values_.clear();
    load();
}

namespace {
// Parses {"key": {"int": 3}, ...}; the type tag keeps 1 and 1.0 apart across a round trip. A
// number its type cannot hold is left out with a warning, the other keys load.
bool parseValues(const std::string& text, const std::string& path,
                 std::map<std::string, Settings::Value, std::less<>>& out, std::string& problem) {
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        problem = "it is not valid JSON";
        return false;
    }
    if (!j.is_object() || !j.contains("values") || !j["values"].is_object()) {
        problem = "it has no \"values\" object";
        return false;
    }
    for (auto it = j["values"].begin(); it != j["values"].end(); ++it) {
        const nlohmann::json& v = it.value();
        const auto refuse = [&](const nlohmann::json& number) {
            logWarning("Settings file ", path, ": the value of \"", it.key(), "\" (", number.dump(),
                       ") is out of range; the key reads as missing");
        };
        // A wrong shape fails the whole file, while a number out of range drops only its key:
        // {"int": 3.5} is no integer and ends in the last branch, but {"int": 3000000000} is
        // refused and the loop goes on.
        if (v.is_object() && v.size() == 1 && v.contains("int") && v["int"].is_number_integer()) {
            if (const std::optional<int> i = jsonNumber<int>(v["int"]))
                out[it.key()] = *i;
            else
                refuse(v["int"]);
        } else if (v.is_object() && v.size() == 1 && v.contains("float") &&
                   v["float"].is_number()) {
            // is_number also admits whole numbers, so {"float": 1} loads as 1.0 and stays a float.
            if (const std::optional<float> f = jsonNumber<float>(v["float"]))
                out[it.key()] = *f;
            else
                refuse(v["float"]);
        } else if (v.is_object() && v.size() == 1 && v.contains("string") &&
                   v["string"].is_string()) {
            out[it.key()] = v["string"].get<std::string>();
        } else {
            problem =
                "the value of \"" + it.key() + "\" is not {\"int\"|\"float\"|\"string\": ...}";
            return false;
        }
    }
    return true;
}

// The whole file as text, or nothing with `problem` saying why it cannot be read.
std::optional<std::string> readFile(const std::string& path, std::string& problem) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        problem = std::strerror(errno);
        return std::nullopt;
    }
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0)
            break;
        if (n < 0) {
            // A signal interrupted the read before any data arrived; nothing is lost, so it is
            // tried again.
            if (errno == EINTR)
                continue;
            // Taken before the close, which may change errno.
            problem = std::strerror(errno);
            ::close(fd);
            return std::nullopt;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return text;
}

// Moves a damaged file to "<path>.damaged-<time>", or "-2", "-3"... after it when two files
// are set aside in the same second: never over an earlier one. Empty when it cannot be moved.
std::string setAside(const std::string& path) {
    const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    const std::string base = path + ".damaged-" + std::to_string(stamp);
    for (int attempt = 1; attempt <= 100; ++attempt) {
        const std::string target = attempt == 1 ? base : base + "-" + std::to_string(attempt);
        // RENAME_NOREPLACE makes the test for an existing target and the move one step, so no file
        // can appear in between.
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
            return target;
        if (errno != EEXIST)
            return {};
    }
    return {};
}
}  // namespace

void Settings::load() {
    if (path_.empty())
        return;
    std::error_code ec;
    const fs::file_status status = fs::status(path_, ec);
    // Tested before ec, because a missing file sets ec as well. It is a normal start with no
    // values and no message.
    if (status.type() == fs::file_type::not_found)
        return;
    std::string problem = ec ? ec.message() : std::string();
    std::optional<std::string> text;
    if (!ec && status.type() == fs::file_type::directory)
        problem = "it is a folder";
    else if (!ec)
        text = readFile(path_, problem);
    if (!text) {
        // Not damaged, only out of reach: it stays, and this run does not write over it.
        readOnly_ = true;
        logError("Settings file ", path_, " cannot be read (", problem,
                 "); playing with defaults, and nothing is saved in this run");
        return;
    }
    // Parsed into a separate map, so values_ takes over the result only when the whole file was
    // accepted.
    std::map<std::string, Value, std::less<>> parsed;
    if (!parseValues(*text, path_, parsed, problem)) {
        // With the damaged file out of the way, the next write creates a new file and the old
        // contents remain.
        setAside_ = setAside(path_);
        logWarning(
            "Settings file ", path_, " is damaged (", problem, "); ",
            setAside_.empty() ? std::string("could not move it aside") : "moved it to " + setAside_,
            "; starting from defaults");
        return;
    }
    values_ = std::move(parsed);
}

void Settings::write() const {
    if (path_.empty() || readOnly_)
        return;
    // Starts as an object, not null, so an empty map is saved as {} and passes the check in
    // parseValues.
    nlohmann::json values = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        if (const int* i = std::get_if<int>(&value))
            values[key] = {{"int", *i}};
        else if (const float* f = std::get_if<float>(&value))
            values[key] = {{"float", *f}};
        else
            values[key] = {{"string", std::get<std::string>(value)}};
    }
    const std::string text = nlohmann::json{{"values", values}}.dump(2) + "\n";

    std::error_code ec;
    const fs::path target(path_);
    // A failure to create the folder is not reported by itself; creating the temporary file in the
    // missing folder then fails and is logged.
    if (target.has_parent_path())
        fs::create_directories(target.parent_path(), ec);
    // A fresh file of our own: O_EXCL never opens a file or link someone else placed there.
    std::string temporary = path_ + ".tmp-XXXXXX";
    // mkostemp replaces the X's in the string itself, so temporary holds the real name afterwards.
    // Lying next to the target keeps the rename within one folder.
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        logError("Cannot write settings file ", path_, " (", std::strerror(errno), ")");
        return;
    }
    std::size_t written = 0;
    while (written < text.size()) {
        // write may take only part of the text, so each pass continues after the bytes already
        // written.
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n <= 0)
            break;
        written += static_cast<std::size_t>(n);
    }
    // Synced before the rename, so the settings name does not come to point at data that has not
    // reached the disk.
    const bool ok = written == text.size() && ::fsync(fd) == 0;
    ::close(fd);
    // rename replaces the target in one step; if anything failed before it, the previous settings
    // file still stands as it was.
    if (!ok || std::rename(temporary.c_str(), path_.c_str()) != 0) {
        logError("Cannot write settings file ", path_);
        ::unlink(temporary.c_str());
        return;
    }
    // Make the rename itself durable.
    const std::string folder = target.has_parent_path() ? target.parent_path().string() : ".";
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Failing to open the folder is tolerated: the new file is already in place, only its
    // durability is less certain.
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
}

}  // namespace gw
