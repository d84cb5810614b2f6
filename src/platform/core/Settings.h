// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace gw {

// The key/value settings store of the device: one JSON file in the user's data folder.
// Every change is written at once and atomically (temporary file, flush, rename), so a write
// cut off at any point leaves either the old or the new file. A damaged file is set aside with
// a warning and the store starts empty; a file that cannot be read stays, and the run keeps its
// settings in memory only rather than write over it. Without a path the store lives in memory
// only.
class Settings {
public:
    using Value = std::variant<int, float, std::string>;

    Settings() = default;
    explicit Settings(std::string path);

    const std::string& path() const { return path_; }
    // Where a damaged file was moved, empty if the file was sound (or absent).
    const std::string& setAsidePath() const { return setAside_; }

    bool hasKey(std::string_view key) const;
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0.0f) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string value);
    void deleteKey(std::string_view key);
    const std::map<std::string, Value, std::less<>>& values() const { return values_; }
    void deleteAll();

    // Re-reads the file (another process may have written it).
    void reload();

private:
    void set(std::string_view key, Value value);
    void load();
    void write() const;

    std::string path_;
    std::string setAside_;
    bool readOnly_ = false;  // the file could not be read: never overwrite it
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace gw
