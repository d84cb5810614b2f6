// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/input/InputAxes.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace gw {

namespace {

// Turns a fed value into one the registry can compare: 1.7 becomes 1, -3 becomes -1. NaN needs its
// own test before the clamp, because comparisons with NaN are false and std::clamp would hand it
// straight back.
float sanitised(float value) {
    if (std::isnan(value)) {
        return 0.0f;
    }
    return std::clamp(value, -1.0f, 1.0f);
}

}  // namespace

// The counter starts just above codeFeeder and goes up by one, so a lower id means an earlier
// feeder; setAxis() relies on this for its ordering.
InputFeederId InputAxes::addFeeder() {
    return InputFeederId{nextFeeder_++};
}

// Looks the name up as a string_view, which the transparent hash allows without building a string;
// a string is allocated just when the name is new. The map keeps references to its elements valid
// when it grows.
template <typename State>
State& InputAxes::stateFor(ByName<State>& table, std::string_view name) {
    auto found = table.find(name);
    if (found != table.end()) {
        return found->second;
    }
    return table.emplace(std::string(name), State{}).first->second;
}

// Reads the result cached by recombine(), so any change to the contributions has to be followed by
// a recombine. Asking for an unknown name adds no entry.
float InputAxes::axis(std::string_view name) const {
    auto found = axes_.find(name);
    return found == axes_.end() ? 0.0f : found->second.combined;
}

void InputAxes::setAxis(InputFeederId feeder, std::string_view name, float value) {
    AxisState& state = stateFor(axes_, name);
    auto& contributions = state.contributions;
    const float clean = sanitised(value);
    // Kept in feeder order so that ties go to the feeder added first.
    auto place = std::lower_bound(
        contributions.begin(), contributions.end(), feeder,
        [](const Contribution& c, InputFeederId id) { return c.feeder.value < id.value; });
    // The test inside compares bits rather than using ==, so going from 0.0 to -0.0 counts as a
    // change.
    if (place != contributions.end() && place->feeder == feeder) {
        // Feeders write every axis every frame; a journal keeps only what changed.
        if (std::bit_cast<std::uint32_t>(place->value) == std::bit_cast<std::uint32_t>(clean)) {
            return;
        }
        place->value = clean;
    } else {
        // A first value of 0 is stored and journaled too, since the feeder had no contribution
        // before it.
        contributions.insert(place, Contribution{feeder, clean});
    }
    recombine(state);
    note(InputEvent::Kind::Axis, feeder, name, clean);
}

// Removes the contribution instead of setting it to 0, so the feeder's next setAxis() is noted
// even if it repeats the old value. Releasing something the feeder never set leaves no journal
// entry.
void InputAxes::releaseAxis(InputFeederId feeder, std::string_view name) {
    auto found = axes_.find(name);
    if (found == axes_.end()) {
        return;
    }
    if (std::erase_if(found->second.contributions,
                      [feeder](const Contribution& c) { return c.feeder == feeder; }) == 0) {
        return;
    }
    recombine(found->second);
    note(InputEvent::Kind::AxisRelease, feeder, name);
}

// Contributions of 0.4 and -0.7 give -0.7. The strict comparison keeps the earlier feeder on a
// tie, so 1 followed by -1 stays 1, and an empty list gives 0.
void InputAxes::recombine(AxisState& state) {
    float combined = 0.0f;
    for (const Contribution& c : state.contributions) {
        if (std::fabs(c.value) > std::fabs(combined)) {
            combined = c.value;
        }
    }
    state.combined = combined;
}

bool InputAxes::buttonHeld(std::string_view name) const {
    auto found = buttons_.find(name);
    return found != buttons_.end() && !found->second.holders.empty();
}

bool InputAxes::buttonPressed(std::string_view name) const {
    auto found = buttons_.find(name);
    return found != buttons_.end() && found->second.pressed;
}

bool InputAxes::buttonReleased(std::string_view name) const {
    auto found = buttons_.find(name);
    return found != buttons_.end() && found->second.released;
}

// The taken flag lasts until beginFrame(), while buttonPressed() goes on reporting the press to
// readers that do not take it.
bool InputAxes::takePress(std::string_view name) {
    auto found = buttons_.find(name);
    if (found == buttons_.end() || !found->second.pressed || found->second.pressTaken) {
        return false;
    }
    found->second.pressTaken = true;
    return true;
}

void InputAxes::setButton(InputFeederId feeder, std::string_view name, bool held) {
    if (setHolder(stateFor(buttons_, name), feeder, held)) {
        note(InputEvent::Kind::Button, feeder, name, 0.0f, held);
    }
}

// Edges follow the combined state: a second feeder joining a held button changes the holders and
// returns true, yet raises no press. Repeating the present state returns false, so setButton()
// journals nothing.
bool InputAxes::setHolder(ButtonState& state, InputFeederId feeder, bool held) {
    const bool wasHeld = !state.holders.empty();
    auto holder = std::find(state.holders.begin(), state.holders.end(), feeder);
    if (held && holder == state.holders.end()) {
        state.holders.push_back(feeder);
    } else if (!held && holder != state.holders.end()) {
        state.holders.erase(holder);
    } else {
        return false;
    }
    const bool isHeld = !state.holders.empty();
    if (isHeld && !wasHeld) {
        state.pressed = true;
    } else if (!isHeld && wasHeld) {
        state.released = true;
    }
    return true;
}

// Buttons go through setHolder() so that losing the last holder still raises the released edge.
// The journal gets a single entry for the whole feeder instead of one per axis and button.
void InputAxes::releaseFeeder(InputFeederId feeder) {
    for (auto& [name, state] : axes_) {
        std::erase_if(state.contributions,
                      [feeder](const Contribution& c) { return c.feeder == feeder; });
        recombine(state);
    }
    for (auto& [name, state] : buttons_) {
        setHolder(state, feeder, false);
    }
    note(InputEvent::Kind::FeederRelease, feeder);
}

void InputAxes::note(InputEvent::Kind kind, InputFeederId feeder, std::string_view name,
                     float value, bool down) {
    if (journal_ != nullptr) {
        journal_->push_back({.kind = kind,
                             .feeder = feeder.value,
                             .name = std::string(name),
                             .value = value,
                             .down = down});
    }
}

// Holders are left alone, so a button kept down stays held without being pressed again. Edges
// raised before this call in the same frame would be wiped.
void InputAxes::beginFrame() {
    for (auto& [name, state] : buttons_) {
        state.pressed = false;
        state.released = false;
        state.pressTaken = false;
    }
}

}  // namespace gw
