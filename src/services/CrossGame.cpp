// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "services/CrossGame.h"

// Turns the text of a downloaded promotion list into CrossGame records and builds the store link
// of one. parseCrossPromoList uses split twice, first for lines and then for fields, and returns
// either the whole list or nothing.
void CrossGame::describe(gw::TypeBuilder<CrossGame>& t) {
    t.field("img", &CrossGame::img);
    t.field("bundle", &CrossGame::bundle);
    t.field("iosId", &CrossGame::iosId);
}

std::string CrossGame::GetUrl() const {
    return "market://details?id=" + bundle;
}

namespace {
// The parts are views into text and hold only as long as its characters do. "a;;b" gives three
// parts with keepEmpty and two without.
std::vector<std::string_view> split(std::string_view text, std::string_view separators,
                                    bool keepEmpty) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find_first_of(separators, start);
        const std::string_view part = text.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (keepEmpty || !part.empty())
            parts.push_back(part);
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}
}  // namespace

std::optional<std::vector<CrossGame>> parseCrossPromoList(std::string_view text,
                                                          std::string& problem) {
    std::vector<CrossGame> games;
    int lineNumber = 0;
    // Dropping empty parts lets CR LF count as one break. It also means lineNumber counts
    // non-empty lines only.
    for (std::string_view line : split(text, "\r\n", false)) {
        ++lineNumber;
        // Empty fields are kept so that later ones stay in position: "x;y;;z" has an empty iosId,
        // not "z".
        const std::vector<std::string_view> fields = split(line, ";,", true);
        if (fields.size() < 2) {
            problem = "entry " + std::to_string(lineNumber) + " has a single field";
            return std::nullopt;
        }
        games.emplace_back(std::string(fields[0]), std::string(fields[1]),
                           fields.size() > 2 ? std::string(fields[2]) : std::string());
    }
    return games;
}
