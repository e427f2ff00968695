#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace game {

// A three-page carousel on a ten-second cycle: slides a strip of pictures sideways, lights the dot of the page
// on show and names that page to the cross-promotion pop-up.
class ScrollViewController : public engine::Behaviour {
public:
    static constexpr float kPageDistance = 892.0f;
    static constexpr float kSmoothTime = 0.3f;
    static constexpr float kFirstSlide = 1.0f;
    static constexpr float kSecondSlide = 5.0f;
    static constexpr float kCycle = 10.0f;

    engine::Ref<engine::Transform> content;
    float distance = kPageDistance;
    engine::Vector3 contentVec;
    float bounceFri = 0.0f;
    float time = 0.0f;
    engine::Ref<engine::Image> dot1;
    engine::Ref<engine::Image> dot2;
    engine::Ref<engine::Image> dot3;

protected:
    void Start() override;
    void Update() override;

private:
    void Dots(int page) const;
    void Place();
};

}  // namespace game
