#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace game {

// A level's row of checkpoints ("lightPoint1", "lightPoint2" ...). Level mode: driven in order, the current
// one highlighted. Free mode: one lit at random; reaching it lights another and swaps the vehicle.
class CheckpointLogic : public engine::Behaviour {
public:
    static constexpr int kFreeModeCars = 3;
    static constexpr float kSwapStepSeconds = 0.1f;

    std::vector<engine::Ref<engine::Transform>> checkpointsSorted;
    int actualIndex = 0;
    std::vector<engine::Ref<engine::GameObject>> points;

    static inline int curCarIdx = 0;
    static inline int curPointIdx = 0;
    static inline engine::Ref<CheckpointLogic> _instanceTrigger;

    void DoCheckpoint(int number);
    void SetCurPointMaterial();
    bool isAllLightEnd() const;
    bool swapping() const { return swapping_; }

    // The next free-mode vehicle index after `index`: 0, 1, 2, 0 ...
    static int NextCarIndex(int index);
    // A new instance of running car `index` under the first active "CarStartPostion" at the given local pose,
    // bound to the touch controller. Null when there is nothing to place it with.
    static engine::GameObject* PlaceRunningCar(int index, const engine::Vector3& localPosition,
                                               const engine::Vector3& localEulerAngles);

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine SetCurPoint();
    engine::Routine freeModeLogic(engine::Ref<engine::GameObject> vehicle);
    void Highlight(engine::Transform& checkpoint) const;

    bool swapping_ = false;
};

}  // namespace game
