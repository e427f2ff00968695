#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/level/CheckpointLogic.h"

namespace game {

// One checkpoint trigger; its number is the rest of its name after "lightPoint".
class Checkpoint : public engine::Behaviour {
public:
    engine::Ref<CheckpointLogic> logic;
    std::string prefix_obj = "lightPoint";

    static inline int curCarIdx = 0;

    int GetIdx() const;
    // The number in a checkpoint's name after the prefix's length; 0 when the rest is no number.
    static int NumberOf(const std::string& name, std::size_t prefixLength);
    engine::Routine DestroyCurCar(engine::Vector3 localPosition, engine::Vector3 localEulerAngles);

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Start() override;
};

}  // namespace game
