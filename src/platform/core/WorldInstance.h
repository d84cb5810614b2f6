// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <type_traits>
#include <typeindex>

#include "platform/core/Component.h"
#include "platform/core/World.h"

namespace gw {

// The game's static instance of T, kept by the world that holds it: a lookup from another world,
// or once its world is gone, never sees it. T is a component class or an interface that a
// component implements; each world has one slot per T.
template <typename T>
class WorldInstance {
public:
    // The current world's instance while it exists; nullptr without a current world.
    T* get() const {
        World* world = World::current();
        return world ? in(*world) : nullptr;
    }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

    // `world`'s instance while it exists.
    T* in(World& world) const {
        Component* held = world.instanceSlot(key()).get();
        // Only set() fills the slot, with a T; asked many times a frame, a component class
        // spares itself the cast's look through the class tree.
        if constexpr (std::is_base_of_v<Component, T>)
            return static_cast<T*>(held);
        else
            return dynamic_cast<T*>(held);
    }
    void set(World& world, T* instance) const { world.instanceSlot(key()) = asComponent(instance); }

    // `world`'s instance; without one, the first active T in its loaded scenes becomes it
    // (nullptr if there is none).
    T* findIn(World& world) const {
        if (T* cached = in(world))
            return cached;
        T* found = world.findFirst<T>();
        set(world, found);
        return found;
    }
    // findIn for the current world; nullptr without one.
    T* find() const {
        World* world = World::current();
        return world ? findIn(*world) : nullptr;
    }

private:
    static std::type_index key() { return std::type_index(typeid(T)); }
    static Component* asComponent(T* instance) {
        if constexpr (std::is_base_of_v<Component, T>)
            return instance;
        else
            return dynamic_cast<Component*>(instance);
    }
};

}  // namespace gw
