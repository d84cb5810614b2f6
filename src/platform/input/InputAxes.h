// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/input/InputEvent.h"

namespace gw {

// Who drives an axis or a button: an on-screen stick, the keyboard, a gamepad, code. Each feeder
// keeps its own contribution, so one feeder letting go never cancels another that still pushes.
struct InputFeederId {
    std::uint32_t value = 0;
    friend bool operator==(InputFeederId, InputFeederId) = default;
};

// Named virtual axes (-1..1) and named buttons, read by name by the machine controllers and the
// UI. Unknown names read as 0 / not held, so a scene may name an axis nobody feeds yet.
class InputAxes {
public:
    // Feeder that tests and autoplay use through the name-only setters below.
    static constexpr InputFeederId codeFeeder{1};

    // Hands out a feeder id no other feeder of this registry holds.
    InputFeederId addFeeder();

    // The contribution of largest magnitude wins rather than the sum: a key held at full and a
    // stick resting at 0 must read full, and a key plus a half-pushed stick in the same direction
    // must not read more than the key. On equal magnitudes the feeder added first wins.
    float axis(std::string_view name) const;
    // value -1..1; out-of-range values are clamped and NaN counts as 0.
    void setAxis(InputFeederId feeder, std::string_view name, float value);
    void releaseAxis(InputFeederId feeder, std::string_view name);

    // A button is held while any feeder holds it.
    bool buttonHeld(std::string_view name) const;
    // Edges of the combined held state since the last beginFrame(). A press and release between
    // two frames reports both, so a quick tap is never lost.
    bool buttonPressed(std::string_view name) const;
    bool buttonReleased(std::string_view name) const;
    // The press of this frame for the first caller only: one key press acts once, even when
    // acting on it shows another reader of the same button later in the frame.
    bool takePress(std::string_view name);
    void setButton(InputFeederId feeder, std::string_view name, bool held);

    // Drops every axis contribution and button hold of a feeder (a gamepad unplugged, a stick
    // widget hidden).
    void releaseFeeder(InputFeederId feeder);

    // Starts a new frame for the pressed/released edges; called once per frame before feeding.
    void beginFrame();

    // While set, every call that changes the registry is appended to `journal` (null stops).
    void setJournal(InputJournal* journal) { journal_ = journal; }

    void setAxis(std::string_view name, float value) { setAxis(codeFeeder, name, value); }
    void releaseAxis(std::string_view name) { releaseAxis(codeFeeder, name); }
    void setButton(std::string_view name, bool held) { setButton(codeFeeder, name, held); }

private:
    struct Contribution {
        InputFeederId feeder;
        float value = 0.0f;
    };
    struct AxisState {
        std::vector<Contribution> contributions;
        float combined = 0.0f;
    };
    struct ButtonState {
        std::vector<InputFeederId> holders;
        bool pressed = false;
        bool released = false;
        bool pressTaken = false;
    };
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const {
            return std::hash<std::string_view>{}(name);
        }
    };
    template <typename State>
    using ByName = std::unordered_map<std::string, State, NameHash, std::equal_to<>>;

    static void recombine(AxisState& state);
    // True when the holders changed.
    static bool setHolder(ButtonState& state, InputFeederId feeder, bool held);
    void note(InputEvent::Kind kind, InputFeederId feeder, std::string_view name = {},
              float value = 0.0f, bool down = false);
    template <typename State>
    static State& stateFor(ByName<State>& table, std::string_view name);

    ByName<AxisState> axes_;
    ByName<ButtonState> buttons_;
    std::uint32_t nextFeeder_ = codeFeeder.value + 1;
    InputJournal* journal_ = nullptr;
};

}  // namespace gw
