/*
 * Runs behaviours' coroutines and delayed calls from two lists that may change while a pass walks
 * them. Stopping or cancelling an entry marks it, and it is erased once the pass is over. New
 * entries go to the end, past the count taken when the pass began, so that pass doesn't visit
 * them. Each entry holds a raw pointer to its owner and is counted on it, so an owner's entries
 * must be stopped before it is freed.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineTask.h"

namespace engine {

Scheduler::Scheduler(const Clock& clock) : clock_(clock) {}

Scheduler::~Scheduler() = default;

// ---- routines ----

RoutineHandle Scheduler::StartRoutine(Behaviour& owner, Routine routine) {
    auto task = std::make_unique<RoutineTask>();
    task->id = ++lastRoutineId_;
    task->owner = &owner;
    task->leaf = routine.handle_;
    // The heap task keeps its address when routines_ grows, so the promise can point at it.
    routine.handle_.promise().task = task.get();
    task->root = std::move(routine);
    RoutineTask& started = *task;
    routines_.push_back(std::move(task));
    ++owner.routineCount_;
    const RoutineHandle handle{started.id};
    // Listed and counted before it runs, so a routine that stops its owner's routines at once is
    // found.
    RunRoutine(started);
    return handle;
}

void Scheduler::RunRoutine(RoutineTask& task) {
    task.running = true;
    ++routinesRunning_;
    task.leaf.resume();
    --routinesRunning_;
    task.running = false;
    if (task.done || task.stopped) FinishRoutine(task);
}

void Scheduler::FinishRoutine(RoutineTask& task) {
    if (task.finished) return;
    // Set before the frames are destroyed, since destructors in them may come back here through a
    // stop.
    task.finished = true;
    if (task.owner) --task.owner->routineCount_;
    task.owner = nullptr;
    task.predicate = nullptr;
    task.root = Routine();  // destroys the whole chain of frames
}

void Scheduler::StopRoutine(Behaviour& owner, RoutineHandle handle) {
    if (!handle) return;
    for (auto& task : routines_)
        if (task->id == handle.id && task->owner == &owner && !task->finished) {
            if (task->running) {
                // Destroying a coroutine while it executes is undefined, so RunRoutine finishes it
                // once control comes back.
                task->stopped = true;
            } else {
                FinishRoutine(*task);
            }
            return;
        }
}

void Scheduler::StopRoutinesOf(Behaviour& owner) {
    for (auto& task : routines_)
        if (task->owner == &owner && !task->finished) {
            if (task->running) {
                task->stopped = true;
            } else {
                FinishRoutine(*task);
            }
        }
}

void Scheduler::StopEveryRoutine() {
    for (auto& task : routines_)
        if (task && !task->finished) FinishRoutine(*task);
    routines_.clear();
}

bool Scheduler::RoutineDue(RoutineTask& task, Phase phase) const {
    if (task.tick >= routineTick_) return false;  // began waiting during this pass
    switch (task.kind) {
        case WaitKind::EndOfFrame: return phase == Phase::EndOfFrame;
        case WaitKind::FixedUpdate: return phase == Phase::FixedUpdate;
        default: break;
    }
    // FixedUpdate and EndOfFrame waits have returned above, so several fixed passes in one frame
    // can each resume a routine. The rest need a later frame: stored frame 10 is refused at 10 and
    // may pass at 11.
    if (phase != Phase::Update || task.frame >= clock_.frameCount()) return false;
    switch (task.kind) {
        case WaitKind::NextFrame: return true;
        case WaitKind::Seconds: return clock_.time() >= task.until;
        case WaitKind::SecondsRealtime: return clock_.realtimeSinceStartup() >= task.until;
        case WaitKind::Until: return !task.predicate || task.predicate();
        default: return false;
    }
}

void Scheduler::ResumeRoutines(Phase phase) {
    ++routineTick_;
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineTask& task = *routines_[i];
        if (task.finished || task.running || task.stopped) continue;
        if (RoutineDue(task, phase)) RunRoutine(task);
    }
    ReapRoutines();
}

void Scheduler::ReapRoutines() {
    // A nested pass must not shift the slots an outer pass is indexing.
    if (routinesRunning_ > 0) return;
    std::erase_if(routines_, [](const std::unique_ptr<RoutineTask>& t) { return t->finished; });
}

// ---- invokes ----

void Scheduler::ScheduleInvoke(Behaviour& owner, const std::string& name, float delay, float rate, bool repeating) {
    if (!owner.FindInvoke(name)) {
        Log::Warning("Trying to Invoke method " + owner.name() + "." + name + " couldn't be called: not registered");
        return;
    }
    if (repeating && !(rate > 0.0f)) {
        Log::Warning("InvokeRepeating " + name + ": the repeat rate must be positive");
        return;
    }
    // Otherwise an entry could outlive the cancelling done in teardown and keep a pointer to a
    // dead owner.
    if (owner.tearingDown()) return;
    invokes_.push_back({&owner, name, clock_.time() + std::max(delay, 0.0f), rate, repeating, false});
    ++owner.invokeCount_;
}

void Scheduler::CancelInvokesOf(Behaviour& owner, const std::string* name) {
    for (InvokeEntry& e : invokes_)
        if (!e.cancelled && e.owner == &owner && (!name || e.name == *name)) {
            // Marked, not erased, as RunInvokes may be indexing the list; the outermost RunInvokes
            // clears it at its end.
            e.cancelled = true;
            --owner.invokeCount_;
        }
}

bool Scheduler::IsInvoking(const Behaviour& owner, const std::string* name) const {
    if (owner.invokeCount_ == 0) return false;
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const InvokeEntry& e) {
        return !e.cancelled && e.owner == &owner && (!name || e.name == *name);
    });
}

void Scheduler::RunInvokes() {
    if (invokes_.empty()) return;
    ++invokesRunning_;
    const double now = clock_.time();
    const std::size_t count = invokes_.size();
    for (std::size_t i = 0; i < count; ++i) {
        InvokeEntry& e = invokes_[i];
        if (e.cancelled || e.due > now) continue;
        Behaviour* owner = e.owner;
        const std::function<void()>* method = owner->FindInvoke(e.name);
        if (e.repeating) {
            // One call per pass, however late: due 1.0, rate 0.5 and now 2.2 leaves due at 1.5, so
            // the next pass calls again.
            e.due += e.rate;
        } else {
            e.cancelled = true;
            // Retired before the call, so the method can invoke itself again by name without
            // IsInvoking seeing the old entry.
            --owner->invokeCount_;
        }
        if (method) (*method)();  // may add invokes: `e` is not used after this
    }
    if (--invokesRunning_ == 0) std::erase_if(invokes_, [](const InvokeEntry& e) { return e.cancelled; });
}

}  // namespace engine
