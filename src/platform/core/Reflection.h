// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Argument.h"
#include "platform/core/JsonNumber.h"
#include "platform/core/Ref.h"

namespace gw {

// Builds a type-erased description of component classes and plain records, so that scene JSON can
// be read into their members, written back and copied without code for each class. A class's
// describe() names its members to a TypeBuilder, which wraps each one in a FieldInfo whose three
// callbacks forward to the FieldCodec chosen by the member's C++ type. ComponentRegistry::add runs
// describe() for a component and keeps the TypeInfo, while recordInfo does so for a record on
// first use. Codecs recurse through lists and records, and reference codecs go through a
// ReferenceResolver when reading and a RemapTable when copying. A base class has to be registered
// before the classes that name it as Base.
class Component;
class SceneObject;
struct TypeInfo;

using Json = nlohmann::json;

// A field value that does not fit its declared type; the scene loader adds file and path.
class FieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Finds the objects and components a scene file refers to by id.
class ReferenceResolver {
public:
    virtual ~ReferenceResolver() = default;
    // A null result means that nothing matches the id; the codecs, not the resolver, turn that
    // into an error with a message.
    virtual SceneObject* resolveObject(const std::string& id) = 0;
    // An id of a component of `type`, or of an object whose first `type` component is meant.
    virtual Component* resolveComponent(const std::string& id, const TypeInfo& type) = 0;
    // The file of an asset named relative to the assets folder; nothing for a path outside it.
    virtual std::optional<std::string> assetPath(const std::string& relative) = 0;
};

// Maps originals to their copies while a template object is copied.
struct RemapTable {
    // Keys are objects of the template and values their counterparts in the copy. The table owns
    // neither side.
    std::unordered_map<const SceneObject*, SceneObject*> objects;
    std::unordered_map<const Component*, Component*> components;
};

// One member of a class, with its type erased. The callbacks cast the void pointer straight back
// to the class that described the field, so the caller must pass a pointer made for exactly that
// class: TypeInfo::self of the owning type for a component, the record's own address for a record.
// A Component pointer passed as it is could point at the wrong place.
struct FieldInfo {
    std::string name;
    // Throws FieldError when the value does not fit; the message holds only the position inside
    // the field, and callers put the outer position in front.
    std::function<void(void* self, const Json& value, ReferenceResolver& refs)> read;
    std::function<Json(const void* self)> write;
    std::function<void(const void* from, void* to, const RemapTable& remap)> copy;
};

// One method of a component that can be called by name with at most one argument.
struct OperationInfo {
    std::string name;
    // Derived from the method's parameter type by argumentKindOf, and None for a method without
    // parameters.
    ArgumentKind argument = ArgumentKind::None;
    // Casts the component to the described class without a check, so it may be called only on an
    // instance of the class whose table holds this operation.
    std::function<void(Component& self, const Argument& argument)> call;
};

// The reflection table of one component class: its fields and its operations callable by name.
struct TypeInfo {
    std::string name;
    // Points at the entry of the direct base in the registry, and stays null when that base is
    // Component itself.
    const TypeInfo* base = nullptr;
    std::function<std::unique_ptr<Component>()> create;  // empty for abstract classes
    // Does the pointer adjustment from Component to this class before the type is lost; the field
    // callbacks depend on it.
    std::function<void*(Component*)> self;               // the component as this class
    // True for derived classes as well, and false for a null pointer, because it rests on
    // dynamic_cast.
    std::function<bool(const Component*)> isInstance;
    // Holds just what this class's own describe() adds; inherited fields stay in the base's table
    // and are reached through base.
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;

    bool isA(const TypeInfo& other) const;
    // Searches this class, then its bases.
    const FieldInfo* findField(std::string_view field, const TypeInfo** owner = nullptr) const;
    const OperationInfo* findOperation(std::string_view operation) const;
};

// The fields of a plain record nested in a component (read, written and copied like a field).
struct RecordInfo {
    std::vector<FieldInfo> fields;
};

// One name and value pair of an enum's table. The name is not owned, so the characters must
// outlive each use of the table.
struct EnumEntry {
    const char* name;
    long long value;
};

// An enum takes part by having an enumEntries overload that argument-dependent lookup can find,
// normally in the enum's own namespace. The argument only selects the overload; its value does not
// matter to the codec.
template <typename T>
concept DescribedEnum = std::is_enum_v<T> && requires(T t) {
    { enumEntries(t) } -> std::convertible_to<std::span<const EnumEntry>>;
};

template <typename T>
class TypeBuilder;

// Component classes have a describe() of the same form, so they are ruled out here; otherwise a
// component held by value would be taken for a nested record.
template <typename T>
concept Record = requires(TypeBuilder<T>& b) {
    T::describe(b);
}
&&!std::is_base_of_v<Component, T>;

// Declared ahead of its definition because the record codec below uses it before TypeBuilder is
// complete.
template <typename T>
const RecordInfo& recordInfo();

// Value codecs: how each field type reads from scene JSON, writes back and copies.
template <typename T, typename Enable = void>
struct FieldCodec;

namespace detail {
[[noreturn]] void throwType(const char* expected, const Json& got);
std::string jsonKind(const Json& value);
}  // namespace detail

template <typename T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static void read(const Json& j, T& out, ReferenceResolver&) {
        // An integer member refuses any JSON number written as a float, so 3.0 is an error for an
        // int, while a float member takes both 3 and 3.5.
        if constexpr (std::is_integral_v<T>) {
            if (!j.is_number_integer())
                detail::throwType("an integer", j);
        } else {
            if (!j.is_number())
                detail::throwType("a number", j);
        }
        // The value is checked against the range of T before the member is touched, so a failed
        // read leaves the old value in place.
        const std::optional<T> value = jsonNumber<T>(j);
        if (!value)
            throw FieldError("the number " + j.dump() + " is out of range");
        out = *value;
    }
    static Json write(const T& v) { return v; }
    static void copy(const T& from, T& to, const RemapTable&) { to = from; }
};

template <>
struct FieldCodec<bool> {
    static void read(const Json& j, bool& out, ReferenceResolver&) {
        if (!j.is_boolean())
            detail::throwType("true or false", j);
        out = j.get<bool>();
    }
    static Json write(const bool& v) { return v; }
    static void copy(const bool& from, bool& to, const RemapTable&) { to = from; }
};

template <>
struct FieldCodec<std::string> {
    static void read(const Json& j, std::string& out, ReferenceResolver&) {
        if (!j.is_string())
            detail::throwType("a string", j);
        out = j.get<std::string>();
    }
    static Json write(const std::string& v) { return v; }
    static void copy(const std::string& from, std::string& to, const RemapTable&) { to = from; }
};

// Reads an enum from a name or an integer and writes the name where the table has one. An integer
// needs to fit the underlying type but not to appear in the table: with entries 0 to 2, a 7 is
// accepted, and write() gives it back as the number 7.
template <typename T>
struct FieldCodec<T, std::enable_if_t<DescribedEnum<T>>> {
    static void read(const Json& j, T& out, ReferenceResolver&) {
        if (j.is_number_integer()) {
            const auto value = jsonNumber<std::underlying_type_t<T>>(j);
            if (!value)
                throw FieldError("the number " + j.dump() + " is out of range");
            out = static_cast<T>(*value);
            return;
        }
        if (j.is_string()) {
            const std::string name = j.get<std::string>();
            for (const EnumEntry& e : enumEntries(T{})) {
                if (name == e.name) {
                    out = static_cast<T>(e.value);
                    return;
                }
            }
            std::string known;
            for (const EnumEntry& e : enumEntries(T{}))
                known += std::string(known.empty() ? "" : ", ") + e.name;
            throw FieldError("unknown value \"" + name + "\" (one of: " + known + ")");
        }
        detail::throwType("a name or an integer", j);
    }
    static Json write(const T& v) {
        // The first entry with the value wins, so when two names share a value the earlier one is
        // written.
        for (const EnumEntry& e : enumEntries(T{})) {
            if (static_cast<long long>(v) == e.value)
                return e.name;
        }
        return static_cast<long long>(v);
    }
    static void copy(const T& from, T& to, const RemapTable&) { to = from; }
};

template <typename T>
struct FieldCodec<std::vector<T>> {
    static void read(const Json& j, std::vector<T>& out, ReferenceResolver& refs) {
        if (!j.is_array())
            detail::throwType("a list", j);
        // Elements are read into a separate vector, and the member is replaced only once all of
        // them have succeeded. The list in the file replaces the old one; it is not appended or
        // merged.
        std::vector<T> values(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            try {
                FieldCodec<T>::read(j[i], values[i], refs);
            } catch (const FieldError& e) {
                // Each level puts its own position in front while the exception travels outwards,
                // so a bad "speed" in the third record of a list gives "[2]: .speed: " and then
                // the cause.
                throw FieldError("[" + std::to_string(i) + "]: " + e.what());
            }
        }
        out = std::move(values);
    }
    static Json write(const std::vector<T>& v) {
        Json j = Json::array();
        for (const T& e : v)
            j.push_back(FieldCodec<T>::write(e));
        return j;
    }
    // Goes element by element instead of assigning the vector, because references inside the
    // elements must be remapped to the copied objects.
    static void copy(const std::vector<T>& from, std::vector<T>& to, const RemapTable& remap) {
        to.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i)
            FieldCodec<T>::copy(from[i], to[i], remap);
    }
};

// Merges rather than replaces: only keys present in the JSON are read, and the other members keep
// their values. The keys are applied one by one, so an error halfway leaves the earlier ones
// changed.
template <typename T>
struct FieldCodec<T, std::enable_if_t<Record<T>>> {
    static void read(const Json& j, T& out, ReferenceResolver& refs) {
        if (!j.is_object())
            detail::throwType("an object", j);
        const RecordInfo& info = recordInfo<T>();
        for (auto it = j.begin(); it != j.end(); ++it) {
            const FieldInfo* field = nullptr;
            for (const FieldInfo& f : info.fields) {
                if (f.name == it.key())
                    field = &f;
            }
            if (!field)
                throw FieldError("unknown field \"" + it.key() + "\"");
            try {
                field->read(&out, it.value(), refs);
            } catch (const FieldError& e) {
                throw FieldError("." + it.key() + ": " + e.what());
            }
        }
    }
    static Json write(const T& v) {
        Json j = Json::object();
        for (const FieldInfo& f : recordInfo<T>().fields)
            j[f.name] = f.write(&v);
        return j;
    }
    static void copy(const T& from, T& to, const RemapTable& remap) {
        for (const FieldInfo& f : recordInfo<T>().fields)
            f.copy(&from, &to, remap);
    }
};

namespace detail {
SceneObject* remapObject(SceneObject* original, const RemapTable& remap);
Component* remapComponent(Component* original, const RemapTable& remap);
std::string refText(const SceneObject* object);
const TypeInfo* typeOfClass(const std::type_info& type);
}  // namespace detail

template <>
struct FieldCodec<Ref<SceneObject>> {
    static void read(const Json& j, Ref<SceneObject>& out, ReferenceResolver& refs);
    static Json write(const Ref<SceneObject>& v);
    static void copy(const Ref<SceneObject>& from, Ref<SceneObject>& to, const RemapTable& remap);
};

template <typename T>
struct FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static void read(const Json& j, Ref<T>& out, ReferenceResolver& refs) {
        // Null is the way to clear a reference explicitly, and is not an error as an unknown id
        // is.
        if (j.is_null()) {
            out.reset();
            return;
        }
        if (!j.is_string())
            detail::throwType("a component or object id", j);
        // The lookup goes by C++ type, so the class T must have been registered even if the scene
        // names only classes derived from it.
        const TypeInfo* type = detail::typeOfClass(typeid(T));
        if (!type)
            throw FieldError("component class is not registered");
        Component* c = refs.resolveComponent(j.get<std::string>(), *type);
        if (!c) {
            throw FieldError("no " + type->name + " with id \"" + j.get<std::string>() + "\"");
        }
        // The cast is unchecked. It relies on the resolver returning only components that are
        // instances of the type it was given.
        out = static_cast<T*>(c);
    }
    static Json write(const Ref<T>& v);
    static void copy(const Ref<T>& from, Ref<T>& to, const RemapTable& remap) {
        // This cast is unchecked too, so the table must map a component to a copy that is still a
        // T.
        to = static_cast<T*>(detail::remapComponent(from.get(), remap));
    }
};

// Turns a typed accessor into a FieldInfo. All three callbacks hold their own copy of the
// accessor, so the FieldInfo does not depend on the builder that made it.
template <typename T>
FieldInfo makeField(std::string name, std::function<T&(void*)> access) {
    FieldInfo f;
    f.name = std::move(name);
    f.read = [access](void* self, const Json& j, ReferenceResolver& refs) {
        FieldCodec<T>::read(j, access(self), refs);
    };
    f.write = [access](const void* self) {
        // The accessor takes only a mutable pointer, so const is cast away to reach the member;
        // the codec then sees it as a const reference and does not change it.
        return FieldCodec<T>::write(access(const_cast<void*>(self)));
    };
    f.copy = [access](const void* from, void* to, const RemapTable& remap) {
        FieldCodec<T>::copy(access(const_cast<void*>(from)), access(to), remap);
    };
    return f;
}

namespace detail {
template <typename A>
ArgumentKind argumentKindOf() {
    using D = std::remove_cvref_t<A>;
    // bool is tested first because it is an integral type as well and would otherwise be reported
    // as Int.
    if constexpr (std::is_same_v<D, bool>)
        return ArgumentKind::Bool;
    else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>)
        return ArgumentKind::Int;
    else if constexpr (std::is_floating_point_v<D>)
        return ArgumentKind::Float;
    else if constexpr (std::is_same_v<D, std::string>)
        return ArgumentKind::String;
    else
        return ArgumentKind::Object;
}

int argumentAsInt(const Argument& a);
float argumentAsFloat(const Argument& a);
bool argumentAsBool(const Argument& a);
std::string argumentAsString(const Argument& a);
SceneObject* argumentAsObject(const Argument& a);

// Turns the stored argument into the parameter type without its const and reference, so a const
// std::string& parameter binds to a temporary that lives until the call ends. Integers and enums
// pass through int and floating types through float, whatever the width of the parameter. The
// branches must agree with argumentKindOf, which reports the kind for the same type.
template <typename A>
std::remove_cvref_t<A> convertArgument(const Argument& a) {
    using D = std::remove_cvref_t<A>;
    // The order matters here as well, since bool would also match the integral branch. A type that
    // no branch takes stops the build through the final assertion, even though argumentKindOf
    // would label it Object.
    if constexpr (std::is_same_v<D, bool>)
        return argumentAsBool(a);
    else if constexpr (std::is_enum_v<D>)
        return static_cast<D>(argumentAsInt(a));
    else if constexpr (std::is_integral_v<D>)
        return static_cast<D>(argumentAsInt(a));
    else if constexpr (std::is_floating_point_v<D>)
        return static_cast<D>(argumentAsFloat(a));
    else if constexpr (std::is_same_v<D, std::string>)
        return argumentAsString(a);
    else if constexpr (std::is_same_v<D, SceneObject*>)
        return argumentAsObject(a);
    else
        static_assert(sizeof(D) == 0, "unsupported operation argument type");
}
}  // namespace detail

// Passed to T::describe() to collect the fields and operations of T. It writes into vectors owned
// by the caller, which must outlive the builder, and its methods return the builder so that calls
// can be chained.
template <typename T>
class TypeBuilder {
public:
    explicit TypeBuilder(std::vector<FieldInfo>& fields, std::vector<OperationInfo>* operations)
        : fields_(fields), operations_(operations) {}

    template <typename V>
    TypeBuilder& field(std::string name, V T::*member) {
        // The lambda keeps the member pointer and casts self directly to T, which is why self must
        // have been made as a T pointer.
        fields_.push_back(makeField<V>(std::move(name), [member](void* self) -> V& {
            return static_cast<T*>(self)->*member;
        }));
        return *this;
    }

    TypeBuilder& operation(std::string name, void (T::*method)()) {
        add(std::move(name), ArgumentKind::None,
            [method](Component& c, const Argument&) { (cast(c).*method)(); });
        return *this;
    }

    // Only methods that return void and take one parameter match; A is deduced from the method and
    // fixes both the reported kind and the conversion.
    template <typename A>
    TypeBuilder& operation(std::string name, void (T::*method)(A)) {
        add(std::move(name), detail::argumentKindOf<A>(),
            [method](Component& c, const Argument& a) {
                (cast(c).*method)(detail::convertArgument<A>(a));
            });
        return *this;
    }

private:
    static T& cast(Component& c) { return static_cast<T&>(c); }
    void add(std::string name, ArgumentKind kind,
             std::function<void(Component&, const Argument&)> call) {
        // recordInfo passes no operation list, since records carry fields only.
        if (operations_)
            operations_->push_back({std::move(name), kind, std::move(call)});
    }

    std::vector<FieldInfo>& fields_;
    std::vector<OperationInfo>* operations_;
};

template <typename T>
const RecordInfo& recordInfo() {
    // Built once, on the first call. describe() only stores callbacks and runs no codec, so a
    // record that holds a list of its own type does not re-enter this initialiser.
    static const RecordInfo info = [] {
        RecordInfo r;
        TypeBuilder<T> builder(r.fields, nullptr);
        T::describe(builder);
        return r;
    }();
    return info;
}

// Every component class the scene files may name. Filled once at start-up by explicit
// register calls (never by static initialisers, which a linker may drop).
class ComponentRegistry {
public:
    static ComponentRegistry& global();

    template <typename T>
    const TypeInfo& add(std::string name);

    const TypeInfo* find(std::string_view name) const;
    const TypeInfo* find(const std::type_info& type) const;
    std::vector<const TypeInfo*> all() const;

private:
    TypeInfo& slot(const std::type_info& type);

    // The transparent comparator lets a string_view be looked up without building a string first.
    std::map<std::string, TypeInfo*, std::less<>> byName_;
    // Owns the tables. Each sits behind its own pointer, so its address holds while the map grows;
    // byName_, TypeInfo::base and the references returned by add() depend on that.
    std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> byType_;
};

template <typename T>
const TypeInfo& ComponentRegistry::add(std::string name) {
    TypeInfo& info = slot(typeid(T));
    // A filled name marks the class as already registered. A second add() returns the existing
    // table and ignores the new name, so fields are not added twice.
    if (!info.name.empty())
        return info;
    info.name = name;
    if constexpr (!std::is_same_v<typename T::Base, Component>) {
        // Field lookup continues through this pointer, so the base's table must exist by now.
        info.base = find(typeid(typename T::Base));
        if (!info.base)
            throw std::logic_error("register " + name + "'s base class first");
    }
    // Abstract classes, and those without a default constructor, leave create empty, and the scene
    // loader refuses such a class by testing for that.
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        info.create = [] { return std::unique_ptr<Component>(new T()); };
    }
    // The cast to T happens before the conversion to void*, which matches the cast back from void*
    // in TypeBuilder::field.
    info.self = [](Component* c) -> void* { return static_cast<T*>(c); };
    info.isInstance = [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; };
    TypeBuilder<T> builder(info.fields, &info.operations);
    T::describe(builder);
    byName_[info.name] = &info;
    return info;
}

// The text comes from the object that holds the component, so two T components on one object are
// written alike. An empty reference becomes null, which read() accepts.
template <typename T>
Json FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>>::write(const Ref<T>& v) {
    return v ? Json(detail::refText(&v->object())) : Json(nullptr);
}

}  // namespace gw
