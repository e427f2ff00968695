#pragma once
#include <functional>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/support/engine/HeadlessFixture.h"
#include "tests/support/engine/PlatformStandIns.h"

namespace engine_test {

// Runs an action inside the next frame's Update, where game code calls the services.
class UpdateAction : public engine::Behaviour {
public:
    std::function<void()> action;

protected:
    void Update() override {
        if (action) std::exchange(action, nullptr)();
    }
};

class PlatformFixture : public HeadlessFixture {
protected:
    explicit PlatformFixture(engine::PlatformSettings settings = {}) { PlatformStandIns::Install(runtime, settings); }

    // Steps one frame with `action` run in its Update; returns that frame's number.
    int DuringFrame(std::function<void()> action) {
        engine::GameObject::Create("action")->AddComponent<UpdateAction>()->action = std::move(action);
        runtime.Step();
        return engine::Time::frameCount();
    }

    // Frame numbers at which a callback ran, so a test can tell "later frame" from "inside the call".
    struct Calls {
        std::vector<int> frames;
        bool insideCall = false;
        bool calling = false;
        void Hit() {
            frames.push_back(engine::Time::frameCount());
            insideCall |= calling;
        }
        int count() const { return static_cast<int>(frames.size()); }
    };
};

}  // namespace engine_test
