/*
 * Moves a platform between two positions fixed in Start, using a coroutine that advances once per
 * frame. Lifting turns away requests while a move runs, and IsUp records the end last headed for,
 * so repeating a call changes nothing.
 */
#include "game/level/props/Lift.h"

#include "engine/core/Transform.h"

namespace game {
namespace {

constexpr float kStepPerFrame = 0.01f;

}  // namespace

void Lift::Start() {
    DownPosition = transform()->position();
    UpPosition = DownPosition + engine::Vector3(0.0f, LiftHeight, 0.0f);
}

void Lift::LiftUp() {
    if (Lifting || IsUp) return;
    IsUp = true;
    StartRoutine(Move(DownPosition, UpPosition));
}

void Lift::LiftDown() {
    if (Lifting || !IsUp) return;
    IsUp = false;
    StartRoutine(Move(UpPosition, DownPosition));
}

engine::Routine Lift::Move(engine::Vector3 from, engine::Vector3 to) {
    Lifting = true;
    float s = 0.0f;
    transform()->SetPosition(engine::Vector3::LerpUnclamped(from, to, s));
    for (;;) {
        co_await engine::Wait::NextFrame();
        // The step is per frame, not per second: at 60 frames per second a move takes about 1.7
        // seconds.
        s += kStepPerFrame;
        if (s >= 1.0f) break;
        transform()->SetPosition(engine::Vector3::LerpUnclamped(from, to, s));
    }
    Lifting = false;
}

}  // namespace game
