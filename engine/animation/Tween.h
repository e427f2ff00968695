#pragma once
#include <functional>

#include "engine/animation/TweenHandle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Object;
class Transform;

// Value tweens: from the getter's value when the tween starts to `to` over `duration` seconds, through the
// setter, eased (OutQuad unless set), in scaled game time unless set to real time. They run on the current
// Runtime; without one nothing happens and an empty handle comes back (with an error). The object helpers bind
// the tween to the object they change (engine/ui's WidgetTween has those of widgets).
class Tween {
public:
    static TweenHandle Float(std::function<float()> getter, std::function<void(float)> setter, float to,
                             float duration);
    // Rounded to the nearest whole number at each step.
    static TweenHandle Int(std::function<int()> getter, std::function<void(int)> setter, int to, float duration);
    static TweenHandle Color(std::function<engine::Color()> getter, std::function<void(const engine::Color&)> setter,
                             const engine::Color& to, float duration);
    static TweenHandle Vector2(std::function<engine::Vector2()> getter,
                               std::function<void(const engine::Vector2&)> setter, const engine::Vector2& to,
                               float duration);
    static TweenHandle Vector3(std::function<engine::Vector3()> getter,
                               std::function<void(const engine::Vector3&)> setter, const engine::Vector3& to,
                               float duration);

    static TweenHandle LocalMove(Transform* transform, const engine::Vector3& to, float duration);

    // Ends the tweens bound to the object (or every tween); with complete, each sets its end value and runs its
    // completion first.
    static void Kill(const Object* target, bool complete = false);
    static void KillAll(bool complete = false);
    static bool IsTweening(const Object* target);
    static int activeCount();
};

}  // namespace engine
