/*
 * Flips homeAd on a resume unless handAd is set; a set handAd is used up by that resume instead,
 * and WaitSecond sets it after its delay.
 */
#include "game/menus/HomeKey.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {
namespace {

constexpr float kHandAdDelay = 2.0f;

}  // namespace

void HomeKey::Awake() {
    if (_instance && _instance.get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    _instance = this;
    engine::Object::DontDestroyOnLoad(gameObject());
}

void HomeKey::OnApplicationPause(bool paused) {
    if (paused) {
        if (!handAd) lastHomeTime = engine::Time::realtimeSinceStartup();
        return;
    }
    if (handAd) {
        handAd = false;
    } else {
        homeAd = !homeAd;
    }
    // Replaces the time taken on pausing, so after a resume this holds the moment of the resume.
    lastHomeTime = engine::Time::realtimeSinceStartup();
}

engine::Routine HomeKey::WaitSecond() {
    co_await engine::Wait::Seconds(kHandAdDelay);
    handAd = true;
}

}  // namespace game
