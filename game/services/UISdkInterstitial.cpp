/*
 * Runs a timed carousel that slides one content strip sideways and keeps the dots, icon, title and
 * review count in step with the current slide. Enabling the pop-up restarts the clock, draws new
 * review counts and starts a routine that fills the pictures after a short delay. From then on the
 * per-frame update derives position and index from the clock, and OpenBigURL uses that same index
 * to choose which game to open.
 */
#include "game/services/UISdkInterstitial.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/services/MoreGames.h"
#include "game/services/TovraSdk.h"

namespace game {

// Appended piece by piece: GCC 12 at -O3 misreads a one-letter prefix as an overlapping copy.
std::string UISdkInterstitial::ReviewText(int reviews) {
    std::string text = "(";
    text += std::to_string(reviews / 1000);
    text += ",";
    text += std::to_string(reviews % 1000);
    text += ")";
    return text;
}

void UISdkInterstitial::Start() { _instance = this; }

void UISdkInterstitial::OnEnable() {
    time = 0.0f;
    // The upper bound of the integer range is exclusive, so the added 1 lets kReviewsMax itself be
    // drawn.
    for (std::string& text : pinglunNum) text = ReviewText(engine::Random::Range(kReviewsMin, kReviewsMax + 1));
    StartRoutine(FillSlides());
}

void UISdkInterstitial::OnDisable() {
    _index = 0;
    time = 0.0f;
}

engine::Routine UISdkInterstitial::FillSlides() {
    co_await engine::Wait::Seconds(kFillDelay);
    if (MoreGames* games = MoreGames::Instance()) {
        for (std::size_t i = 0; i < pop_image.size(); ++i)
            if (pop_image[i]) pop_image[i]->texture = games->GetBannerTexture(static_cast<int>(i));
    }
    distance = kSlideDistance;
    _index = 0;
    Place();
    Dots(0);
}

void UISdkInterstitial::UpdateScroll() {
    time += engine::Time::deltaTime();
    // A slide once begun moves on real time, so it ends even while game time stands still.
    const float step = engine::Time::unscaledDeltaTime() * bounceFri;
    // At 3000 units per second the 892 units take about 0.3 s. Clamping at 0 centres the slide and
    // also ends this branch, so it cannot disturb the second move.
    if (time > kFirstSlide && distance > 0.0f) {
        distance = std::max(distance - step, 0.0f);
        Dots(1);
        _index = 1;
    }
    if (time > kSecondSlide && time < kCycle) {
        // Continues from 0 down to -892, where the clamp holds the last slide until the cycle
        // ends.
        distance = std::max(distance - step, -kSlideDistance);
        Dots(2);
        _index = 2;
    }
    // The strip jumps back to its start position in one frame instead of sliding.
    if (time > kCycle) {
        distance = kSlideDistance;
        Dots(0);
        time = 0.0f;
        _index = 0;
    }
    Place();
    ShowEntry();
}

void UISdkInterstitial::Place() {
    contentVec = {distance, 0.0f, 0.0f};
    if (content) content->SetLocalPosition(contentVec);
}

void UISdkInterstitial::Dots(int slide) const {
    const engine::Ref<engine::Image>* dots[] = {&dot1, &dot2, &dot3};
    for (int i = 0; i < kSlides; ++i)
        if (*dots[i]) (*dots[i])->color = i == slide ? engine::Color::grey : engine::Color::white;
}

void UISdkInterstitial::ShowEntry() const {
    MoreGames* games = MoreGames::Instance();
    if (!games) return;
    if (pop_icon) pop_icon->texture = games->GetNormalIconTexture(_index);
    if (pop_name) pop_name->text = games->GetMoreGameTitle(_index);
    // _index is a public static that other code can set, so it is checked before it indexes the
    // array.
    if (pop_pinglun && _index >= 0 && _index < kSlides)
        pop_pinglun->text = pinglunNum[static_cast<std::size_t>(_index)];
}

void UISdkInterstitial::OpenBigURL() {
    if (MoreGames* games = MoreGames::Instance()) games->ClickSpecialUrl(_index);
}

void UISdkInterstitial::QuitGame_BtnNo() { gameObject()->SetActive(false); }

void UISdkInterstitial::QuitGame_BtnYes() { engine::Application::Quit(); }

void UISdkInterstitial::QuitGame_BtnMoreGame() {
    if (TovraSdk* sdk = TovraSdk::Instance()) sdk->OpenMoreGame();
}

}  // namespace game
