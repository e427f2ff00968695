#pragma once
#include <functional>

#include "engine/animation/Animation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace game {

// A bus passenger: turns toward its walk, walks to its target and ends the walk in the target's trigger
// ("door" when boarding, "busStop_2" when alighting).
class PeopleController : public engine::Behaviour {
public:
    static constexpr int kBoarded = 1;
    static constexpr int kAlighted = -1;

    engine::Ref<engine::Transform> target;
    engine::Vector3 dir;
    engine::Ref<engine::Animation> anim;
    std::function<void(int)> callBack;
    bool isUp = false;

    void Move(engine::Transform* walkTarget, std::function<void(int)> action);
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Start() override;
    void Update() override;

private:
    void Arrive(int result);
    void PlayClip(const char* clip);

    bool walking_ = false;
};

}  // namespace game
