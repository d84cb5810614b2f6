// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "services/AdsSdkKey.h"

#include <algorithm>

// Holds the build's advertising SDK key and checks the form of a key by length and characters
// alone, so a well-formed key may still be refused.
const std::string& adsSdkKey() {
    static const std::string key = GW_ADS_SDK_KEY;
    return key;
}

bool isWellFormedSdkKey(std::string_view key) {
    constexpr std::size_t length = 86;
    return key.size() == length && std::all_of(key.begin(), key.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '-' || c == '_';
           });
}
