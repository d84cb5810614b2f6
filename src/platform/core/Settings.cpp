// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/core/Settings.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"

namespace gw {

namespace fs = std::filesystem;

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
    if (const float* f = std::get_if<float>(&it->second))
        return static_cast<int>(*f);
    return fallback;
}

float Settings::getFloat(std::string_view key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end())
        return fallback;
    if (const float* f = std::get_if<float>(&it->second))
        return *f;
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
    set(key, value);
}
void Settings::setString(std::string_view key, std::string value) {
    set(key, std::move(value));
}

void Settings::set(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it != values_.end()) {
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
    values_.clear();
    load();
}

namespace {
// Parses {"key": {"int": 3}, ...}; the type tag keeps 1 and 1.0 apart across a round trip.
bool parseValues(const std::string& text, std::map<std::string, Settings::Value, std::less<>>& out,
                 std::string& problem) {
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
        if (v.is_object() && v.size() == 1 && v.contains("int") && v["int"].is_number_integer()) {
            out[it.key()] = v["int"].get<int>();
        } else if (v.is_object() && v.size() == 1 && v.contains("float") &&
                   v["float"].is_number()) {
            out[it.key()] = v["float"].get<float>();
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
}  // namespace

void Settings::load() {
    if (path_.empty())
        return;
    std::error_code ec;
    if (!fs::exists(path_, ec))
        return;
    std::ifstream in(path_, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string problem;
    std::map<std::string, Value, std::less<>> parsed;
    if (in.bad() || !parseValues(buffer.str(), parsed, problem)) {
        if (problem.empty())
            problem = "it cannot be read";
        const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count();
        setAside_ = path_ + ".damaged-" + std::to_string(stamp);
        fs::rename(path_, setAside_, ec);
        if (ec)
            setAside_.clear();
        logWarning(
            "Settings file ", path_, " is damaged (", problem, "); ",
            setAside_.empty() ? std::string("could not move it aside") : "moved it to " + setAside_,
            "; starting from defaults");
        return;
    }
    values_ = std::move(parsed);
}

void Settings::write() const {
    if (path_.empty())
        return;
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

    std::string error;
    if (!writeFileAtomically(path_, text, error))
        logError("Cannot write settings file ", path_, ": ", error);
}

}  // namespace gw
