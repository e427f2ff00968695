// TestRuntime's input injection, apart from the rest so that tests of the modules below input link without it.
#include "engine/input/Input.h"
#include "tests/support/engine/TestRuntime.h"

namespace engine_test {

void TestRuntime::Press(engine::KeyCode key) { engine::Input::SetKey(key, true); }

void TestRuntime::Release(engine::KeyCode key) { engine::Input::SetKey(key, false); }

void TestRuntime::Tap(engine::KeyCode key) {
    Press(key);
    Step();
    Release(key);
    Step();
}

void TestRuntime::HoldAxis(std::string_view name, float value) { engine::Input::SetAxis(name, value); }

void TestRuntime::ReleaseAxis(std::string_view name) { engine::Input::ClearAxis(name); }

}  // namespace engine_test
