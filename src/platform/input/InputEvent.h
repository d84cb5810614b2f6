// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace gw {

class InputAxes;
class PointerState;

// One change that a feeder made to the axes or the pointer, as a recording keeps it. Applied
// again in the same order to registries in the same state, the changes leave them in the same
// state, edges and ties included.
struct InputEvent {
    enum class Kind : std::uint8_t {
        Axis,           // feeder, name, value
        AxisRelease,    // feeder, name
        Button,         // feeder, name, down
        FeederRelease,  // feeder
        MouseMove,      // position
        MouseButton,    // down, position
        MouseWheel,     // value (notches)
        TouchDown,      // touch, position
        TouchMove,      // touch, position
        TouchUp,        // touch, position
        TouchCancel,    // touch
    };
    Kind kind = Kind::Axis;
    std::uint32_t feeder = 0;
    std::string name;
    float value = 0.0f;
    bool down = false;
    std::int64_t touch = 0;
    glm::vec2 position{0.0f};  // window pixels

    friend bool operator==(const InputEvent&, const InputEvent&) = default;
};

// Where the axes and the pointer write the changes they take while a recording listens.
using InputJournal = std::vector<InputEvent>;

void applyInputEvent(const InputEvent& event, InputAxes& axes, PointerState& pointer);

}  // namespace gw
