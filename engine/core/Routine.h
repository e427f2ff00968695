#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>

namespace engine {

struct RoutineTask;

// Return type of a behaviour's coroutine. Lazy: it runs once started with Behaviour::StartRoutine
// or awaited from another routine (which then resumes when it ends).
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<> continuation;

        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept;
    };

    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    NestedAwaiter operator co_await() && noexcept { return {handle_}; }
    bool valid() const { return static_cast<bool>(handle_); }

private:
    friend class Scheduler;
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

// Names a started routine, for StopRoutine.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

enum class WaitKind { Seconds, SecondsRealtime, NextFrame, EndOfFrame, Until, FixedUpdate };

// What a routine awaits; made by Wait.
struct WaitAwaiter {
    WaitKind kind;
    float seconds = 0.0f;
    std::function<bool()> predicate;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiting);
    void await_resume() const noexcept {}
};

// Awaitables for routines. Every wait lasts at least until the next check after it begins.
struct Wait {
    // Game time: stretched by timeScale.
    static WaitAwaiter Seconds(float seconds) { return {WaitKind::Seconds, seconds, {}}; }
    static WaitAwaiter SecondsRealtime(float seconds) { return {WaitKind::SecondsRealtime, seconds, {}}; }
    // Resumes after Update of the next frame.
    static WaitAwaiter NextFrame() { return {WaitKind::NextFrame, 0.0f, {}}; }
    static WaitAwaiter EndOfFrame() { return {WaitKind::EndOfFrame, 0.0f, {}}; }
    // Checked after each Update from the next frame on.
    static WaitAwaiter Until(std::function<bool()> predicate) { return {WaitKind::Until, 0.0f, std::move(predicate)}; }
    static WaitAwaiter FixedUpdate() { return {WaitKind::FixedUpdate, 0.0f, {}}; }
};

}  // namespace engine
