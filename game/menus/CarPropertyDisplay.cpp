/*
 * Shows a truck's stats by colouring two rows of bars and writing the coin multiplier, with both
 * rows going through Light.
 */
#include "game/menus/CarPropertyDisplay.h"

#include <string>

namespace game {

void CarPropertyDisplay::Start() {
    DisplayPower(kStartBars);
    DisplaySpeed(kStartBars);
}

void CarPropertyDisplay::Display(int p, int s, int c) {
    DisplayPower(p);
    DisplaySpeed(s);
    if (coinIncome) coinIncome->text = std::to_string(c) + "X";
}

void CarPropertyDisplay::DisplayPower(int count) { Light(power, count); }

void CarPropertyDisplay::DisplaySpeed(int count) { Light(speed, count); }

void CarPropertyDisplay::Light(std::array<engine::Ref<engine::Image>, kBarCount>& bars, int count) {
    for (int i = 0; i < kBarCount; ++i) {
        engine::Image* bar = bars[static_cast<std::size_t>(i)].get();
        // A count of 4 lights bars 0 to 3 and greys the rest; 0 or less lights none, and 10 or
        // more lights the whole row.
        if (bar) bar->color = i < count ? engine::Color::white : kUnlitBar;
    }
}

}  // namespace game
