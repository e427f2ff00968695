#pragma once
#include <string>

namespace engine {

// The separators, signs and currency symbol of a number's text. Display text follows Current(); stored text always uses
// Invariant(), so it reads back the same whatever culture the device has.
struct Culture {
    std::string decimalSeparator = ".";
    std::string negativeSign = "-";
    std::string groupSeparator = ",";
    std::string currencySymbol = "\xC2\xA4";  // U+00A4, the generic currency sign

    static const Culture& Invariant();
    static const Culture& Current();
    static void SetCurrent(const Culture& culture);
};

}  // namespace engine
