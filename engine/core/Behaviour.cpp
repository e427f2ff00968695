/*
 * Holds a behaviour's own state, the enabled flag and its table of named methods, and hands the
 * rest to the current Runtime. Enabling goes to its Activation, and routines and timed invokes go
 * to its Scheduler. A name must be registered here for FindInvoke to turn it into a function.
 */
#include "engine/core/Behaviour.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

// Searched from the front by name. It is made at the first RegisterInvoke, so a behaviour without
// named methods carries only a null pointer.
struct Behaviour::InvokeTable {
    std::vector<std::pair<std::string, std::function<void()>>> methods;
};

Behaviour::Behaviour() { isBehaviour_ = true; }

// Defaulted here and not in the header, because unique_ptr needs the complete InvokeTable to
// delete it.
Behaviour::~Behaviour() = default;

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    // Set before Activation is told, so callbacks run from there already see the new value. The
    // early return above keeps a repeated value from being reported as a change.
    enabled_ = value;
    Runtime::Current().activation_.BehaviourEnabledChanged(*this);
}

// Needs an attached component: gameObject() is still null in the constructor.
bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject()->activeInHierarchy(); }

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    return Runtime::Current().StartRoutine(*this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle) { Runtime::Current().scheduler().StopRoutine(*this, handle); }

void Behaviour::StopAllRoutines() { Runtime::Current().scheduler().StopRoutines(*this); }

void Behaviour::RegisterInvoke(std::string name, std::function<void()> method) {
    if (!invokes_) invokes_ = std::make_unique<InvokeTable>();
    for (auto& [existing, function] : invokes_->methods)
        if (existing == name) {
            // Registering a name again replaces its function in place, so names stay unique and
            // the first match is the only one.
            function = std::move(method);
            return;
        }
    invokes_->methods.emplace_back(std::move(name), std::move(method));
}

const std::function<void()>* Behaviour::FindInvoke(const std::string& name) const {
    if (!invokes_) return nullptr;
    for (const auto& [existing, function] : invokes_->methods)
        if (existing == name) return &function;
    return nullptr;
}

void Behaviour::Invoke(const std::string& name, float delay) {
    Runtime::Current().scheduler().ScheduleInvoke(*this, name, delay, 0.0f, false);
}

void Behaviour::InvokeRepeating(const std::string& name, float delay, float rate) {
    Runtime::Current().scheduler().ScheduleInvoke(*this, name, delay, rate, true);
}

void Behaviour::CancelInvoke() { Runtime::Current().scheduler().CancelInvokes(*this, nullptr); }

void Behaviour::CancelInvoke(const std::string& name) { Runtime::Current().scheduler().CancelInvokes(*this, &name); }

bool Behaviour::IsInvoking(const std::string& name) const {
    return Runtime::Current().scheduler().IsInvoking(*this, &name);
}

bool Behaviour::IsInvoking() const { return Runtime::Current().scheduler().IsInvoking(*this, nullptr); }

}  // namespace engine
