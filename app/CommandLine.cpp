// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "CommandLine.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>

namespace {
// Decimal digits only, within the int range: "1.7", "0x10" and "1e20" are no mission index.
std::optional<int> wholeNumber(const std::string& text) {
    int n = 0;
    // from_chars stops at the first character it cannot use, so only the `end` check refuses
    // "1.7", where it stops at the dot with n = 1. An empty text or a number beyond int comes back
    // in `ec`. A minus sign is read: "-3" gives -3, which the caller has to refuse.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return n;
}

// A decimal number a float holds; never "nan" or "inf".
std::optional<float> finiteNumber(const std::string& text) {
    double n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // from_chars accepts the words "nan" and "inf", so isfinite has to refuse them. The bound on
    // the size keeps the cast below in range: "1e39" fits a double but no float, and is refused.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(n) ||
        std::fabs(n) > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(n);
}
}  // namespace

// Walks the arguments once from left to right, so a repeated option keeps its last value, and
// checks combinations only after the loop, when their order no longer matters. The first mistake
// ends the parse. --help is merely noted, so a mistake after it still fails.
std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args,
                                            std::string& error) {
    CommandLine cl;
    // cl.scene has a default, so its text cannot tell whether --scene was given. The --replay
    // check needs to know, even for `--scene Menu`.
    bool sceneGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // Bound before `value` moves i, so `a` still names the option when an error message is
        // built.
        const std::string& a = args[i];
        auto value = [&](const char* what) -> std::optional<std::string> {
            if (i + 1 >= args.size()) {
                error = a + " needs " + what;
                return std::nullopt;
            }
            // Steps onto the value, and the loop's own ++i then steps past it. The value is taken
            // as it stands, even when it looks like an option: `--scene --stats` sets the scene to
            // "--stats".
            return args[++i];
        };
        // The option's value read by `parse`; a value it refuses, or below 0, is a mistake.
        auto number = [&](const char* what, const char* kind,
                          auto parse) -> decltype(parse(std::string())) {
            auto v = value(what);
            if (!v)
                return std::nullopt;
            const auto n = parse(*v);
            // wholeNumber and finiteNumber both let a minus sign through, so it is stopped here.
            // That keeps -1 free to mean "not given" in `mission` and `frames`: `--mission -1` is
            // an error, not the default.
            if (!n || *n < 0) {
                error = a + " needs " + kind + ", not \"" + *v + "\"";
                return std::nullopt;
            }
            return n;
        };
        if (a == "--help" || a == "-h") {
            cl.help = true;
        } else if (a == "--headless") {
            cl.headless = true;
        } else if (a == "--scene") {
            auto v = value("a scene name");
            if (!v)
                return std::nullopt;
            cl.scene = *v;
            sceneGiven = true;
        } else if (a == "--record" || a == "--replay") {
            auto v = value("a replay file");
            if (!v)
                return std::nullopt;
            (a == "--record" ? cl.record : cl.replay) = *v;
        } else if (a == "--screenshot") {
            auto v = value("a PNG file");
            if (!v)
                return std::nullopt;
            cl.screenshot = *v;
        } else if (a == "--autoplay") {
            cl.autoplay = true;
        } else if (a == "--list-missions") {
            cl.listMissions = true;
        } else if (a == "--mission") {
            const auto n = number("a mission index", "a whole number from 0", wholeNumber);
            if (!n)
                return std::nullopt;
            cl.mission = *n;
        } else if (a == "--time-limit") {
            const auto n =
                number("seconds of game time", "a number of seconds from 0", finiteNumber);
            if (!n)
                return std::nullopt;
            cl.timeLimit = *n;
        } else if (a == "--stats") {
            cl.stats = true;
        } else if (a == "--fullscreen") {
            cl.fullscreen = true;
        } else if (a == "--size") {
            auto v = value("a size WIDTHxHEIGHT");
            if (!v)
                return std::nullopt;
            int w = 0, h = 0;
            char x = 0;
            std::istringstream in(*v);
            // "1920x1080" reads as 1920, 'x' and 1080, and reading the last number runs into the
            // end of the text, which sets eof. "1920x1080p" stops at the p without eof and is
            // refused. 160x120 itself passes.
            if (!(in >> w >> x >> h) || x != 'x' || w < 160 || h < 120 || !in.eof()) {
                error = "--size needs WIDTHxHEIGHT of at least 160x120, not \"" + *v + "\"";
                return std::nullopt;
            }
            cl.width = w;
            cl.height = h;
        } else if (a == "--frames") {
            // 0 passes, and the frame loops then run no frame at all, unlike the default -1, which
            // sets no limit.
            const auto n = number("a number of frames", "a whole number of frames", wholeNumber);
            if (!n)
                return std::nullopt;
            cl.frames = *n;
        } else if (a == "--log-level") {
            auto v = value("info, warning or error");
            if (!v)
                return std::nullopt;
            // The level is written straight into cl. Whatever a refused text leaves there is
            // dropped with cl on the error path.
            if (!gw::Log::parseLevel(*v, cl.logLevel)) {
                error = "--log-level must be info, warning or error, not \"" + *v + "\"";
                return std::nullopt;
            }
        } else if (a == "--data-dir") {
            auto v = value("a folder");
            if (!v)
                return std::nullopt;
            cl.dataDirectory = *v;
        } else if (a == "--assets") {
            auto v = value("a folder");
            if (!v)
                return std::nullopt;
            cl.assetsDirectory = *v;
        } else {
            error = "unknown option \"" + a + "\" (see --help)";
            return std::nullopt;
        }
    }
    // A mission counts as given from 0 up, since 0 is the first one. Options not named here, such
    // as --frames, --size or --headless, go together with --replay.
    if (!cl.replay.empty() &&
        (!cl.record.empty() || cl.autoplay || cl.listMissions || cl.mission >= 0 || sceneGiven)) {
        error =
            "--replay plays the recorded run as it was: it takes no --record, --autoplay, "
            "--list-missions, --mission or --scene";
        return std::nullopt;
    }
    // An explicit `--scene Menu` is treated like the default: both become Game, while any other
    // name is kept. A replay combined with one of these options has already been refused, so this
    // never changes a replay's scene.
    if ((cl.autoplay || cl.listMissions || cl.mission >= 0) && cl.scene == "Menu")
        cl.scene = "Game";
    // `frames < 1` covers two cases: -1, where no frame is known to be the last, and 0, where none
    // is drawn.
    if (!cl.screenshot.empty() && (cl.headless || cl.frames < 1)) {
        error = "--screenshot needs a window and --frames N";
        return std::nullopt;
    }
    return cl;
}

// The text repeats the defaults of CommandLine's fields by hand (Menu, 1280x720, info, 900), so a
// changed default has to be changed here too. It is a string literal, which the caller must not
// free.
const char* commandLineHelp() {
    return "usage: groundworks [options]\n"
           "  --headless          run without a window at a fixed frame time (1/60 s)\n"
           "  --scene NAME        the scene to start (default Menu)\n"
           "  --frames N          stop after N frames\n"
           "  --screenshot FILE   write a PNG of the last frame (with --frames)\n"
           "  --size WxH          window size in pixels (default 1280x720)\n"
           "  --fullscreen        start fullscreen (F11 toggles)\n"
           "  --log-level LEVEL   info, warning or error (default info)\n"
           "  --data-dir DIR      where settings and the log are kept\n"
           "                      (default $XDG_DATA_HOME/groundworks or\n"
           "                      ~/.local/share/groundworks)\n"
           "  --assets DIR        the assets folder (default: found next to the program)\n"
           "  --mission N         start the level at mission N (0-based)\n"
           "  --autoplay          play the mission to victory through the player's inputs;\n"
           "                      prints each task as it completes, exits non-zero if blocked\n"
           "  --time-limit S      seconds of game time autoplay may take (default 900)\n"
           "  --list-missions     print the level's missions: index, name, location, vehicle\n"
           "  --record FILE       record the run's inputs (the player's or autoplay's) to FILE\n"
           "  --replay FILE       play a recorded run back, frame for frame, on the build that\n"
           "                      recorded it; exits non-zero where it leaves the recording\n"
           "  --stats             at the end, print the simulation frame's mean, median, p99\n"
           "                      and max, the game time simulated per wall second and the\n"
           "                      resident memory; with a window, also how long the first\n"
           "                      frame took to show\n"
           "  --help              this text\n";
}
