// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "platform/core/Argument.h"
#include "platform/core/Ref.h"
#include "platform/core/Reflection.h"

namespace gw {

// One entry of an authored list of calls (a button's click list, a scrollbar's change list):
// call `operation` with `argument` on the first `component` of `target`.
struct Action {
    Ref<SceneObject> target;
    std::string component;
    std::string operation;
    Argument argument;
};

struct ActionList {
    std::vector<Action> actions;

    // Runs every entry in order; an entry whose target is gone is skipped. `value` replaces
    // the argument of entries authored without one (a scrollbar passes its value).
    void run(const Argument& value = {}) const;
    bool empty() const { return actions.empty(); }
};

// Scene JSON: [{"target": "id", "component": "Class", "operation": "Name", "argument": 3}].
template <>
struct FieldCodec<ActionList> {
    static void read(const Json& j, ActionList& out, ReferenceResolver& refs);
    static Json write(const ActionList& list);
    static void copy(const ActionList& from, ActionList& to, const RemapTable& remap);
};

}  // namespace gw
