#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace engine {

class Clock;
struct RoutineTask;

// Behaviours' routines and invokes: started, stopped and cancelled here, resumed and called when the Runtime's
// frame reaches their phase. Reads time from the Runtime's clock.
class Scheduler {
public:
    enum class Phase { Update, EndOfFrame, FixedUpdate };

    explicit Scheduler(const Clock& clock);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Runs the routine to its first wait. The caller has checked that the owner's object may run routines.
    RoutineHandle StartRoutine(Behaviour& owner, Routine routine);
    void StopRoutine(Behaviour& owner, RoutineHandle handle);
    void StopRoutines(Behaviour& owner) {
        if (owner.routineCount_ > 0) StopRoutinesOf(owner);
    }
    // Tears down every routine, for the Runtime's end.
    void StopEveryRoutine();
    // Resumes the routines whose wait is over at this phase; a wait begun during this pass waits for the next.
    void ResumeRoutines(Phase phase);
    // The current resume pass, stamped on a wait when it begins.
    std::uint64_t tick() const { return routineTick_; }

    // Warns and does nothing for a method the owner has not registered, or a non-positive repeat rate.
    void ScheduleInvoke(Behaviour& owner, const std::string& name, float delay, float rate, bool repeating);
    // Every invoke of the owner when `name` is null.
    void CancelInvokes(Behaviour& owner, const std::string* name) {
        if (owner.invokeCount_ > 0) CancelInvokesOf(owner, name);
    }
    bool IsInvoking(const Behaviour& owner, const std::string* name) const;
    // Calls the invokes that are due by the clock's time.
    void RunInvokes();

private:
    struct InvokeEntry {
        Behaviour* owner;
        std::string name;
        double due;
        float rate;
        bool repeating;
        bool cancelled;
    };

    // The slow halves of StopRoutines and CancelInvokes, which teardown calls for every behaviour.
    void StopRoutinesOf(Behaviour& owner);
    void CancelInvokesOf(Behaviour& owner, const std::string* name);
    void RunRoutine(RoutineTask& task);
    bool RoutineDue(RoutineTask& task, Phase phase) const;
    void FinishRoutine(RoutineTask& task);
    void ReapRoutines();

    const Clock& clock_;
    std::vector<std::unique_ptr<RoutineTask>> routines_;
    std::uint64_t lastRoutineId_ = 0;
    std::uint64_t routineTick_ = 0;
    int routinesRunning_ = 0;
    std::vector<InvokeEntry> invokes_;
    int invokesRunning_ = 0;
};

}  // namespace engine
