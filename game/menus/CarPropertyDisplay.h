/*
 * Declares the component that draws a truck's power and speed as two rows of bars. Callers pass
 * plain counts, which the shared Light turns into image colours.
 */
#pragma once
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// The garage's power and speed bars and the coin multiplier of the shown truck.
class CarPropertyDisplay : public engine::Behaviour {
public:
    static constexpr int kBarCount = 10;
    static constexpr int kStartBars = 4;
    static constexpr engine::Color kUnlitBar{0.57f, 0.57f, 0.57f, 1.0f};

    engine::Ref<engine::Text> coinIncome;
    // Bars light from index 0 upwards, so the images must be bound in display order; empty slots
    // are skipped.
    std::array<engine::Ref<engine::Image>, kBarCount> power;
    std::array<engine::Ref<engine::Image>, kBarCount> speed;

    // Here p is the number of power bars, s the number of speed bars, and c the multiplier, so 2
    // reads "2X".
    void Display(int p, int s, int c);
    void DisplayPower(int count);
    void DisplaySpeed(int count);

protected:
    void Start() override;

private:
    static void Light(std::array<engine::Ref<engine::Image>, kBarCount>& bars, int count);
};

}  // namespace game
