// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/core/ActionList.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace gw {

void ActionList::run(const Argument& value) const {
    // Copy: an action may load a scene or destroy the list's owner.
    const std::vector<Action> copy = actions;
    for (const Action& a : copy) {
        // Looked up only when the entry's turn comes, since an earlier action may have destroyed
        // this target.
        SceneObject* target = a.target.get();
        if (!target)
            continue;
        const TypeInfo* type = ComponentRegistry::global().find(a.component);
        // An unregistered class name and a component missing from the target end in the same
        // warning; the entries after it still run.
        Component* c = type ? target->getComponent(*type) : nullptr;
        if (!c) {
            logWarning("Action ", a.component, ".", a.operation, ": ", target->path(), " has no ",
                       a.component);
            continue;
        }
        // Only an entry without an argument takes the caller's value: run(0.5f) passes 0.5 to such
        // an entry, while one authored with 3 still gets 3.
        c->call(a.operation,
                std::holds_alternative<std::monostate>(a.argument) ? value : a.argument);
    }
}

namespace {
template <typename T>
Argument numberArgument(const Json& j) {
    // The conversion yields nothing when the number does not fit T, so an oversized one is
    // reported instead of being cut down.
    const std::optional<T> value = jsonNumber<T>(j);
    if (!value)
        throw FieldError("the number " + j.dump() + " is out of range");
    return *value;
}

// The kind declared by the operation, not the form of the JSON, picks the type held by the result:
// 3 is stored as an int for Int but as a float for Float. A value that does not suit the kind is
// an error.
Argument readArgument(const Json& j, ArgumentKind kind, ReferenceResolver& refs) {
    switch (kind) {
        case ArgumentKind::None:
            throw FieldError("this operation takes no argument");
        case ArgumentKind::Bool:
            if (!j.is_boolean())
                detail::throwType("true or false", j);
            return j.get<bool>();
        case ArgumentKind::Int:
            // Stricter than the Float case: 3.0 is refused, because the JSON library keeps it as a
            // floating-point number.
            if (!j.is_number_integer())
                detail::throwType("an integer", j);
            return numberArgument<int>(j);
        case ArgumentKind::Float:
            if (!j.is_number())
                detail::throwType("a number", j);
            return numberArgument<float>(j);
        case ArgumentKind::String:
            if (!j.is_string())
                detail::throwType("a string", j);
            return j.get<std::string>();
        case ArgumentKind::Object: {
            if (!j.is_string())
                detail::throwType("an object id", j);
            SceneObject* o = refs.resolveObject(j.get<std::string>());
            if (!o)
                throw FieldError("no object with id \"" + j.get<std::string>() + "\"");
            return Ref<SceneObject>(o);
        }
    }
    // Each named kind has returned or thrown by now; this only gives the function a result on
    // every path.
    return {};
}
}  // namespace

void FieldCodec<ActionList>::read(const Json& j, ActionList& out, ReferenceResolver& refs) {
    if (!j.is_array())
        detail::throwType("a list of actions", j);
    // Filled aside and moved into the output at the very end, so an error in a later entry leaves
    // the caller's list as it was.
    ActionList list;
    for (std::size_t i = 0; i < j.size(); ++i) {
        const Json& e = j[i];
        // Leads every message of this entry, so a fault in the second one reads "[1].target: ...".
        const std::string at = "[" + std::to_string(i) + "]";
        if (!e.is_object())
            throw FieldError(at + ": expected an object, got " + detail::jsonKind(e));
        // Without this check a misspelt "argument", the one optional key, would go unnoticed and
        // the entry would load without its argument.
        for (auto it = e.begin(); it != e.end(); ++it) {
            const std::string& k = it.key();
            if (k != "target" && k != "component" && k != "operation" && k != "argument") {
                throw FieldError(at + ": unknown key \"" + k + "\"");
            }
        }
        if (!e.contains("target") || !e["target"].is_string())
            throw FieldError(at + ".target: expected an object id");
        if (!e.contains("component") || !e["component"].is_string())
            throw FieldError(at + ".component: expected a class name");
        if (!e.contains("operation") || !e["operation"].is_string())
            throw FieldError(at + ".operation: expected an operation name");
        Action a;
        a.component = e["component"].get<std::string>();
        a.operation = e["operation"].get<std::string>();
        SceneObject* target = refs.resolveObject(e["target"].get<std::string>());
        if (!target)
            throw FieldError(at + ".target: no object with id \"" + e["target"].get<std::string>() +
                             "\"");
        // The order of these checks matters: the class is needed to look for the component and the
        // operation, and the operation then tells which kind of argument to read.
        const TypeInfo* type = ComponentRegistry::global().find(a.component);
        if (!type)
            throw FieldError(at + ".component: unknown class \"" + a.component + "\"");
        if (!target->getComponent(*type)) {
            throw FieldError(at + ".component: object \"" + target->path() + "\" has no " +
                             a.component);
        }
        const OperationInfo* op = type->findOperation(a.operation);
        if (!op)
            throw FieldError(at + ".operation: " + a.component + " has no operation \"" +
                             a.operation + "\"");
        // When the key is left out the argument stays std::monostate, which is the mark by which
        // run() puts in its caller's value.
        if (e.contains("argument")) {
            try {
                a.argument = readArgument(e["argument"], op->argument, refs);
            } catch (const FieldError& err) {
                // Caught only to add the entry's index and key, which readArgument does not know.
                throw FieldError(at + ".argument: " + err.what());
            }
        }
        a.target = target;
        list.actions.push_back(std::move(a));
    }
    out = std::move(list);
}

Json FieldCodec<ActionList>::write(const ActionList& list) {
    Json j = Json::array();
    for (const Action& a : list.actions) {
        j.push_back({{"target", a.target ? a.target->path() : std::string()},
                     {"component", a.component},
                     {"operation", a.operation}});
    }
    return j;
}

void FieldCodec<ActionList>::copy(const ActionList& from, ActionList& to, const RemapTable& remap) {
    to = from;
    // The assignment above copied the targets as they were; each is now passed through the remap
    // table.
    for (Action& a : to.actions)
        a.target = detail::remapObject(a.target.get(), remap);
}

}  // namespace gw
