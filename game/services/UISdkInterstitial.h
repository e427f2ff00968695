#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

namespace engine {
class Image;
class RawImage;
class Text;
class Transform;
}  // namespace engine

namespace game {

// The cross-promotion pop-up: a three-slide carousel of the promoted games' large pictures with the current
// entry's icon, title and review count, and the quit question with yes, no and more-games buttons.
class UISdkInterstitial : public engine::Behaviour {
public:
    static constexpr float kSlideDistance = 892.0f;
    static constexpr float kFirstSlide = 3.0f;
    static constexpr float kSecondSlide = 6.0f;
    static constexpr float kCycle = 9.0f;
    static constexpr float kFillDelay = 0.1f;
    static constexpr int kSlides = 3;
    // Review counts are drawn from this range, both ends included.
    static constexpr int kReviewsMin = 1000;
    static constexpr int kReviewsMax = 4999;

    engine::Ref<engine::Transform> content;
    std::vector<engine::Ref<engine::RawImage>> pop_image;
    engine::Ref<engine::RawImage> pop_icon;
    engine::Ref<engine::Text> pop_name;
    engine::Ref<engine::Text> pop_pinglun;
    engine::Ref<engine::Image> dot1;
    engine::Ref<engine::Image> dot2;
    engine::Ref<engine::Image> dot3;
    float distance = kSlideDistance;
    engine::Vector3 contentVec;
    // Slide speed in units per second.
    float bounceFri = 3000.0f;
    float time = 0.0f;
    std::array<std::string, kSlides> pinglunNum;

    static inline engine::Ref<UISdkInterstitial> _instance;
    static inline int _index = 0;

    static UISdkInterstitial* Instance() { return _instance.get(); }
    // "(" thousands "," remainder ")" of a review count.
    static std::string ReviewText(int reviews);

    void OpenBigURL();
    void QuitGame_BtnNo();
    void OnBtnCloseClick() { QuitGame_BtnNo(); }
    void QuitGame_BtnYes();
    void QuitGame_BtnMoreGame();
    void UpdateScroll();
    void UpdateCurBanner() {}
    void CheckDot() {}
    void OnDownloadClick() {}

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { UpdateScroll(); }

private:
    engine::Routine FillSlides();
    void Dots(int slide) const;
    void Place();
    void ShowEntry() const;
};

}  // namespace game
