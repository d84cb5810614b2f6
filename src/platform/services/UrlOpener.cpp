// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/services/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <thread>

#include "platform/core/Log.h"

// Checks an address, turns it into one the desktop can open and starts xdg-open on it.
// UrlOpener::open passes the address through desktopAddress, then to the current launcher, which
// is spawnDetached unless setLauncher has put in another. The environment declared here is handed
// on to the started program.
extern char** environ;

namespace gw {

namespace {

// Each prefix ends in its question mark, so replacing it keeps the query as it is, and a store
// link without a query is refused.
constexpr std::string_view storeDetails = "market://details?";
constexpr std::string_view storeSearch = "market://search?";
constexpr std::string_view storeWebDetails = "https://play.google.com/store/apps/details?";
constexpr std::string_view storeWebSearch = "https://play.google.com/store/search?";

// The length test comes first because `std::equal` reads as many characters of `text` as the
// prefix has. The casts matter too: `tolower` is undefined for negative char values.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

// Bytes from 0x80 up pass, so UTF-8 text in an address is accepted.
bool hasControl(std::string_view url) {
    return std::any_of(url.begin(), url.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7f;
    });
}

// A host must follow the scheme's "//".
bool hasHost(std::string_view url, std::size_t schemeLength) {
    return url.size() > schemeLength && url[schemeLength] != '/' && url[schemeLength] != '?' &&
           url[schemeLength] != '#';
}

bool spawnDetached(const std::vector<std::string>& argv) {
    // These pointers borrow the strings in `argv`, which outlive the spawn call. The list must end
    // in a null pointer.
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    // Searches PATH for the program and returns an error number, not -1, on failure.
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0)
        return false;
    // Reap it whenever it ends, so no zombie is left behind.
    std::thread([pid] {
        int status = 0;
        ::waitpid(pid, &status, 0);
    }).detach();
    return true;
}

// One launcher for the process, created on first use. It has no lock, so it should not be replaced
// while another thread opens an address.
UrlOpener::Launcher& launcher() {
    static UrlOpener::Launcher current = spawnDetached;
    return current;
}

}  // namespace

std::optional<std::string> desktopAddress(std::string_view url) {
    if (url.empty() || hasControl(url))
        return std::nullopt;
    if (startsWithNoCase(url, "http://"))
        return hasHost(url, 7) ? std::optional<std::string>(url) : std::nullopt;
    if (startsWithNoCase(url, "https://"))
        return hasHost(url, 8) ? std::optional<std::string>(url) : std::nullopt;
    if (startsWithNoCase(url, storeDetails))
        return std::string(storeWebDetails) + std::string(url.substr(storeDetails.size()));
    if (startsWithNoCase(url, storeSearch))
        return std::string(storeWebSearch) + std::string(url.substr(storeSearch.size()));
    return std::nullopt;
}

bool UrlOpener::open(std::string_view url) {
    const std::optional<std::string> address = desktopAddress(url);
    if (!address) {
        std::string shown(url);
        // Outside text must not forge log lines.
        std::replace_if(
            shown.begin(), shown.end(),
            [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }, '?');
        logWarning("Not opening \"", shown, "\": only http, https and store links are opened");
        return false;
    }
    // Success means the program was started; its exit status is not looked at, so a page that
    // fails to open goes unnoticed here.
    if (!launcher()({"xdg-open", *address})) {
        logWarning("Cannot start xdg-open for ", *address);
        return false;
    }
    return true;
}

void UrlOpener::setLauncher(Launcher replacement) {
    launcher() = replacement ? std::move(replacement) : Launcher(spawnDetached);
}

}  // namespace gw
