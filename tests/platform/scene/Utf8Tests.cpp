// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/scene/Utf8.h"

#include <string>

#include <gtest/gtest.h>

namespace gw {
namespace {

// Decodes a table of byte strings and compares the code points. Well-formed characters of one to
// four bytes come through unchanged. A broken sequence gives one replacement character, however
// many bytes it has, and decoding goes on with the next readable character.
TEST(Utf8Test, DecodesValidTextAndMarksEachBrokenSequence) {
    constexpr char32_t bad = Utf8::kReplacement;
    struct Case {
        const char* name;
        std::string text;
        std::u32string expected;
    };
    // Some literals are split because a hex escape takes in every hex digit after it: "\x80b"
    // would be one escape, not a byte and a letter.
    const Case cases[] = {
        // name, UTF-8 bytes, code points
        {"ascii", "Go!", U"Go!"},
        {"cyrillic", "Жук", U"Жук"},
        {"three bytes", "5 €", U"5 €"},
        {"four bytes", "\xF0\x9F\x9A\x9C", U"\U0001F69C"},
        {"stray continuation byte",
         "a\x80"
         "b",
         {U'a', bad, U'b'}},
        {"invalid lead byte",
         "\xFF"
         "a",
         {bad, U'a'}},
        {"sequence cut short by ascii",
         "\xD0"
         "a",
         {bad, U'a'}},
        {"sequence cut short by the end", "a\xE2\x82", {U'a', bad}},
        {"overlong slash", "\xC0\xAF", {bad}},
        {"surrogate half", "\xED\xA0\x80", {bad}},
        {"beyond unicode", "\xF4\x90\x80\x80", {bad}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8::decode(c.text), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace gw
