// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/input/InputBindingsFile.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

namespace gw {

namespace {

using Json = nlohmann::ordered_json;

constexpr float kMaxDeadZone = 0.95f;

// Walks the document, collecting every problem with the place it was found.
class BindingsReader {
public:
    // Decides the outcome: parse() uses the bindings that were read when this is empty and drops
    // them all otherwise.
    std::vector<std::string> problems;

    // Goes on after a problem so that one load can report several mistakes. The returned bindings
    // may therefore be partial and count only while problems is empty. A reader serves one
    // document, because the names seen stay in its sets.
    InputBindings read(const Json& document) {
        InputBindings bindings;
        if (!document.is_object()) {
            report("", "the file must hold one JSON object with \"axes\" and \"buttons\"");
            return bindings;
        }
        checkFields(document, "", {"deadZone", "axes", "buttons"});
        // The field is optional; without it the struct's default of 0.15 stays.
        if (auto found = document.find("deadZone"); found != document.end()) {
            readDeadZone(*found, bindings.deadZone);
        }
        readList(document, "axes", [&](const Json& entry, const std::string& where) {
            readAxis(entry, where, bindings.axes);
        });
        readList(document, "buttons", [&](const Json& entry, const std::string& where) {
            readButton(entry, where, bindings.buttons);
        });
        return bindings;
    }

private:
    // Axis and button names are kept apart, so an axis and a button may share a name while two
    // axes may not.
    std::set<std::string> axisNames_;
    std::set<std::string> buttonNames_;

    // The place comes first, as in "axes: must be a list". Problems with the document as a whole
    // have an empty place and stand without a prefix.
    void report(const std::string& where, const std::string& what) {
        problems.push_back(where.empty() ? what : where + ": " + what);
    }

    // A value as written, or only its kind: a list or object could be of any size or depth.
    static std::string shown(const Json& value) {
        if (value.is_array())
            return "a list";
        if (value.is_object())
            return "an object";
        // dump() writes JSON, so text keeps its quotes: a wrong key appears as "Foo" in quotes and
        // a number as plain 5.
        return value.dump();
    }

    // Builds the path used in messages: "axes[0]" and "positiveKeys" give "axes[0].positiveKeys",
    // while a top-level field has no leading dot.
    static std::string join(const std::string& where, const std::string& field) {
        return where.empty() ? field : where + "." + field;
    }

    // Makes a misspelt optional field such as "positiveKey" a problem; otherwise it would be
    // ignored and the axis would quietly lose its keys. A new field has to be added to the
    // caller's list as well as read. The object's fields keep their order from the file, so the
    // problems follow it too.
    void checkFields(const Json& object, const std::string& where,
                     std::initializer_list<std::string_view> known) {
        for (const auto& [field, value] : object.items()) {
            if (std::find(known.begin(), known.end(), field) == known.end()) {
                report(join(where, field), "unknown field");
            }
        }
    }

    // Writes to deadZone just after the checks have passed, so a rejected value leaves the default
    // in place.
    void readDeadZone(const Json& value, float& deadZone) {
        if (!value.is_number()) {
            report("deadZone", "must be a number from 0 to 0.95");
            return;
        }
        const double zone = value.get<double>();
        if (zone < 0.0 || zone > kMaxDeadZone) {
            report("deadZone", "must be from 0 to 0.95, not " + shown(value));
            return;
        }
        deadZone = static_cast<float>(zone);
    }

    // Both top-level lists are required, unlike the lists inside an entry, which readItems() lets
    // be absent. The callback gets the entry with its place, such as "buttons[2]", counted from 0.
    template <typename ReadEntry>
    void readList(const Json& document, const char* field, ReadEntry readEntry) {
        auto found = document.find(field);
        if (found == document.end()) {
            report(field, "missing (a list of entries, may be empty)");
            return;
        }
        if (!found->is_array()) {
            report(field, "must be a list");
            return;
        }
        for (std::size_t i = 0; i < found->size(); ++i) {
            readEntry((*found)[i], std::string(field) + "[" + std::to_string(i) + "]");
        }
    }

    // Extends the caller's place with the name, turning "axes[3]" into "axes[3] (Lever1)", so it
    // has to run before the entry's other checks for their messages to carry it. A missing, empty
    // or repeated name gives nullopt, and the caller then leaves the entry out.
    std::optional<std::string> readName(const Json& entry, std::string& where,
                                        std::set<std::string>& seen) {
        auto found = entry.find("name");
        if (found == entry.end() || !found->is_string() || found->get<std::string>().empty()) {
            report(where, "needs a \"name\" text");
            return std::nullopt;
        }
        std::string name = found->get<std::string>();
        where += " (" + name + ")";
        // insert() reports whether the name was new, so one call both tests and records it. The
        // place already holds the name, which tells the reader of the message which one is
        // repeated.
        if (!seen.insert(name).second) {
            report(where, "the name appears twice");
            return std::nullopt;
        }
        return name;
    }

    // Reads an optional list inside an entry. An absent field means no controls and is no problem.
    // An item that readItem turns down has already been reported by it, so it is skipped here and
    // the rest are still checked.
    template <typename Item, typename ReadItem>
    std::vector<Item> readItems(const Json& entry, const std::string& where, const char* field,
                                ReadItem readItem) {
        std::vector<Item> items;
        auto found = entry.find(field);
        if (found == entry.end()) {
            return items;
        }
        const std::string here = join(where, field);
        if (!found->is_array()) {
            report(here, "must be a list");
            return items;
        }
        for (std::size_t i = 0; i < found->size(); ++i) {
            if (auto item = readItem((*found)[i], here + "[" + std::to_string(i) + "]")) {
                items.push_back(*item);
            }
        }
        return items;
    }

    // SDL gives SDL_SCANCODE_UNKNOWN for a name it does not know. Such a name and a value that is
    // not text both fall through to the same report.
    std::optional<SDL_Scancode> readKey(const Json& value, const std::string& where) {
        if (value.is_string()) {
            const std::string name = value.get<std::string>();
            const SDL_Scancode key = SDL_GetScancodeFromName(name.c_str());
            if (key != SDL_SCANCODE_UNKNOWN) {
                return key;
            }
        }
        report(where, "unknown key " + shown(value) +
                          " (use SDL key names such as \"W\", \"Up\", \"Left Shift\")");
        return std::nullopt;
    }

    // Works like readKey(), with SDL's gamepad mapping names in place of the key names.
    std::optional<SDL_GameControllerButton> readPadButton(const Json& value,
                                                          const std::string& where) {
        if (value.is_string()) {
            const std::string name = value.get<std::string>();
            const SDL_GameControllerButton button =
                SDL_GameControllerGetButtonFromString(name.c_str());
            if (button != SDL_CONTROLLER_BUTTON_INVALID) {
                return button;
            }
        }
        report(where, "unknown gamepad button " + shown(value) +
                          " (use SDL names such as \"a\", \"start\", \"dpup\", \"leftshoulder\")");
        return std::nullopt;
    }

    // The name must match SDL's own name for the axis it found, apart from case: "LeftX" passes,
    // while "+leftx" finds the same axis but differs from "leftx" and is reported. The test for an
    // invalid axis comes first because SDL has no name string for one.
    std::optional<SDL_GameControllerAxis> readPadAxisName(const Json& value,
                                                          const std::string& where) {
        if (value.is_string()) {
            const std::string name = value.get<std::string>();
            const SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(name.c_str());
            // SDL also accepts "+leftx"/"-leftx"; the direction belongs in "scale" here.
            if (axis != SDL_CONTROLLER_AXIS_INVALID &&
                SDL_strcasecmp(name.c_str(), SDL_GameControllerGetStringForAxis(axis)) == 0) {
                return axis;
            }
        }
        report(where, "unknown gamepad axis " + shown(value) +
                          " (use \"leftx\", \"lefty\", \"rightx\", \"righty\", \"lefttrigger\" or "
                          "\"righttrigger\")");
        return std::nullopt;
    }

    // Reads one stick or trigger. A wrong axis or scale drops the whole item instead of binding it
    // with a default.
    std::optional<InputBindings::GamepadAxis> readPadAxis(const Json& value,
                                                          const std::string& where) {
        if (!value.is_object()) {
            report(where, "must be an object such as {\"axis\": \"lefty\", \"scale\": -1}");
            return std::nullopt;
        }
        checkFields(value, where, {"axis", "scale"});
        InputBindings::GamepadAxis binding;
        auto axis = value.find("axis");
        if (axis == value.end()) {
            report(where, "needs an \"axis\"");
            return std::nullopt;
        }
        auto name = readPadAxisName(*axis, join(where, "axis"));
        if (!name) {
            return std::nullopt;
        }
        binding.axis = *name;
        if (auto scale = value.find("scale"); scale != value.end()) {
            // is_number() has to come first: get<double>() throws on text, and read() runs outside
            // the try block in parse(). A missing scale keeps 1, so the stick drives the axis
            // unflipped.
            if (!scale->is_number() || scale->get<double>() < -1.0 || scale->get<double>() > 1.0) {
                report(join(where, "scale"), "must be a number from -1 to 1, not " + shown(*scale));
                return std::nullopt;
            }
            binding.scale = scale->get<float>();
        }
        return binding;
    }

    // Takes where by value, since readName() adds the name to this copy. The controls are read
    // even when the name is bad, so their problems reach the same report.
    void readAxis(const Json& entry, std::string where, std::vector<InputBindings::Axis>& axes) {
        if (!entry.is_object()) {
            report(where, "must be an object with a \"name\"");
            return;
        }
        auto name = readName(entry, where, axisNames_);
        checkFields(entry, where,
                    {"name", "positiveKeys", "negativeKeys", "gamepadAxes",
                     "positiveGamepadButtons", "negativeGamepadButtons"});
        // These adapters give readItems() a plain callable while the readers stay members that can
        // report().
        auto key = [this](const Json& v, const std::string& w) { return readKey(v, w); };
        auto padButton = [this](const Json& v, const std::string& w) {
            return readPadButton(v, w);
        };
        auto padAxis = [this](const Json& v, const std::string& w) { return readPadAxis(v, w); };
        InputBindings::Axis axis;
        axis.positiveKeys = readItems<SDL_Scancode>(entry, where, "positiveKeys", key);
        axis.negativeKeys = readItems<SDL_Scancode>(entry, where, "negativeKeys", key);
        axis.gamepadAxes =
            readItems<InputBindings::GamepadAxis>(entry, where, "gamepadAxes", padAxis);
        axis.positiveGamepadButtons =
            readItems<SDL_GameControllerButton>(entry, where, "positiveGamepadButtons", padButton);
        axis.negativeGamepadButtons =
            readItems<SDL_GameControllerButton>(entry, where, "negativeGamepadButtons", padButton);
        // An entry without a usable name is not added; readName() has reported it by then, so the
        // file is rejected anyway.
        if (name) {
            axis.name = *name;
            axes.push_back(std::move(axis));
        }
    }

    // Same order as readAxis(): name first for the messages, then the fields, then the controls,
    // and the button is added last if its name was accepted.
    void readButton(const Json& entry, std::string where,
                    std::vector<InputBindings::Button>& buttons) {
        if (!entry.is_object()) {
            report(where, "must be an object with a \"name\"");
            return;
        }
        auto name = readName(entry, where, buttonNames_);
        checkFields(entry, where, {"name", "keys", "gamepadButtons"});
        InputBindings::Button button;
        button.keys = readItems<SDL_Scancode>(
            entry, where, "keys",
            [this](const Json& v, const std::string& w) { return readKey(v, w); });
        button.gamepadButtons = readItems<SDL_GameControllerButton>(
            entry, where, "gamepadButtons",
            [this](const Json& v, const std::string& w) { return readPadButton(v, w); });
        if (name) {
            button.name = *name;
            buttons.push_back(std::move(button));
        }
    }
};

// Builds the result for both fallbacks. The defaults replace the file as a whole; nothing valid
// from a damaged file is merged in. A missing file leaves the warning empty, so callers can tell
// the normal case of having no file from a damaged one.
InputBindingsFile::Result withDefaults(InputBindingsFile::Source source,
                                       std::vector<std::string> problems,
                                       std::string_view fileName) {
    InputBindingsFile::Result result{InputBindings::defaults(), source, std::move(problems), ""};
    if (source == InputBindingsFile::Source::DamagedFileDefaults) {
        std::string warning = "Input bindings file " + std::string(fileName) +
                              " is damaged; using the built-in bindings.";
        // Reads result.problems because the parameter has been moved from. The sentences are
        // chained, as in "... using the built-in bindings. axes: must be a list."
        for (const std::string& problem : result.problems) {
            warning += " " + problem + ".";
        }
        result.warning = std::move(warning);
    }
    return result;
}

}  // namespace

// Accepts the text completely or not at all: one problem anywhere gives the defaults with a
// warning. fileName is used in that warning and nowhere else, so text from any source can be
// parsed.
InputBindingsFile::Result InputBindingsFile::parse(std::string_view text,
                                                   std::string_view fileName) {
    Json document;
    // Json::exception is the library's base class, so this also catches a number too large to
    // represent, not just bad syntax.
    try {
        document = Json::parse(text);
    } catch (const Json::exception& error) {
        // what() starts with a tag such as "[json.exception.parse_error.101] ".
        std::string message = error.what();
        // Cuts the tag and the space after it; a message without a tag is kept whole.
        if (auto tagEnd = message.find("] "); tagEnd != std::string::npos) {
            message.erase(0, tagEnd + 2);
        }
        return withDefaults(Source::DamagedFileDefaults, {"not valid JSON: " + message}, fileName);
    }
    BindingsReader reader;
    InputBindings bindings = reader.read(document);
    if (!reader.problems.empty()) {
        return withDefaults(Source::DamagedFileDefaults, std::move(reader.problems), fileName);
    }
    return Result{std::move(bindings), Source::File, {}, ""};
}

// Sorts out what kind of failure it is before parsing: no file is a normal start, while a folder
// or an unreadable file counts as damaged and warns.
InputBindingsFile::Result InputBindingsFile::load(const std::filesystem::path& path) {
    // Passing an error_code makes the file system queries return false on failure instead of
    // throwing.
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        return withDefaults(Source::MissingFileDefaults, {}, path.string());
    }
    // Tested separately because on some platforms a folder can be opened as a stream and fails
    // only when read, which would show up as a misleading JSON error.
    if (std::filesystem::is_directory(path, error)) {
        return withDefaults(Source::DamagedFileDefaults, {"is a folder, not a file"},
                            path.string());
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return withDefaults(Source::DamagedFileDefaults, {"cannot be opened for reading"},
                            path.string());
    }
    // An empty file gives empty text here, which parse() turns down as not valid JSON, so it
    // counts as damaged and not as missing.
    std::ostringstream text;
    text << file.rdbuf();
    return parse(text.str(), path.string());
}

}  // namespace gw
