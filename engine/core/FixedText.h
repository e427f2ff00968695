#pragma once
#include <string>

namespace engine {

// A number that a label shows every frame with a fixed count of decimals in the current culture (Format's "F"
// pattern), formatted again only when its text can have changed: when the value rounds to another step, when
// the culture changes, and whenever the value lies right at a rounding boundary (so the text is always exactly
// Format's, whichever way such a value goes).
class FixedText {
public:
    explicit FixedText(int decimals);

    // True when the text changed.
    bool Set(float value);
    const std::string& text() const { return text_; }

private:
    bool SameStep(float value, long long step, bool negative) const;

    double scale_ = 1.0;
    std::string pattern_;
    bool known_ = false;
    long long step_ = 0;
    bool negative_ = false;
    std::string decimalSeparator_;
    std::string negativeSign_;
    std::string text_;
};

}  // namespace engine
