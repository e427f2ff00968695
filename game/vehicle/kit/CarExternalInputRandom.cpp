#include "game/vehicle/kit/CarExternalInputRandom.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"

namespace game {
namespace {

// |forward · normal| above this is head-on or from behind; below kSideOn it is from the side.
constexpr float kHeadOn = 0.8f;
constexpr float kSideOn = 0.4f;

}  // namespace

void CarExternalInputRandom::OnCollisionEnter(const engine::Collision& collision) {
    if (!enabled() || collision.contacts.empty()) return;
    const float d = engine::Vector3::Dot(transform()->forward(), collision.contacts.front().normal);
    if (d > kHeadOn || d < -kHeadOn) m_nextThrottleTime -= throttleInterval * 0.5f;
    if (d > -kSideOn && d < kSideOn) m_nextSteerTime -= steerInterval * 0.5f;
}

}  // namespace game
