/*
 * Counts a static cool-down, started by TimeUp, down in seconds of frame time, and allows a video
 * once it has dropped below zero.
 */
#include "game/services/VideoTimer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

namespace {
constexpr float kCoolDown = 30.9f;
}  // namespace

void VideoTimer::TimeUp() { timeLeft = kCoolDown; }

void VideoTimer::Start() {
    engine::Object::DontDestroyOnLoad(gameObject());
    timeLeft = 0;
    canShowVideo = true;
}

void VideoTimer::Update() {
    timeLeft -= engine::Time::deltaTime();
    canShowVideo = timeLeft < 0;
}

}  // namespace game
