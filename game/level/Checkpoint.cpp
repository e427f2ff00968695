/*
 * Turns a player's entry into a number read from the object's name and passes it to the
 * CheckpointLogic on the direct parent, which decides what the entry means.
 */
#include "game/level/Checkpoint.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/level/PlayerCollider.h"

namespace game {

void Checkpoint::Start() {
    if (engine::Transform* parent = transform()->parent())
        logic = parent->gameObject()->GetComponent<CheckpointLogic>();
    if (!logic) engine::Log::Error("Checkpoint: " + gameObject()->name + " has no checkpoint logic above it");
}

// Just the prefix's length matters, its text is not compared: with length 10, "lightPoint12" gives
// 12, while "lightPoint" alone gives 0.
int Checkpoint::NumberOf(const std::string& name, std::size_t prefixLength) {
    if (name.size() <= prefixLength) return 0;
    int number = 0;
    return engine::Format::TryParseInt(std::string_view(name).substr(prefixLength), number) ? number : 0;
}

int Checkpoint::GetIdx() const { return NumberOf(gameObject()->name, prefix_obj.size()); }

void Checkpoint::OnTriggerEnter(engine::Collider& other) {
    if (!IsPlayerCollider(other)) return;
    const int number = GetIdx();
    engine::Log::Info("_idx_obj================" + std::to_string(number));
    if (logic) logic->DoCheckpoint(number);
}

// Advances this class's own static car index, which is separate from the one CheckpointLogic
// keeps, and places that car one swap step later.
engine::Routine Checkpoint::DestroyCurCar(engine::Vector3 localPosition, engine::Vector3 localEulerAngles) {
    co_await engine::Wait::Seconds(CheckpointLogic::kSwapStepSeconds);
    curCarIdx = CheckpointLogic::NextCarIndex(curCarIdx);
    CheckpointLogic::PlaceRunningCar(curCarIdx, localPosition, localEulerAngles);
}

}  // namespace game
