/*
 * Moves a passenger between a stop and a vehicle door. Move starts a walk and stores the callback,
 * Update turns the passenger and moves it forward, and Arrive ends the walk and reports kBoarded
 * or kAlighted. The flag isUp decides which trigger ends the walk, so it has to be right before
 * the walk gets there.
 */
#include "game/level/PeopleController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"

namespace game {
namespace {

constexpr float kTurnRate = 3.0f;
constexpr float kWalkSpeed = 3.0f;
constexpr float kAlignedEnough = 0.9f;
constexpr float kOpposite = -0.9999f;
constexpr float kOppositeNudge = 0.05f;
constexpr const char* kWalkClip = "walk";
constexpr const char* kIdleClip = "idle";
constexpr const char* kDoorTag = "door";
constexpr const char* kStopTag = "busStop_2";

}  // namespace

void PeopleController::Start() {
    if (!anim) anim = GetComponentInChildren<engine::Animation>();
}

void PeopleController::PlayClip(const char* clip) {
    if (!anim) anim = GetComponentInChildren<engine::Animation>(true);
    if (anim) anim->Play(clip);
}

void PeopleController::Move(engine::Transform* walkTarget, std::function<void(int)> action) {
    // Arrive leaves the passenger inactive, so each walk has to wake it first.
    gameObject()->SetActive(true);
    callBack = std::move(action);
    target = walkTarget;
    walking_ = true;
    // The direction is taken once, at the start of the walk. A null target leaves the old one, and
    // the next Update ends the walk.
    if (walkTarget) dir = (walkTarget->position() - transform()->position()).normalized();
    PlayClip(kWalkClip);
}

void PeopleController::Update() {
    if (!walking_) return;
    if (!target) {
        // The walk can never end in a trigger whose object is gone; end it here so the car is let go.
        engine::Log::Warning("PeopleController: " + gameObject()->name + " lost its walk target");
        Arrive(isUp ? kBoarded : kAlighted);
        return;
    }
    const float dt = engine::Time::deltaTime();
    engine::Vector3 forward = transform()->forward();
    // Facing exactly away, the blend toward the walk stays on the line through both and never turns.
    if (engine::Vector3::Dot(forward, dir) < kOpposite) forward += transform()->right() * kOppositeNudge;
    // Turns gradually: a frame of 0.02 seconds blends 3 * 0.02 = 6 percent of the way.
    const engine::Vector3 facing = engine::Vector3::Lerp(forward, dir, kTurnRate * dt);
    transform()->SetRotation(engine::Quaternion::LookRotation(facing));
    // Steps are taken only when facing within about 26 degrees of the walk, so the passenger turns
    // first and then walks.
    if (engine::Vector3::Dot(transform()->forward(), dir) > kAlignedEnough)
        transform()->SetPosition(
            engine::Vector3::MoveTowards(transform()->position(), target->position(), kWalkSpeed * dt));
}

void PeopleController::OnTriggerEnter(engine::Collider& other) {
    if (!walking_ || !target) return;
    if (other.CompareTag(kDoorTag) && isUp) {
        Arrive(kBoarded);
    } else if (other.CompareTag(kStopTag) && !isUp) {
        Arrive(kAlighted);
    }
}

// The passenger is parented to the target so that it moves along with it. If the target is gone it
// stays where it is, and the callback still runs, last, with the walk already cleared.
void PeopleController::Arrive(int result) {
    walking_ = false;
    if (engine::Transform* reached = target.get()) {
        transform()->SetPosition(reached->position());
        transform()->SetParent(reached);
    }
    target = nullptr;
    PlayClip(kIdleClip);
    gameObject()->SetActive(false);
    if (callBack) callBack(result);
}

}  // namespace game
