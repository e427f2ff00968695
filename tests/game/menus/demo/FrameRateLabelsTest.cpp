#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/menus/demo/FPSDisplay.h"
#include "game/menus/demo/FpsDisplayLabel.h"
#include "tests/support/engine/HeadlessFixture.h"

namespace game_test {
namespace {

using engine::GameObject;
using game::FPSDisplay;
using game::FpsDisplay;

class FrameRateLabelsTest : public engine_test::HeadlessFixture {
protected:
    FrameRateLabelsTest() {
        runtime.RegisterScene("labels", [] {});
        runtime.LoadScene("labels");
        GameObject* numberObject = GameObject::Create("FPSDisplay");
        number = numberObject->AddComponent<engine::Text>();
        numberObject->AddComponent<FPSDisplay>()->fpsText = number;
        GameObject* labelObject = GameObject::Create("FpsDisplay");
        label = labelObject->AddComponent<engine::Text>();
        labelObject->AddComponent<FpsDisplay>();
    }

    // Steps frames of the given lengths in turn and gives, for each label, the frames after which its text changed.
    struct Refreshes {
        std::vector<int> number, label;
    };
    Refreshes Run(const std::vector<float>& frameTimes, int frames) {
        Refreshes refreshes;
        for (int frame = 1; frame <= frames; ++frame) {
            number->text = label->text = "";
            runtime.dt = frameTimes[static_cast<std::size_t>(frame - 1) % frameTimes.size()];
            runtime.Step();
            if (!number->text.empty()) {
                refreshes.number.push_back(frame);
                shownNumber = number->text;
            }
            if (!label->text.empty()) {
                refreshes.label.push_back(frame);
                shownLabel = label->text;
            }
        }
        return refreshes;
    }

    engine::Text* number = nullptr;
    engine::Text* label = nullptr;
    std::string shownNumber, shownLabel;
};

TEST_F(FrameRateLabelsTest, AtASteadySixtyBothShowSixtyEveryTwoAndFiveTenthsOfASecond) {
    // Labels without a text run along and show nothing.
    GameObject* bare = GameObject::Create("Bare");
    bare->AddComponent<FpsDisplay>();
    bare->AddComponent<FPSDisplay>();
    const Refreshes refreshes = Run({1.0f / 60.0f}, 65);
    EXPECT_EQ(shownNumber, "60.00");
    EXPECT_EQ(shownLabel, "FrameRate = 60.00");
    // Twelve or thirteen frames apart (0.2 s is not a whole number of float sixtieths), and thirty or one more.
    const auto expectEvery = [](const std::vector<int>& frames, int every, std::size_t count) {
        ASSERT_EQ(frames.size(), count);
        int previous = 0;
        for (int frame : frames) {
            EXPECT_GE(frame - previous, every);
            EXPECT_LE(frame - previous, every + 1);
            previous = frame;
        }
    };
    expectEvery(refreshes.number, 12, 5);
    expectEvery(refreshes.label, 30, 2);
}

TEST_F(FrameRateLabelsTest, TheyShowTheMeanOfTheFramesRatesOverTheInterval) {
    // Frames of 1/32 s and 1/128 s in turn: exact in binary. The number's first 0.2 s take 11 frames (six of
    // 32 per second, five of 128), the label's first 0.5 s 25 (thirteen and twelve).
    // The number's second interval starts on a short frame: six short and five long ones.
    const Refreshes refreshes = Run({1.0f / 32.0f, 1.0f / 128.0f}, 25);
    EXPECT_EQ(refreshes.number, (std::vector<int>{11, 22}));
    EXPECT_EQ(shownNumber, "84.36");
    EXPECT_EQ(refreshes.label, std::vector<int>{25});
    EXPECT_EQ(shownLabel, "FrameRate = 78.08");
}

TEST_F(FrameRateLabelsTest, TheFirstIntervalShowsItsOwnMeanAndEachNextStartsAfresh) {
    Run({1.0f / 32.0f, 1.0f / 128.0f}, 11);
    EXPECT_EQ(shownNumber, "75.64");
    Run({1.0f / 64.0f}, 13);
    EXPECT_EQ(shownNumber, "64.00");
}

TEST_F(FrameRateLabelsTest, UnderAScaledTimeTheyStillShowRealFramesPerSecond) {
    engine::Time::SetTimeScale(0.5f);
    Run({1.0f / 50.0f}, 60);
    EXPECT_EQ(shownNumber, "50.00");
    EXPECT_EQ(shownLabel, "FrameRate = 50.00");
    // Stopped time has no frame rate: the texts keep what they showed.
    engine::Time::SetTimeScale(0.0f);
    const Refreshes stopped = Run({1.0f / 50.0f}, 60);
    EXPECT_TRUE(stopped.number.empty());
    EXPECT_TRUE(stopped.label.empty());
}

}  // namespace
}  // namespace game_test
