#include "engine/input/ActionReader.h"

#include <utility>

#include "engine/core/HookOrder.h"
#include "engine/core/Runtime.h"
#include "engine/input/ActionState.h"

namespace engine {

void ActionReader::Start(std::function<void()> read) {
    Stop();
    Runtime* runtime = Runtime::TryCurrent();
    if (!runtime) return;
    // The actions' own hook must be in place for anything to settle.
    runtime->Service<ActionState>();
    runtime_ = runtime;
    hookId_ = runtime->hooks.beforeUpdate.Add(std::move(read), HookOrder::kActionReaders);
}

void ActionReader::Stop() {
    // The hooks go with their Runtime.
    if (runtime_ && runtime_ == Runtime::TryCurrent()) runtime_->hooks.beforeUpdate.Remove(hookId_);
    runtime_ = nullptr;
    hookId_ = 0;
}

}  // namespace engine
