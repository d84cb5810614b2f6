// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Reflection.h"

// One promoted game of the cross-promotion list.
struct CrossGame {
    static void describe(gw::TypeBuilder<CrossGame>& t);

    CrossGame() = default;
    CrossGame(std::string _img, std::string _bundle, std::string _iosId)
        : img(std::move(_img)), bundle(std::move(_bundle)), iosId(std::move(_iosId)) {}

    std::string img;     // address of its banner picture
    std::string bundle;  // its application identifier
    std::string iosId;   // its id in the other store; empty when the line has no third field

    // The store's details link for `bundle`.
    std::string GetUrl() const;

    friend bool operator==(const CrossGame&, const CrossGame&) = default;
};

// Reads a downloaded list: lines split at CR or LF (empty lines skipped), fields at ';' or ','
// (img; bundle[; iosId; ignored...]). Nothing when a line has a single field: the whole text is
// then unusable, and `problem` says which line.
std::optional<std::vector<CrossGame>> parseCrossPromoList(std::string_view text,
                                                          std::string& problem);
