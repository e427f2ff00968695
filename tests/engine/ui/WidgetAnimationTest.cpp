/*
 * Checks that clips and tweens change widget properties over simulated time. The fixture builds a
 * panel with a title below it and a canvas group on the panel, and fixes the frame length so that
 * a number of steps stands for an exact time. The clip test samples its curves partway through,
 * and the tween test runs one tween to its end and destroys the target of another.
 */
#include "engine/ui/WidgetAnimation.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Tween.h"
#include "engine/math/AnimationCurve.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/WidgetTween.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine_test {
namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::AnimationCurve;
using engine::WidgetTween;

constexpr float kDt = 0.1f;

class WidgetAnimationTest : public UiFixture {
protected:
    WidgetAnimationTest() {
        // Four steps now cover 0.4 seconds, which the expected values below depend on.
        runtime.dt = kDt;
        canvas = MakeCanvas();
        panel = MakeImage(canvas->transform(), "Panel");
        title = MakeImage(panel->transform(), "Title");
        group = panel->gameObject()->AddComponent<engine::CanvasGroup>();
    }

    engine::Canvas* canvas = nullptr;
    engine::Image* panel = nullptr;
    engine::Image* title = nullptr;
    engine::CanvasGroup* group = nullptr;
};

TEST_F(WidgetAnimationTest, AClipDrivesTheAnchoredPositionTheColourAndTheGroupAlpha) {
    auto clip = std::make_shared<AnimationClip>("open");
    // An empty path addresses the object that carries the Animation, and "Title" addresses its
    // child of that name. The curve arguments are start time, start value, end time and end value.
    clip->SetCurve("", AnimatedProperty::AnchoredPositionY, AnimationCurve::Linear(0, 0, 1, 100));
    clip->SetCurve("Title", AnimatedProperty::ColorA, AnimationCurve::Linear(0, 1, 1, 0));
    clip->SetCurve("Title", AnimatedProperty::ColorG, AnimationCurve::Linear(0, 1, 1, 0.5f));
    clip->SetCurve("", AnimatedProperty::CanvasGroupAlpha, AnimationCurve::Linear(0, 0, 0.5f, 1));
    // The x position and the red channel have no curve, so they get distinctive values that must
    // survive playback.
    panel->rectTransform()->SetAnchoredPosition({-40, 0});
    title->color = engine::Color(0.25f, 1, 1, 1);
    auto* animation = panel->gameObject()->AddComponent<engine::Animation>();
    animation->AddClip(clip, "open");
    ASSERT_TRUE(animation->Play("open"));

    runtime.Step(4);  // the first frame shows the first key
    // Four frames put the clip at 0.3 seconds, because the first one shows time 0. So y is 30,
    // alpha is 1 - 0.3, green is 1 - 0.5 * 0.3, and the group, whose curve ends at 0.5 seconds, is
    // at 0.3 / 0.5.
    EXPECT_NEAR(panel->rectTransform()->anchoredPosition().y, 30.0f, 1e-3f);
    EXPECT_FLOAT_EQ(panel->rectTransform()->anchoredPosition().x, -40.0f);  // not animated
    EXPECT_NEAR(title->color.a, 0.7f, 1e-4f);
    EXPECT_NEAR(title->color.g, 0.85f, 1e-4f);
    EXPECT_FLOAT_EQ(title->color.r, 0.25f);
    EXPECT_NEAR(group->alpha, 0.6f, 1e-4f);
}

TEST_F(WidgetAnimationTest, AColourTweenEndsOnItsColourAndDiesWithItsWidget) {
    int completions = 0;
    WidgetTween::GraphicColor(title, engine::Color(1, 1, 1, 0), 0.2f).OnComplete([&] { ++completions; });
    engine::Image* other = MakeImage(canvas->transform(), "Other");
    engine::TweenHandle fade =
        WidgetTween::GraphicColor(other, engine::Color::clear, 1.0f).OnComplete([&] { ++completions; });
    EXPECT_TRUE(engine::Tween::IsTweening(other));
    // Long enough for the 0.2 second tween to finish, but not for the one that lasts a second.
    runtime.Step(4);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(title->color.a, 0.0f);
    engine::Object::Destroy(other->gameObject());
    // Two more seconds would have completed the second tween, so an unchanged count shows that it
    // ended without calling its listener.
    runtime.Step(20);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(fade.isActive());
    EXPECT_EQ(engine::Tween::activeCount(), 0);
    // A null target yields an inactive handle instead of a running tween.
    EXPECT_FALSE(WidgetTween::GroupAlpha(nullptr, 1, 1).isActive());
}

}  // namespace
}  // namespace engine_test
