/*
 * Checks that an Animation component plays clips by writing their curve values into its own object
 * and a child. The fixture builds a panel with a title under it and steps the runtime in frames of
 * 0.1 s, so the expected values can be worked out by hand. The first frame after Play shows time
 * zero, which means n steps reach (n - 1) × 0.1 s into a clip. The tests cover sampling, wrap
 * modes, layers, bad input, switching objects on and off, and automatic play.
 */
#include "engine/animation/Animation.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/AnimationCurve.h"
#include "tests/support/engine/CaseName.h"
#include "tests/support/engine/HeadlessFixture.h"

namespace engine_test {
namespace {

using engine::AnimatedProperty;
using engine::Animation;
using engine::AnimationClip;
using engine::AnimationCurve;
using engine::WrapMode;

constexpr float kDt = 0.1f;

class AnimationTest : public HeadlessFixture {
protected:
    // The title has to be a child of the panel because clip paths are looked up from the object
    // that holds the Animation: "Title" is that child and an empty path is the panel itself.
    AnimationTest() {
        runtime.dt = kDt;
        panel = engine::GameObject::Create("Panel");
        title = engine::GameObject::Create("Title");
        title->transform()->SetParent(panel->transform(), false);
        animation = panel->AddComponent<Animation>();
    }

    // Over one second: slides the panel's x from 0 to 100 and flattens its title; turns the panel a quarter in
    // the first half.
    static std::shared_ptr<AnimationClip> SlideClip(WrapMode wrap = WrapMode::Default) {
        auto clip = std::make_shared<AnimationClip>("slide");
        clip->wrapMode = wrap;
        clip->SetCurve("", AnimatedProperty::LocalPositionX, AnimationCurve::Linear(0, 0, 1, 100));
        clip->SetCurve("Title", AnimatedProperty::LocalScaleY, AnimationCurve::Linear(0, 1, 1, 0));
        // This curve ends at 0.5 s, halfway through the clip, so the clip's length comes from the
        // longer curves and is still 1 s.
        clip->SetCurve("", AnimatedProperty::LocalEulerZ, AnimationCurve::Linear(0, 0, 0.5f, 90));
        return clip;
    }

    float x() const { return panel->transform()->localPosition().x; }

    engine::GameObject* panel = nullptr;
    engine::GameObject* title = nullptr;
    Animation* animation = nullptr;
};

TEST_F(AnimationTest, APlayedClipWritesItsCurvesInGameTime) {
    animation->AddClip(SlideClip(), "open");
    EXPECT_FLOAT_EQ(animation->GetClip("open")->length(), 1.0f);
    ASSERT_TRUE(animation->Play("open"));
    // Moved after Play on purpose for the checks below: the clip has a curve for x, so -50 is
    // overwritten on the first frame, but none for y, so 7 stays.
    panel->transform()->SetLocalPosition({-50, 7, 0});

    runtime.Step();  // the first frame shows the first key
    EXPECT_FLOAT_EQ(x(), 0.0f);
    EXPECT_FLOAT_EQ(panel->transform()->localPosition().y, 7.0f);  // untouched by the clip
    // Three more frames reach 0.3 s: x is 0.3 × 100 = 30, the title's height is 1 - 0.3 = 0.7, and
    // the turn is 90 × 0.3 / 0.5 = 54 degrees.
    runtime.Step(3);
    EXPECT_NEAR(x(), 30.0f, 1e-3f);
    EXPECT_NEAR(title->transform()->localScale().y, 0.7f, 1e-4f);
    EXPECT_NEAR(panel->transform()->localEulerAngles().z, 54.0f, 1e-3f);

    // At a time scale of zero, frames still run but the clip's time stands still, so five of them
    // leave x at 30.
    engine::Time::SetTimeScale(0.0f);
    runtime.Step(5);
    EXPECT_NEAR(x(), 30.0f, 1e-3f);
    engine::Time::SetTimeScale(1.0f);
}

using engine_test::PrintTo;

// One wrap mode with the x it should show and whether the clip still counts as playing once its
// length has passed.
struct WrapCase {
    const char* name;
    WrapMode wrap;
    float xAfter13Frames;  // 1.3 s into a one-second clip
    bool stillPlaying;
};

class AnimationWrapTest : public AnimationTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(AnimationWrapTest, TheWrapModeDecidesTheEnd) {
    const WrapCase c = GetParam();
    animation->AddClip(SlideClip(c.wrap), "slide");
    animation->Play("slide");
    runtime.Step(14);  // the first frame is the start
    EXPECT_NEAR(x(), c.xAfter13Frames, 1e-2f);
    // Asked by name and for the component as a whole; with a single clip the two answers must
    // agree.
    EXPECT_EQ(animation->IsPlaying("slide"), c.stillPlaying);
    EXPECT_EQ(animation->isPlaying(), c.stillPlaying);
}

// At 1.3 s, Loop has started again and is at 0.3 s, giving 30, while PingPong is on its way back
// at 2 - 1.3 = 0.7 s, giving 70. Once and ClampForever both hold the end value of 100, but
// ClampForever still counts as playing.
INSTANTIATE_TEST_SUITE_P(Wraps, AnimationWrapTest,
                         ::testing::Values(WrapCase{"Once", WrapMode::Once, 100, false},
                                           WrapCase{"DefaultIsOnce", WrapMode::Default, 100, false},
                                           WrapCase{"Loop", WrapMode::Loop, 30, true},
                                           WrapCase{"PingPong", WrapMode::PingPong, 70, true},
                                           WrapCase{"ClampForever", WrapMode::ClampForever, 100, true}),
                         [](const ::testing::TestParamInfo<WrapCase>& info) { return info.param.name; });

TEST_F(AnimationTest, PlayingAClipStopsTheOthersOnItsLayer) {
    auto close = std::make_shared<AnimationClip>("close");
    close->SetCurve("", AnimatedProperty::LocalScaleX, AnimationCurve::Linear(0, 1, 0.5f, 0));
    animation->AddClip(SlideClip(), "open");
    animation->AddClip(close, "close");
    animation->AddClip(SlideClip(WrapMode::Loop), "loop");
    // Open and close stay on the same layer, while loop is moved to layer 1 before it plays. That
    // is why starting open, and later close, leaves it running.
    animation->GetState("loop")->layer = 1;
    animation->Play("loop");
    animation->Play("open");
    runtime.Step(3);

    animation->Play("close");
    EXPECT_FALSE(animation->IsPlaying("open"));
    EXPECT_TRUE(animation->IsPlaying("close"));
    EXPECT_TRUE(animation->IsPlaying("loop"));
    // Seven frames reach 0.6 s, past the end of the 0.5 s close clip. It stops by itself and its
    // last value, a width of 0, stays on the panel.
    runtime.Step(7);
    EXPECT_FALSE(animation->IsPlaying("close"));
    EXPECT_FLOAT_EQ(panel->transform()->localScale().x, 0.0f);

    // Stop without a name ends the clip on layer 1 as well, the last one still playing.
    animation->Stop();
    EXPECT_FALSE(animation->isPlaying());
}

// Play refuses an unknown name with false and a log line. A clip with one bad path does play: the
// path is reported as soon as Play is called, before a frame has run, and the other curve works as
// usual.
TEST_F(AnimationTest, BadNamesAndPathsAreReportedNotFatal) {
    EXPECT_FALSE(animation->Play("missing"));
    EXPECT_TRUE(runtime.logs().Contains("no clip named \"missing\""));

    auto clip = std::make_shared<AnimationClip>("broken");
    clip->SetCurve("Nowhere/Child", AnimatedProperty::LocalPositionY, AnimationCurve::Linear(0, 0, 1, 10));
    clip->SetCurve("", AnimatedProperty::LocalPositionX, AnimationCurve::Linear(0, 0, 1, 10));
    animation->AddClip(clip, "broken");
    EXPECT_TRUE(animation->Play("broken"));
    EXPECT_TRUE(runtime.logs().Contains("nothing at \"Nowhere/Child\""));
    // Eleven frames reach 1.0 s, the end of the curve, where x is 10.
    runtime.Step(11);
    EXPECT_FLOAT_EQ(x(), 10.0f);

    // Adding a null clip leaves no state behind under that name.
    animation->AddClip(std::shared_ptr<const AnimationClip>(), "null");
    EXPECT_EQ(animation->GetState("null"), nullptr);
}

// The curve switches the title and not the panel, since switching off the panel would stop the
// Animation that is playing.
TEST_F(AnimationTest, ClipsSwitchObjectsOnAndOff) {
    auto blink = std::make_shared<AnimationClip>("blink");
    // The infinite tangents make a step: the value holds at 0 until the key at 0.5 s and then
    // jumps to 1, with nothing in between. The first frame therefore switches the title off, and
    // five more reach 0.5 s and switch it on.
    blink->SetCurve("Title", AnimatedProperty::Active,
                    AnimationCurve(std::vector<engine::Keyframe>{{0.0f, 0.0f, 0.0f, engine::Mathf::Infinity},
                                                                 {0.5f, 1.0f, engine::Mathf::Infinity, 0.0f}}));
    animation->AddClip(blink, "blink");
    animation->Play("blink");
    runtime.Step();
    EXPECT_FALSE(title->activeSelf());
    runtime.Step(5);
    EXPECT_TRUE(title->activeSelf());
}

// Switching the object off ends even a looping clip, and Play returns false until the object is
// active again.
TEST_F(AnimationTest, DeactivationStopsPlaying) {
    animation->AddClip(SlideClip(WrapMode::Loop), "loop");
    animation->Play("loop");
    runtime.Step(2);
    panel->SetActive(false);
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_FALSE(animation->Play("loop"));  // not on an inactive object

    panel->SetActive(true);
    EXPECT_TRUE(animation->Play("loop"));
}

TEST_F(AnimationTest, TheDefaultClipPlaysAutomatically) {
    engine::GameObject* object = engine::GameObject::Create("auto");
    // The object is inactive while the component is added, so the clip can be set before the
    // component first becomes active. Activation then starts it at once, without a frame or a call
    // to Play, under the clip's own name, "slide".
    object->SetActive(false);
    auto* automatic = object->AddComponent<Animation>();
    automatic->clip = SlideClip();
    object->SetActive(true);
    EXPECT_TRUE(automatic->IsPlaying("slide"));
}

}  // namespace
}  // namespace engine_test
