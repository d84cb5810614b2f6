// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/core/Reflection.h"

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace gw {

// Looks up the descriptions of component classes and converts values between JSON, call arguments
// and object references. The registry holds one TypeInfo per C++ class, linked to its base, and
// the lookups for fields and operations climb those links. Field codecs turn references into JSON
// and back, reporting bad input by throwing FieldError, and use a remap table when objects are
// copied. The argument helpers don't throw on a kind mismatch but convert or fall back to an empty
// value.
const char* argumentKindName(ArgumentKind kind) {
    switch (kind) {
        case ArgumentKind::None:
            return "nothing";
        case ArgumentKind::Bool:
            return "a boolean";
        case ArgumentKind::Int:
            return "an integer";
        case ArgumentKind::Float:
            return "a number";
        case ArgumentKind::String:
            return "a string";
        case ArgumentKind::Object:
            return "an object";
    }
    return "nothing";
}

// Compares addresses, which works because slot hands out a single TypeInfo per class. A type is
// also its own kind.
bool TypeInfo::isA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base) {
        if (t == &other)
            return true;
    }
    return false;
}

// Searches from the most derived class up, so a field there hides one of the same name in a base.
// `owner` is written only when a field is found.
const FieldInfo* TypeInfo::findField(std::string_view field, const TypeInfo** owner) const {
    for (const TypeInfo* t = this; t; t = t->base) {
        for (const FieldInfo& f : t->fields) {
            if (f.name == field) {
                if (owner)
                    *owner = t;
                return &f;
            }
        }
    }
    return nullptr;
}

const OperationInfo* TypeInfo::findOperation(std::string_view operation) const {
    for (const TypeInfo* t = this; t; t = t->base) {
        for (const OperationInfo& op : t->operations) {
            if (op.name == operation)
                return &op;
        }
    }
    return nullptr;
}

ComponentRegistry& ComponentRegistry::global() {
    static ComponentRegistry registry;
    return registry;
}

// Creates a nameless entry on first use, so a class can be pointed to before it is registered. The
// TypeInfo sits behind a unique_ptr and keeps its address as the map grows.
TypeInfo& ComponentRegistry::slot(const std::type_info& type) {
    auto& entry = byType_[std::type_index(type)];
    if (!entry)
        entry = std::make_unique<TypeInfo>();
    return *entry;
}

// Compares the real C++ inheritance, tested on a fresh instance, with the declared chain. If C
// derives from B and B from A, but C's Base names A, the probe is an instance of B while C.isA(B)
// is false, so this throws.
void ComponentRegistry::checkDeclaredBase(const TypeInfo& info) const {
    // Abstract classes are checked through their registered descendants.
    if (!info.create)
        return;
    const std::unique_ptr<Component> probe = info.create();
    for (const auto& [type, other] : byType_) {
        // Nameless slots are not registered yet and have nothing to check against.
        if (other.get() == &info || other->name.empty() || !other->isInstance(probe.get()))
            continue;
        if (!info.isA(*other)) {
            const std::string declared = info.base ? info.base->name : "Component";
            throw std::logic_error(
                info.name + " derives from " + other->name + ", but its Base names " + declared +
                ": declare `using Base` in " + info.name + " and in each class between");
        }
    }
}

const TypeInfo* ComponentRegistry::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* ComponentRegistry::find(const std::type_info& type) const {
    auto it = byType_.find(std::type_index(type));
    // A slot that was created but never named counts as unknown.
    if (it == byType_.end() || it->second->name.empty())
        return nullptr;
    return it->second.get();
}

std::vector<const TypeInfo*> ComponentRegistry::all() const {
    std::vector<const TypeInfo*> out;
    for (const auto& [name, info] : byName_)
        out.push_back(info);
    return out;
}

// Null clears the reference; a string goes to the resolver. `out` is assigned only after the
// target is found, so a throw leaves it as it was.
void FieldCodec<Ref<SceneObject>>::read(const Json& j, Ref<SceneObject>& out,
                                        ReferenceResolver& refs) {
    if (j.is_null()) {
        out.reset();
        return;
    }
    if (!j.is_string())
        detail::throwType("an object id", j);
    SceneObject* target = refs.resolveObject(j.get<std::string>());
    if (!target)
        throw FieldError("no object with id \"" + j.get<std::string>() + "\"");
    out = target;
}

Json FieldCodec<Ref<SceneObject>>::write(const Ref<SceneObject>& v) {
    // A reference whose target has been destroyed tests false and is written as null, like an
    // empty one.
    return v ? Json(v->path()) : Json(nullptr);
}

void FieldCodec<Ref<SceneObject>>::copy(const Ref<SceneObject>& from, Ref<SceneObject>& to,
                                        const RemapTable& remap) {
    to = detail::remapObject(from.get(), remap);
}

namespace detail {

std::string jsonKind(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "an integer";
        case Json::value_t::number_float:
            return "a number";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::array:
            return "a list";
        case Json::value_t::object:
            return "an object";
        default:
            return "something else";
    }
}

// For the number 5 where an object id belongs, the message reads "expected an object id, got an
// integer".
void throwType(const char* expected, const Json& got) {
    throw FieldError(std::string("expected ") + expected + ", got " + jsonKind(got));
}

// References within the copied set move to the copies, and those leading out of it keep their
// target: if B was copied along as B2, a reference to B becomes B2, otherwise it stays B.
SceneObject* remapObject(SceneObject* original, const RemapTable& remap) {
    auto it = remap.objects.find(original);
    return it == remap.objects.end() ? original : it->second;
}

Component* remapComponent(Component* original, const RemapTable& remap) {
    auto it = remap.components.find(original);
    return it == remap.components.end() ? original : it->second;
}

std::string refText(const SceneObject* object) {
    return object ? object->path() : std::string();
}

const TypeInfo* typeOfClass(const std::type_info& type) {
    return ComponentRegistry::global().find(type);
}

int argumentAsInt(const Argument& a) {
    if (const int* i = std::get_if<int>(&a))
        return *i;
    // The cast drops the fraction towards zero: 2.9 gives 2 and -2.9 gives -2.
    if (const float* f = std::get_if<float>(&a))
        return static_cast<int>(*f);
    if (const bool* b = std::get_if<bool>(&a))
        return *b ? 1 : 0;
    return 0;
}

float argumentAsFloat(const Argument& a) {
    if (const float* f = std::get_if<float>(&a))
        return *f;
    if (const int* i = std::get_if<int>(&a))
        return static_cast<float>(*i);
    if (const bool* b = std::get_if<bool>(&a))
        return *b ? 1.0f : 0.0f;
    return 0.0f;
}

bool argumentAsBool(const Argument& a) {
    if (const bool* b = std::get_if<bool>(&a))
        return *b;
    if (const int* i = std::get_if<int>(&a))
        return *i != 0;
    if (const float* f = std::get_if<float>(&a))
        return *f != 0.0f;
    return false;
}

// Numbers and booleans are not formatted as text; anything but a string gives an empty one.
std::string argumentAsString(const Argument& a) {
    if (const std::string* s = std::get_if<std::string>(&a))
        return *s;
    return {};
}

SceneObject* argumentAsObject(const Argument& a) {
    if (const Ref<SceneObject>* r = std::get_if<Ref<SceneObject>>(&a))
        return r->get();
    return nullptr;
}

}  // namespace detail
}  // namespace gw
