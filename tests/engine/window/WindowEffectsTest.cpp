#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Vignette.h"
#include "tests/engine/window/PngImage.h"
#include "tests/engine/window/WindowFixture.h"

namespace engine_test {
namespace {

using engine::Color32;
using engine::LightShadows;

int Brightness(const Color32& c) { return c.r + c.g + c.b; }

// The smoke scene with its sun's shadows and the main camera's vignette set as a case asks, shot on the first
// frame of a fresh window.
class WindowEffectsTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        sun = engine::GameObject::Find("Sun")->GetComponent<engine::Light>();
        camera = engine::Camera::main();
        ASSERT_NE(camera, nullptr);
    }

    PngImage Shoot(LightShadows shadows, bool vignette) {
        sun->shadows = shadows;
        auto* effect = camera->GetComponent<engine::Vignette>();
        if (vignette && !effect) effect = camera->gameObject()->AddComponent<engine::Vignette>();
        if (effect) effect->SetEnabled(vignette);
        return ShootFrame();
    }

    engine::Light* sun = nullptr;
    engine::Camera* camera = nullptr;
};

// The ground around the three boxes, clear of every 2D layer (the toast fades in below it).
constexpr engine::Rect kBoxGround{380.0f, 220.0f, 580.0f, 180.0f};

struct Change {
    int darker = 0;
    int brighter = 0;
    long lost = 0;  // summed RGB the darker pixels lost
};

// Pixels of `area` that lost or gained more than `step` in summed RGB from `before` to `after`; with `only`, just
// the pixels `only` marks as darker.
Change Compare(const PngImage& before, const PngImage& after, const engine::Rect& area, int step,
               const PngImage* only = nullptr) {
    Change change;
    for (int y = static_cast<int>(area.yMin()); y < static_cast<int>(area.yMax()); ++y)
        for (int x = static_cast<int>(area.xMin()); x < static_cast<int>(area.xMax()); ++x) {
            if (only && Brightness(only->At(x, y)) - Brightness(before.At(x, y)) >= -step) continue;
            const int delta = Brightness(after.At(x, y)) - Brightness(before.At(x, y));
            if (delta < -step) {
                ++change.darker;
                change.lost -= delta;
            }
            if (delta > step) ++change.brighter;
        }
    return change;
}

TEST_F(WindowEffectsTest, TheSunsShadowsDarkenTheGroundBehindTheBoxesAndBrightenNothing) {
    const PngImage plain = Shoot(LightShadows::None, false);
    const PngImage hard = Shoot(LightShadows::Hard, false);
    const PngImage soft = Shoot(LightShadows::Soft, false);
    ASSERT_EQ(plain.width, hard.width);
    ASSERT_EQ(plain.width, soft.width);
    for (const PngImage* shadowed : {&hard, &soft}) {
        const Change change = Compare(plain, *shadowed, kBoxGround, 30);
        EXPECT_GT(change.darker, 600) << "no shadow to be seen";
        // The boxes' shadows, not a darkened picture.
        EXPECT_LT(change.darker, kBoxGround.width * kBoxGround.height / 4);
        EXPECT_EQ(change.brighter, 0);
    }
    // At half strength a shadow takes half the light away.
    sun->shadowStrength = 0.5f;
    const PngImage half = Shoot(LightShadows::Hard, false);
    const Change full = Compare(plain, hard, kBoxGround, 30);
    const Change halved = Compare(plain, half, kBoxGround, 0, &hard);
    EXPECT_NEAR(static_cast<double>(halved.lost) / static_cast<double>(full.lost), 0.5, 0.1);
}

TEST_F(WindowEffectsTest, TheVignetteDarkensTheCornersAndLeavesTheMiddleAlone) {
    const PngImage plain = Shoot(LightShadows::None, false);
    const PngImage framed = Shoot(LightShadows::None, true);
    const int w = plain.width, h = plain.height;
    EXPECT_EQ(Brightness(framed.At(w / 2, h / 2)), Brightness(plain.At(w / 2, h / 2)));
    const engine::Vignette* effect = camera->GetComponent<engine::Vignette>();
    for (const auto& [x, y] : {std::pair{1, 1}, std::pair{w - 2, 1}, std::pair{1, h - 2}, std::pair{w - 2, h - 2}}) {
        const float kept = 1.0f - effect->intensity;
        EXPECT_NEAR(Brightness(framed.At(x, y)), kept * static_cast<float>(Brightness(plain.At(x, y))), 12.0f)
            << "corner " << x << ", " << y;
    }
    // Switched off it leaves no trace.
    const PngImage off = Shoot(LightShadows::None, false);
    const Change change = Compare(plain, off, kBoxGround, 0);
    EXPECT_EQ(change.darker + change.brighter, 0);
}

}  // namespace
}  // namespace engine_test
