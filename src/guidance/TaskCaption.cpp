// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "guidance/TaskCaption.h"

#include <cctype>

#include "missions/Task.h"
#include "platform/core/SceneObject.h"

namespace {

// "PushTheRocks2" -> "Push the rocks 2"; separators become spaces.
std::string inWords(const std::string& name) {
    std::string words;
    char previous = ' ';
    for (const char c : name) {
        // The character tests in cctype are undefined for negative values, which plain char can
        // hold for non-ASCII bytes, hence the casts.
        const auto u = static_cast<unsigned char>(c);
        const auto p = static_cast<unsigned char>(previous);
        if (c == '_' || c == '-') {
            previous = ' ';
            if (!words.empty() && words.back() != ' ')
                words += ' ';
            continue;
        }
        // A run of capitals stays one word, since a capital splits only after a lower-case letter:
        // "GPSZone" gives "Gpszone".
        const bool startsWord = (std::isupper(u) && std::islower(p)) ||
                                (std::isdigit(u) && std::isalpha(p)) ||
                                (std::isalpha(u) && std::isdigit(p));
        if (startsWord && !words.empty() && words.back() != ' ')
            words += ' ';
        words += words.empty() ? static_cast<char>(std::toupper(u))
                               : static_cast<char>(std::isupper(u) ? std::tolower(u) : u);
        // Kept in the name's own case: taken from the lowered output instead, the third capital in
        // a row would look like a new word.
        previous = c;
    }
    return words;
}

}  // namespace

std::string captionOf(const Construction::Task& task) {
    // A caption component with empty text counts as none, so the object's name is used.
    if (const auto* caption = task.object().getComponent<TaskCaption>();
        caption && !caption->text.empty())
        return caption->text;
    return inWords(task.object().name());
}
