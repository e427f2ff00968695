/*
 * Keeps a clock that picks the page, eases the strip's offset towards that page and then places
 * the strip. The offset runs from 892 through 0 to -892, and the page number is also shared
 * through a static index.
 */
#include "game/menus/ScrollViewController.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "game/services/UISdkInterstitial.h"

namespace game {

void ScrollViewController::Start() {
    distance = kPageDistance;
    UISdkInterstitial::_index = 0;
    Place();
    Dots(0);
}

void ScrollViewController::Update() {
    const float dt = engine::Time::deltaTime();
    time += dt;
    // The offset test retires this slide once the second one has pushed the strip below 0.
    if (time > kFirstSlide && distance >= 0.0f) {
        distance = engine::Mathf::SmoothDamp(distance, 0.0f, bounceFri, kSmoothTime, dt);
        Dots(1);
        UISdkInterstitial::_index = 1;
    }
    // Must follow the first slide: just after 5 seconds both blocks can run in one frame, and the
    // later one decides the dot and index.
    if (time > kSecondSlide && time < kCycle) {
        distance = engine::Mathf::SmoothDamp(distance, -kPageDistance, bounceFri, kSmoothTime, dt);
        Dots(2);
        UISdkInterstitial::_index = 2;
    }
    // The strip jumps back to the first page without sliding.
    if (time > kCycle) {
        distance = kPageDistance;
        Dots(0);
        time = 0.0f;
        UISdkInterstitial::_index = 0;
    }
    Place();
}

void ScrollViewController::Place() {
    contentVec = {distance, 0.0f, 0.0f};
    if (content) content->SetLocalPosition(contentVec);
}

void ScrollViewController::Dots(int page) const {
    const engine::Ref<engine::Image>* dots[] = {&dot1, &dot2, &dot3};
    for (int i = 0; i < 3; ++i)
        if (*dots[i]) (*dots[i])->color = i == page ? engine::Color::black : engine::Color::white;
}

}  // namespace game
