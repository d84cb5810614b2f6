// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/replay/ReplayReader.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <vector>

#include "platform/replay/ReplayFormat.h"

namespace gw {

namespace {

using namespace replay_format;

// Parses replay text into a Replay, or refuses it whole with a message saying where it went wrong.
// readReplayFile loads the bytes and hands them to readReplay, which runs one Parser over them:
// header, then frames, then closing. These share a cursor: next takes one line, splits it into
// words_ and moves at_ on, and the field helpers read those words by index, with the key at 0. A
// failing helper sets error_ and returns false, so checks chain and the first failure ends the
// parse.
constexpr std::size_t maxLineBytes = 4096;
constexpr float maxDisplayPixels = 65536.0f;

// The whole word must be used up, so "12" gives 12 while "12x", "+12" and the empty word give
// nothing. A value too large for T is refused through `ec`, not wrapped.
template <typename T>
std::optional<T> whole(std::string_view word, int base = 10) {
    T n{};
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), n, base);
    if (word.empty() || ec != std::errc() || end != word.data() + word.size())
        return std::nullopt;
    return n;
}

// from_chars accepts "nan" and "inf", so isfinite is what keeps them out. The range test in real
// relies on this: a NaN compares false with both bounds and would pass.
std::optional<float> finite(std::string_view word) {
    float n = 0.0f;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), n);
    if (word.empty() || ec != std::errc() || end != word.data() + word.size() || !std::isfinite(n))
        return std::nullopt;
    return n;
}

// 16 lower-case hex digits, as the writer spells a digest; no other spelling of the same value.
std::optional<std::uint64_t> digestWord(std::string_view word) {
    // Sixteen hex digits fill 64 bits exactly, so the parse below cannot overflow.
    if (word.size() != 16 || word.find_first_not_of("0123456789abcdef") != std::string_view::npos)
        return std::nullopt;
    return whole<std::uint64_t>(word, 16);
}

// Keeps empty words: "a  b" gives "a", "" and "b", so a doubled space shows up as a wrong word
// count instead of being skipped. An empty line gives one empty word, which is why words_[0] can
// be read after any successful next. The results are views into the line's text.
std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    while (true) {
        const std::size_t space = line.find(' ', start);
        // With no space left, `space` is npos and the length is larger than what remains; substr
        // cuts it to the end of the line.
        out.push_back(line.substr(start, space - start));
        if (space == std::string_view::npos)
            return out;
        start = space + 1;
    }
}

// Where a frame's lines may stand: the frame time, the display, the input, the digest, marks.
enum class Stage { Time, Display, Input, Digest, Marks };

// Good for one run, since the cursor is not reset and the result is moved out. The text and file
// name are held as views and must outlive the parser.
class Parser {
public:
    Parser(std::string_view text, std::string_view fileName) : text_(text), file_(fileName) {}

    // `error` is written only on failure; on success the caller's string keeps what it held.
    std::optional<Replay> run(std::string& error) {
        if (!header() || !frames() || !closing()) {
            error = error_;
            return std::nullopt;
        }
        return std::move(replay_);
    }

private:
    // Returns false so that a check can end in `return fail(...)`. The message names the line last
    // taken by next, so it must be called before another line is read.
    bool fail(const std::string& what) {
        error_ = "the replay " + std::string(file_) + ", line " + std::to_string(lineNumber_) +
                 ": " + what;
        return false;
    }
    bool failWhole(const std::string& what) {
        error_ = "the replay " + std::string(file_) + " " + what;
        return false;
    }

    // The next line split into words; false at the end of the text or on a bad line.
    bool next() {
        if (at_ >= text_.size()) {
            return failWhole("ends after line " + std::to_string(lineNumber_) +
                             " without its closing lines: the recording was cut off");
        }
        // Counted before the checks below, so that their messages carry this line's number; the
        // first line is 1.
        ++lineNumber_;
        const std::size_t newline = text_.find('\n', at_);
        if (newline == std::string_view::npos)
            return fail("the last line is cut off (no line end): the recording was cut off");
        const std::string_view line = text_.substr(at_, newline - at_);
        // Once closing has taken the sum line, this offset is also the number of bytes the
        // checksum covers.
        lineStart_ = at_;
        at_ = newline + 1;
        if (line.size() > maxLineBytes)
            return fail("the line is longer than " + std::to_string(maxLineBytes) + " bytes");
        words_ = words(line);
        return true;
    }

    // `count` is the number of values after the key. A count of 0 leaves the number unchecked
    // rather than demanding none; a line that must stand alone needs arity(0).
    bool expect(std::string_view key, std::size_t count) {
        if (!next())
            return false;
        if (words_[0] != key)
            return fail("\"" + std::string(key) + "\" expected, not \"" + escape(words_[0]) + "\"");
        return count == 0 || arity(count);
    }

    // Must pass before a helper reads words_[i], since the helpers do not check the index. The key
    // is not counted: "display 800 600" is three words and passes arity(2).
    bool arity(std::size_t count) {
        if (words_.size() != count + 1) {
            return fail("\"" + std::string(words_[0]) + "\" takes " + std::to_string(count) +
                        (count == 1 ? " value" : " values") + ", not " +
                        std::to_string(words_.size() - 1));
        }
        return true;
    }

    // Accepts an empty result, so fields that need content, such as the scene or a mark, test for
    // it themselves. `out` changes only when the decoding succeeds.
    bool text(std::size_t i, std::string& out, const char* what) {
        auto t = unescape(words_[i]);
        if (!t)
            return fail(std::string(what) + " \"" + std::string(words_[i]) +
                        "\" has a broken %XX escape");
        out = std::move(*t);
        return true;
    }

    // By default the lower bound is the type's own minimum, and whole alone decides. With a bound
    // of -1, as for the mission, "-1" passes and "-2" is refused.
    template <typename T>
    bool integer(std::size_t i, T& out, const char* what, T min = std::numeric_limits<T>::min()) {
        const auto n = whole<T>(words_[i]);
        if (!n || *n < min) {
            return fail(std::string(what) + " must be a whole number from " + std::to_string(min) +
                        ", not \"" + std::string(words_[i]) + "\"");
        }
        out = *n;
        return true;
    }

    // Both bounds are included, so a fill rate of exactly 1 passes.
    bool real(std::size_t i, float& out, const char* what, float min, float max) {
        const auto n = finite(words_[i]);
        if (!n || *n < min || *n > max) {
            return fail(std::string(what) + " must be a number from " + number(min) + " to " +
                        number(max) + ", not \"" + std::string(words_[i]) + "\"");
        }
        out = *n;
        return true;
    }

    // Uses words i and i + 1, so the caller's arity must count both: in "mb 1 20 30" the flag is
    // word 1 and the position starts at word 2.
    bool position(std::size_t i, glm::vec2& out) {
        constexpr float far = 1e7f;
        return real(i, out.x, "x", -far, far) && real(i + 1, out.y, "y", -far, far);
    }

    bool header() {
        ReplayStart& s = replay_.start;
        // Tested before next, so that a file of another kind is refused as such and not for some
        // detail of its first line. The added space keeps out longer words that merely begin with
        // the magic.
        if (!text_.starts_with(std::string(magic) + " "))
            return failWhole("is not a Groundworks replay (its first line does not begin with \"" +
                             std::string(magic) + "\")");
        if (!next())
            return false;
        int format = 0;
        if (!arity(1) || !integer(1, format, "the format"))
            return false;
        // Comes before the other header lines are read, so a file of another format is reported as
        // that and not as a list of odd fields.
        if (format != formatVersion) {
            return fail("the file has format " + std::to_string(format) +
                        "; this game reads format " + std::to_string(formatVersion));
        }
        // The lines stand in the fixed order the ReplayWriter constructor emits. The || chain
        // stops at the first failure, so a field is read only after expect has loaded its line and
        // counted its words.
        if (!expect("version", 1) || !text(1, s.version, "the version") || !expect("build", 1) ||
            !text(1, s.build, "the build") || !expect("content", 1) ||
            !text(1, s.content, "the content") || !expect("seed", 1) ||
            !integer(1, s.seed, "the seed") || !expect("scene", 1) ||
            !text(1, s.scene, "the scene") || !expect("mission", 1) ||
            !integer(1, s.mission, "the mission", -1) || !expect("display", 2) ||
            !real(1, s.display.x, "the width", 1.0f, maxDisplayPixels) ||
            !real(2, s.display.y, "the height", 1.0f, maxDisplayPixels) || !expect("ads", 4) ||
            !real(1, s.ads.fillRate, "the fill rate", 0.0f, 1.0f) ||
            !real(2, s.ads.loadDelaySeconds, "the load delay", 0.0f, 86400.0f) ||
            !integer(3, s.ads.failures, "the failures", 0) ||
            !integer(4, s.ads.randomSeed, "the ads seed"))
            return false;
        // An empty name is spelled "%", which text accepts. The version and build may be empty;
        // the scene may not.
        if (s.scene.empty())
            return fail("the scene has no name");
        // Settings run until "frames", which ends the header. Falling out of the loop means next
        // failed and has already set the error.
        while (next()) {
            if (words_[0] == "frames")
                return arity(0);
            if (words_[0] != "setting")
                return fail("\"setting\" or \"frames\" expected, not \"" + escape(words_[0]) +
                            "\"");
            if (!setting())
                return false;
        }
        return false;
    }

    bool setting() {
        std::string key;
        if (!arity(3) || !text(1, key, "the key"))
            return false;
        if (key.empty())
            return fail("a setting has no key");
        // emplace would silently keep the first of two equal keys, so a repeat is refused before
        // its value is read.
        if (replay_.start.settings.contains(key))
            return fail("the setting \"" + key + "\" is listed twice");
        Settings::Value value;
        // The kind letter picks the type to parse and store, so "3" under i becomes an int and
        // under f a float.
        if (words_[2] == "i") {
            int n = 0;
            if (!integer(3, n, "the value"))
                return false;
            value = n;
        } else if (words_[2] == "f") {
            float f = 0.0f;
            constexpr float big = std::numeric_limits<float>::max();
            if (!real(3, f, "the value", -big, big))
                return false;
            value = f;
        } else if (words_[2] == "s") {
            std::string t;
            if (!text(3, t, "the value"))
                return false;
            value = std::move(t);
        } else {
            return fail("a setting's kind is i, f or s, not \"" + escape(words_[2]) + "\"");
        }
        replay_.start.settings.emplace(std::move(key), std::move(value));
        return true;
    }

    // An "f" line opens a frame, and the lines after it belong to that frame until the next "f" or
    // "end". Only "end" leads to success.
    bool frames() {
        while (next()) {
            const std::string_view key = words_[0];
            if (key == "end")
                return endLine();
            if (key == "f") {
                replay_.frames.emplace_back();
                // Starting over lets the new frame have its own display, input and digest; after a
                // frame with marks, its first "d" would otherwise be out of place.
                stage_ = Stage::Time;
                if (!arity(1) ||
                    !real(1, replay_.frames.back().seconds, "the frame time", 0.0f, 3600.0f))
                    return false;
                continue;
            }
            // Guards the back() below, which needs at least one frame.
            if (replay_.frames.empty())
                return fail("\"" + escape(key) + "\" before the first frame's \"f\" line");
            if (!frameLine(key, replay_.frames.back()))
                return false;
        }
        return false;
    }

    // Moves the frame on to `stage`; false when its lines are out of order.
    bool reach(Stage stage, bool once) {
        // Stages may be skipped but not revisited: a frame may go from Time straight to Digest,
        // but input after a digest fails. `once` also refuses a second line of the same stage, as
        // for "d" and "s".
        if (stage_ > stage || (once && stage_ == stage))
            return fail("\"" + escape(words_[0]) + "\" is out of place in its frame");
        stage_ = stage;
        return true;
    }

    // Keys other than d, s and m are tried as input. After a digest or mark, an unknown key is
    // therefore reported as out of place before event gets to call it unknown.
    bool frameLine(std::string_view key, ReplayFrame& frame) {
        if (key == "d") {
            glm::vec2 size;
            if (!reach(Stage::Display, true) || !arity(2) ||
                !real(1, size.x, "the width", 1.0f, maxDisplayPixels) ||
                !real(2, size.y, "the height", 1.0f, maxDisplayPixels))
                return false;
            frame.display = size;
            return true;
        }
        if (key == "s") {
            if (!reach(Stage::Digest, true) || !arity(1))
                return false;
            // The optional doubles as the success test below; it asks whether a digest is present,
            // so a digest of zero still passes.
            frame.digest = digestWord(words_[1]);
            return frame.digest ||
                   fail("a digest is 16 hex digits, not \"" + escape(words_[1]) + "\"");
        }
        if (key == "m") {
            std::string mark;
            if (!reach(Stage::Marks, false) || !arity(1) || !text(1, mark, "the mark"))
                return false;
            if (mark.empty())
                return fail("a mark says nothing");
            frame.marks.push_back(std::move(mark));
            return true;
        }
        InputEvent e;
        if (!reach(Stage::Input, false) || !event(key, e))
            return false;
        frame.input.push_back(std::move(e));
        return true;
    }

    bool feeder(std::size_t i, InputEvent& e) {
        // Feeder numbers start at 1. The bound needs its explicit type because T is deduced from
        // both the field and the bound, which must agree.
        return integer(i, e.feeder, "the feeder", std::uint32_t{1});
    }
    // Compares the spelling, so "01" is refused although it would parse as 1.
    bool flag(std::size_t i, bool& out) {
        if (words_[i] != "0" && words_[i] != "1")
            return fail("a flag is 0 or 1, not \"" + escape(words_[i]) + "\"");
        out = words_[i] == "1";
        return true;
    }
    bool name(std::size_t i, InputEvent& e) {
        if (!text(i, e.name, "the name"))
            return false;
        return !e.name.empty() || fail("an axis or button has no name");
    }

    // Reads back what eventLine in ReplayWriter.cpp writes, with the values in the same order, so
    // a new or changed kind must be handled in both. Fields that a kind does not carry are left
    // untouched.
    bool event(std::string_view key, InputEvent& e) {
        using K = InputEvent::Kind;
        constexpr float big = std::numeric_limits<float>::max();
        if (key == "a") {
            e.kind = K::Axis;
            return arity(3) && feeder(1, e) && real(2, e.value, "an axis value", -1.0f, 1.0f) &&
                   name(3, e);
        }
        if (key == "ar") {
            e.kind = K::AxisRelease;
            return arity(2) && feeder(1, e) && name(2, e);
        }
        if (key == "b") {
            e.kind = K::Button;
            return arity(3) && feeder(1, e) && flag(2, e.down) && name(3, e);
        }
        if (key == "fr") {
            e.kind = K::FeederRelease;
            return arity(1) && feeder(1, e);
        }
        if (key == "mm") {
            e.kind = K::MouseMove;
            return arity(2) && position(1, e.position);
        }
        if (key == "mb") {
            e.kind = K::MouseButton;
            return arity(3) && flag(1, e.down) && position(2, e.position);
        }
        if (key == "mw") {
            e.kind = K::MouseWheel;
            return arity(1) && real(1, e.value, "the wheel", -big, big);
        }
        const std::pair<std::string_view, K> touches[] = {
            {"td", K::TouchDown}, {"tm", K::TouchMove}, {"tu", K::TouchUp}, {"tc", K::TouchCancel}};
        for (const auto& [word, kind] : touches) {
            if (key != word)
                continue;
            e.kind = kind;
            // A cancel carries the finger alone, "tc 2"; the other touch kinds add a position, as
            // in "td 2 10 20".
            if (kind == K::TouchCancel)
                return arity(1) && integer(1, e.touch, "the finger");
            return arity(3) && integer(1, e.touch, "the finger") && position(2, e.position);
        }
        return fail("\"" + escape(key) + "\" is no line of a replay");
    }

    // Compares the recorded count with the frames actually read: "end 3" after two "f" lines is
    // refused.
    bool endLine() {
        std::uint64_t count = 0;
        if (!arity(1) || !integer(1, count, "the frame count"))
            return false;
        if (count != replay_.frames.size()) {
            return fail("the end line counts " + std::to_string(count) +
                        " frames, the file holds " + std::to_string(replay_.frames.size()));
        }
        return true;
    }

    // Runs after the fields are parsed, so damage that breaks a field is reported at its own line,
    // and damage that leaves each line readable is caught here.
    bool closing() {
        if (!expect("sum", 1))
            return false;
        const auto sum = digestWord(words_[1]);
        if (!sum)
            return fail("the checksum is 16 hex digits, not \"" + escape(words_[1]) + "\"");
        // Covers everything up to the sum line, including the line end before it, which is what
        // the writer hashed. The sum line cannot cover itself.
        if (*sum != checksum(text_.substr(0, lineStart_)))
            return failWhole("is damaged: its contents do not match the checksum on line " +
                             std::to_string(lineNumber_));
        // Bytes after the sum line are outside the checksum, so they need this test of their own.
        if (at_ != text_.size())
            return failWhole("goes on past its checksum on line " + std::to_string(lineNumber_));
        return true;
    }

    std::string_view text_;
    std::string_view file_;
    std::size_t at_ = 0;
    std::size_t lineStart_ = 0;
    int lineNumber_ = 0;
    std::vector<std::string_view> words_;
    Stage stage_ = Stage::Time;
    Replay replay_;
    std::string error_;
};

}  // namespace

// The returned Replay owns its strings, so the text and file name need to live only for the call.
std::optional<Replay> readReplay(std::string_view text, std::string_view fileName,
                                 std::string& error) {
    return Parser(text, fileName).run(error);
}

std::optional<Replay> readReplayFile(const std::string& path, std::string& error) {
    // Binary mode keeps the bytes as written; translated line ends would change both the size and
    // the checksum.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "the replay " + path + " cannot be read (" + std::strerror(errno) + ")";
        return std::nullopt;
    }
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0);
    // tellg gives -1 on failure. This must come before the cast below, which would turn it into a
    // huge size.
    if (size < 0) {
        error = "the replay " + path + " cannot be read";
        return std::nullopt;
    }
    // Tested before the string is made, so an oversized file is refused without allocating room
    // for it.
    if (static_cast<std::size_t>(size) > maxReplayFileBytes) {
        error = "the replay " + path + " is " + std::to_string(size) +
                " bytes; a replay is at most " + std::to_string(maxReplayFileBytes) + " bytes";
        return std::nullopt;
    }
    std::string text(static_cast<std::size_t>(size), '\0');
    // Fails when fewer than `size` bytes arrive. An empty file passes here and is refused by the
    // parser for lacking the magic.
    if (!in.read(text.data(), size)) {
        error = "the replay " + path + " cannot be read";
        return std::nullopt;
    }
    return readReplay(text, path, error);
}

}  // namespace gw
