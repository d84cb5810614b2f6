// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

// What the desktop opens for an address the game asks for: an http or https address as it is,
// a store link (market://details?id=..., market://search?q=...) as the store's web page.
// Nothing for any other scheme, or an address with control characters in it. Blanks stay:
// the address is one argument, and share texts go into it unescaped.
std::optional<std::string> desktopAddress(std::string_view url);

// The platform's URL opener: hands an address to the desktop's browser through xdg-open,
// started with an argument vector (never a shell) and not waited for.
class UrlOpener {
public:
    // Starts a program from its argument vector; false when it could not be started.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

    // False (and a warning) for an address the desktop is not given.
    static bool open(std::string_view url);
    // Tests see the argument vector here instead of a started program; empty restores xdg-open.
    static void setLauncher(Launcher launcher);
};

}  // namespace gw
