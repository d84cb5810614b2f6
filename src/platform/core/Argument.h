// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <variant>

#include "platform/core/Ref.h"

namespace gw {

class SceneObject;

// The one optional argument of an operation called by name (buttons, action lists, messages,
// delayed calls).
using Argument = std::variant<std::monostate, bool, int, float, std::string, Ref<SceneObject>>;

enum class ArgumentKind { None, Bool, Int, Float, String, Object };

const char* argumentKindName(ArgumentKind kind);

}  // namespace gw
