/*
 * Runs nested coroutines as one chain under a single RoutineTask. Awaiting a child gives it the
 * parent's task and moves leaf down to it; a wait writes its terms into the task and suspends; a
 * child's end moves leaf back up. Control passes by returning the next handle, so long chains do
 * not deepen the stack.
 */
#include "engine/core/Routine.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/RoutineTask.h"
#include "engine/core/Runtime.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    promise_type& promise = finished.promise();
    RoutineTask* task = promise.task;
    if (!task) return std::noop_coroutine();
    if (!promise.continuation) {
        // Without a continuation this is the root, so the whole chain has ended.
        task->done = true;
        return std::noop_coroutine();
    }
    // An exception in the child sets this too; the parent then stays suspended instead of running
    // on.
    if (task->stopped) return std::noop_coroutine();
    task->leaf = promise.continuation;
    return promise.continuation;
}

void Routine::promise_type::unhandled_exception() noexcept {
    std::string what = "unknown exception";
    try {
        // Rethrown only to get at the message.
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Log::Error("A routine stopped on an exception: " + what);
    if (task) task->stopped = true;
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    promise_type& inner = child.promise();
    inner.task = parent.promise().task;
    inner.continuation = parent;
    if (inner.task) inner.task->leaf = child;
    return child;
}

void WaitAwaiter::await_suspend(Routine::Handle waiting) {
    RoutineTask* task = waiting.promise().task;
    if (!task) return;
    Runtime& runtime = Runtime::Current();
    const Clock& clock = runtime.clock();
    task->leaf = waiting;
    task->kind = kind;
    task->predicate = std::move(predicate);
    task->frame = clock.frameCount();
    task->tick = runtime.scheduler().tick();
    // The two timed kinds differ only in the clock they add to.
    if (kind == WaitKind::Seconds) task->until = clock.time() + seconds;
    if (kind == WaitKind::SecondsRealtime) task->until = clock.realtimeSinceStartup() + seconds;
}

}  // namespace engine
