/*
 * Derives the platform's height from t, where 0 is the start position and 1 is full height.
 * StartShaking sets the upper end and the phase; Update moves t back and forth, or down to 0 once
 * Shaking is cleared.
 */
#include "game/level/props/ShakingPlatform.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace game {

void ShakingPlatform::Start() { DownPos = transform()->position(); }

void ShakingPlatform::StartShaking() {
    UpPos = DownPos + engine::Vector3(0.0f, ShakingHeight, 0.0f);
    Shaking = true;
    GoingUp = true;
    // An offset of 0.5 begins the swing halfway up.
    t = PhaseOffset;
}

void ShakingPlatform::StopShaking() { Shaking = false; }

void ShakingPlatform::Update() {
    const float step = ShakingSpeed * engine::Time::deltaTime();
    if (Shaking) {
        t = engine::Mathf::MoveTowards(t, GoingUp ? 1.0f : 0.0f, step);
        // MoveTowards returns the target itself once it is within one step, so the exact
        // comparison does succeed.
        if (GoingUp && t == 1.0f) {
            GoingUp = false;
        } else if (!GoingUp && t == 0.0f) {
            GoingUp = true;
        }
    } else {
        t = engine::Mathf::MoveTowards(t, 0.0f, step);
    }
    transform()->SetPosition(engine::Vector3::LerpUnclamped(DownPos, UpPos, t));
}

}  // namespace game
