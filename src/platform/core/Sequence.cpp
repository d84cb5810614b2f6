// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/core/Sequence.h"

#include <algorithm>
#include <exception>

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace gw {

// Runs coroutines as timed sequences: a sequence runs until it awaits, the awaiter notes in its
// promise what it waits for, and the scheduler resumes it once that wait is over. When one
// sequence awaits another, the two are linked both ways, so the scheduler can find the innermost
// one from the root and a finished child can hand control back to its parent. The scheduler owns
// the root frames; while it is resuming, stopped entries are only marked, and the sweep afterwards
// destroys them.
std::coroutine_handle<> Sequence::FinalAwaiter::await_suspend(Handle h) noexcept {
    if (h.promise().continuation)
        return h.promise().continuation;
    return std::noop_coroutine();
}

void Sequence::promise_type::unhandled_exception() {
    try {
        // Rethrows the current exception to learn its type. Returning normally lets the coroutine
        // go on to its final suspend, so a parent awaiting it continues as if the child had
        // finished.
        throw;
    } catch (const std::exception& e) {
        logError("A timed sequence stopped on an exception: ", e.what());
    } catch (...) {
        logError("A timed sequence stopped on an unknown exception");
    }
}

Sequence& Sequence::operator=(Sequence&& other) noexcept {
    if (this != &other) {
        if (handle_)
            handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Sequence::~Sequence() {
    if (handle_)
        handle_.destroy();
}

std::coroutine_handle<> Sequence::await_suspend(Handle parent) noexcept {
    // Set before the child first runs, because its own waits read the world's clock through this
    // pointer.
    handle_.promise().world = parent.promise().world;
    handle_.promise().continuation = parent;
    parent.promise().child = handle_;
    return handle_;
}

void Sequence::await_resume() noexcept {
    // The child is done; it is freed with this awaiter (the Sequence temporary).
    if (handle_)
        handle_.promise().continuation = {};
}

void detail::WaitAwaiter::await_suspend(Sequence::Handle h) {
    SequenceWait& wait = h.promise().wait;
    wait.kind = kind;
    wait.condition = std::move(condition);
    World* world = h.promise().world;
    if (!world)
        return;
    // The wake time is absolute: at time 10.0 a wait of 0.5 seconds wakes at 10.5.
    wait.wakeTime = world->time().time + seconds;
    wait.issuedAt = kind == SequenceWait::Kind::PhysicsStep ? world->time().physicsStepCount
                                                            : world->time().frameCount;
}

namespace {
// The innermost sequence of a chain of awaiting sequences: the one actually waiting.
Sequence::Handle leafOf(Sequence::Handle h) {
    while (h.promise().child && !h.promise().child.done())
        h = h.promise().child;
    return h;
}
}  // namespace

SequenceScheduler::~SequenceScheduler() {
    for (Entry& e : entries_) {
        if (e.root)
            e.root.destroy();
    }
}

void SequenceScheduler::start(World& world, Component& owner, Sequence sequence) {
    Sequence::Handle root = sequence.release();
    if (!root)
        return;
    root.promise().world = &world;
    // Runs the sequence at once up to its first wait; one that ends without waiting is freed below
    // and never enters the list.
    root.resume();
    if (root.done()) {
        root.destroy();
        return;
    }
    entries_.push_back({&owner, root});
}

void SequenceScheduler::stopAll(const Component& owner) {
    for (Entry& e : entries_) {
        if (e.owner == &owner && e.root) {
            if (resuming_) {
                // Destroying a frame that may be running up the call stack is not safe: mark it.
                e.owner = nullptr;
            } else {
                e.root.destroy();
                e.root = {};
            }
        }
    }
    if (!resuming_)
        sweep();
}

void SequenceScheduler::resumeFrameWaits(double now, std::uint64_t frame) {
    resumeWhere([now, frame](const SequenceWait& w) {
        switch (w.kind) {
            case SequenceWait::Kind::None:
                return true;
            case SequenceWait::Kind::NextFrame:
                // A wait issued in frame 7 is due from frame 8 on, never in the same frame.
                return frame > w.issuedAt;
            case SequenceWait::Kind::Seconds:
                return now >= w.wakeTime;
            case SequenceWait::Kind::Condition:
                return !w.condition || w.condition();
            case SequenceWait::Kind::PhysicsStep:
                return false;
        }
        return false;
    });
}

void SequenceScheduler::resumePhysicsWaits(std::uint64_t step) {
    resumeWhere([step](const SequenceWait& w) {
        return w.kind == SequenceWait::Kind::PhysicsStep && step > w.issuedAt;
    });
}

void SequenceScheduler::resumeWhere(const std::function<bool(const SequenceWait&)>& due) {
    resuming_ = true;
    // Sequences started while resuming are appended and first run at the next check.
    const std::size_t count = entries_.size();
    // Indexed, and entries_[i] is read afresh after the resume, because a sequence started
    // meanwhile may reallocate the vector.
    for (std::size_t i = 0; i < count; ++i) {
        if (!entries_[i].owner || !entries_[i].root)
            continue;
        Sequence::Handle leaf = leafOf(entries_[i].root);
        if (!due(leaf.promise().wait))
            continue;
        // Cleared before resuming, since the sequence may store its next wait during the resume.
        leaf.promise().wait = {};
        leaf.resume();
        // An entry whose owner was cleared by stopAll during the resume is left to sweep.
        if (entries_[i].root.done() && entries_[i].owner) {
            entries_[i].root.destroy();
            entries_[i].root = {};
        }
    }
    resuming_ = false;
    sweep();
}

void SequenceScheduler::sweep() {
    for (Entry& e : entries_) {
        if (!e.owner && e.root) {
            e.root.destroy();
            e.root = {};
        }
    }
    entries_.erase(
        std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.root; }),
        entries_.end());
}

std::size_t SequenceScheduler::count() const {
    return static_cast<std::size_t>(std::count_if(
        entries_.begin(), entries_.end(), [](const Entry& e) { return e.owner && e.root; }));
}

}  // namespace gw
