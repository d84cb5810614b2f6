// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <map>

// A class-wide event without arguments: listeners subscribe and unsubscribe by the number
// subscribe gave them; raising it calls them in the order they came.
class AdEvent {
public:
    using Listener = std::function<void()>;

    int subscribe(Listener listener) {
        listeners_[next_] = std::move(listener);
        return next_++;
    }
    void unsubscribe(int id) { listeners_.erase(id); }
    bool hasListeners() const { return !listeners_.empty(); }
    void raise() const {
        // A listener may unsubscribe while it runs.
        const auto listeners = listeners_;
        for (const auto& [id, listener] : listeners)
            listener();
    }

private:
    std::map<int, Listener> listeners_;
    int next_ = 0;
};
