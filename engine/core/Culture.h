#pragma once
#include <string>

namespace engine {

// The separators and signs of a number's text. Display text follows Current(); stored text always uses
// Invariant(), so it reads back the same whatever culture the device has.
struct Culture {
    std::string decimalSeparator = ".";
    std::string negativeSign = "-";
    std::string groupSeparator = ",";

    static const Culture& Invariant();
    static const Culture& Current();
    static void SetCurrent(const Culture& culture);
};

}  // namespace engine
