// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <future>
#include <utility>
#include <vector>

namespace gw {

class Component;
class World;

// What a suspended sequence waits for. Every wait counts scaled game time.
struct SequenceWait {
    enum class Kind { None, NextFrame, Seconds, PhysicsStep, Condition };
    Kind kind = Kind::None;
    double wakeTime = 0.0;            // Seconds: scaled time at which to resume
    std::uint64_t issuedAt = 0;       // NextFrame: frame count; PhysicsStep: step count
    std::function<bool()> condition;  // Condition: resume once it returns true
};

// A timed sequence: a coroutine owned by a component, resumed by the world between frames.
//   gw::Sequence Blink() { for (;;) { toggle(); co_await gw::waitSeconds(0.5f); } }
// A sequence may co_await another Sequence, which then runs to its end first.
class [[nodiscard]] Sequence {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        World* world = nullptr;
        SequenceWait wait;
        std::coroutine_handle<> continuation;  // the sequence that awaits this one
        Handle child;                          // the sequence this one awaits, not owned

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

    Handle release() { return std::exchange(handle_, {}); }

    // Awaiting a sequence runs it as a child.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() noexcept;

private:
    Handle handle_;
};

namespace detail {
struct WaitAwaiter {
    SequenceWait::Kind kind;
    double seconds = 0.0;
    std::function<bool()> condition;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h);
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes in the next frame's sequence phase.
inline detail::WaitAwaiter nextFrame() {
    return {SequenceWait::Kind::NextFrame};
}
// Resumes once `seconds` of scaled time have passed (a time scale of 0 holds it).
inline detail::WaitAwaiter waitSeconds(float seconds) {
    return {SequenceWait::Kind::Seconds, static_cast<double>(seconds)};
}
// Resumes right after the next physics step.
inline detail::WaitAwaiter nextPhysicsStep() {
    return {SequenceWait::Kind::PhysicsStep};
}
// Resumes in the first frame in which `ready` returns true.
inline detail::WaitAwaiter waitUntil(std::function<bool()> ready) {
    return {SequenceWait::Kind::Condition, 0.0, std::move(ready)};
}
// Resumes once a background job has finished.
template <typename T>
detail::WaitAwaiter waitForJob(std::shared_future<T> job) {
    return waitUntil(
        [job] { return job.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
}

// The running sequences of one world.
class SequenceScheduler {
public:
    SequenceScheduler() = default;
    SequenceScheduler(const SequenceScheduler&) = delete;
    SequenceScheduler& operator=(const SequenceScheduler&) = delete;
    ~SequenceScheduler();

    void start(World& world, Component& owner, Sequence sequence);
    void stopAll(const Component& owner);
    // Resumes the sequences whose frame, time or condition wait is over.
    void resumeFrameWaits(double now, std::uint64_t frame);
    void resumePhysicsWaits(std::uint64_t step);
    std::size_t count() const;

private:
    struct Entry {
        Component* owner;
        Sequence::Handle root;
    };
    void resumeWhere(const std::function<bool(const SequenceWait&)>& due);
    void sweep();

    std::vector<Entry> entries_;
    bool resuming_ = false;
};

}  // namespace gw
