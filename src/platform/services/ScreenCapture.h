// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace gw {

// The platform's screen capture, a world service of a windowed run: a capture asked for during
// a frame is written by the frame loop once that frame is drawn, to a file in the user's data
// folder. The file's extension (.png, .jpeg, .bmp) picks its format.
class ScreenCapture {
public:
    struct Request {
        std::string path;
        int superSize = 1;  // the capture's size in window sizes, 1 or more
    };

    explicit ScreenCapture(std::string dataDirectory) : dataDirectory_(std::move(dataDirectory)) {}

    const std::string& dataDirectory() const { return dataDirectory_; }
    // A later request in the same frame replaces an earlier one.
    void request(Request r) { pending_ = std::move(r); }
    std::optional<Request> take() { return std::exchange(pending_, std::nullopt); }

private:
    std::string dataDirectory_;
    std::optional<Request> pending_;
};

}  // namespace gw
