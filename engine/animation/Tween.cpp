/*
 * Builds tweens from a getter, a setter and an end value, and passes the kill and query calls on
 * to the current Runtime's TweenRunner. The typed factories differ only in the mix function they
 * give to Make, which fills a TweenCore with closures so that the runner needs no knowledge of the
 * value type. The runner owns the core; the returned handle only refers to it weakly.
 */
#include "engine/animation/Tween.h"

#include "engine/animation/TweenCore.h"
#include "engine/animation/TweenRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {

// Null when no Runtime is current, so each caller has to check before use.
TweenRunner* Runner() {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? &runtime->Service<TweenRunner>() : nullptr;
}

// Getter and Setter must be testable as bool, as std::function is, because empty ones are refused
// before anything is added to the runner.
template <class T, class Getter, class Setter, class Mix>
TweenHandle Make(Getter getter, Setter setter, T to, float duration, Mix mix) {
    TweenRunner* runner = Runner();
    if (!runner) {
        Log::Error("Tween: no Runtime to run on");
        return {};
    }
    if (!getter || !setter) {
        Log::Warning("Tween: a getter and a setter are needed");
        return {};
    }
    std::shared_ptr<TweenCore> core = runner->Add();
    // Shared by capture and apply: capture fills it when the tween starts, and apply reads it on
    // later steps. It lives as long as the closures do.
    auto start = std::make_shared<T>();
    // Written so that a negative or NaN duration also becomes 0, which the runner treats as
    // finished at its first step.
    core->duration = duration > 0.0f ? duration : 0.0f;
    core->capture = [getter, start] { *start = getter(); };
    // The progress is already eased and can leave 0..1 with the back curves, which is why the mix
    // functions interpolate unclamped.
    core->apply = [setter, start, to, mix](float t) { setter(mix(*start, to, t)); };
    // Writes `to` itself instead of mixing at 1, so the end value carries no rounding. An Int
    // tween to 16777217, which a float cannot hold, still ends exactly there.
    core->finish = [setter, to] { setter(to); };
    return TweenHandle(core);
}

}  // namespace

TweenHandle Tween::Float(std::function<float()> getter, std::function<void(float)> setter, float to, float duration) {
    return Make<float>(std::move(getter), std::move(setter), to, duration,
                       [](float a, float b, float t) { return Mathf::LerpUnclamped(a, b, t); });
}

TweenHandle Tween::Int(std::function<int()> getter, std::function<void(int)> setter, int to, float duration) {
    return Make<int>(std::move(getter), std::move(setter), to, duration, [](int a, int b, float t) {
        return Mathf::RoundToInt(Mathf::LerpUnclamped(static_cast<float>(a), static_cast<float>(b), t));
    });
}

TweenHandle Tween::Color(std::function<engine::Color()> getter, std::function<void(const engine::Color&)> setter,
                         const engine::Color& to, float duration) {
    return Make<engine::Color>(
        std::move(getter), std::move(setter), to, duration,
        [](const engine::Color& a, const engine::Color& b, float t) { return engine::Color::LerpUnclamped(a, b, t); });
}

TweenHandle Tween::Vector2(std::function<engine::Vector2()> getter, std::function<void(const engine::Vector2&)> setter,
                           const engine::Vector2& to, float duration) {
    return Make<engine::Vector2>(std::move(getter), std::move(setter), to, duration,
                                 [](const engine::Vector2& a, const engine::Vector2& b, float t) {
                                     return engine::Vector2::LerpUnclamped(a, b, t);
                                 });
}

TweenHandle Tween::Vector3(std::function<engine::Vector3()> getter, std::function<void(const engine::Vector3&)> setter,
                           const engine::Vector3& to, float duration) {
    return Make<engine::Vector3>(std::move(getter), std::move(setter), to, duration,
                                 [](const engine::Vector3& a, const engine::Vector3& b, float t) {
                                     return engine::Vector3::LerpUnclamped(a, b, t);
                                 });
}

// A null transform gives an empty handle, on which the setters do nothing.
TweenHandle Tween::LocalMove(Transform* transform, const engine::Vector3& to, float duration) {
    if (!transform) return {};
    // The closures hold a raw pointer, so the tween must be bound to the transform: SetTarget
    // makes the runner end it before they would touch a destroyed object.
    return Vector3([transform] { return transform->localPosition(); },
                   [transform](const engine::Vector3& v) { transform->SetLocalPosition(v); }, to, duration)
        .SetTarget(transform);
}

// Without a Runtime there are no tweens, so killing does nothing and the queries below answer
// false and 0.
void Tween::Kill(const Object* target, bool complete) {
    if (TweenRunner* runner = Runner()) runner->Kill(target, complete);
}

void Tween::KillAll(bool complete) {
    if (TweenRunner* runner = Runner()) runner->KillAll(complete);
}

bool Tween::IsTweening(const Object* target) {
    TweenRunner* runner = Runner();
    return runner && runner->IsTweening(target);
}

int Tween::activeCount() {
    TweenRunner* runner = Runner();
    return runner ? runner->activeCount() : 0;
}

}  // namespace engine
