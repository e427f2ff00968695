#include "engine/core/FixedText.h"

#include <cmath>

#include "engine/core/Culture.h"
#include "engine/core/Format.h"

namespace engine {
namespace {

// How close to a half step, in steps, a value must be for its rounding to be left to Format.
constexpr double kBoundary = 1e-3;
// Beyond this many steps a float no longer holds the step apart from its neighbours.
constexpr double kMaxSteps = 1e6;

}  // namespace

// The digits are appended: GCC 12 at -O3 takes "F" + std::string for an overlapping copy.
FixedText::FixedText(int decimals)
    : scale_(std::pow(10.0, decimals)), pattern_(std::string(1, 'F').append(std::to_string(decimals))) {}

bool FixedText::SameStep(float value, long long step, bool negative) const {
    if (!known_ || !std::isfinite(value) || step != step_ || negative != negative_) return false;
    const Culture& culture = Culture::Current();
    return culture.decimalSeparator == decimalSeparator_ && culture.negativeSign == negativeSign_;
}

bool FixedText::Set(float value) {
    const double scaled = std::fabs(static_cast<double>(value)) * scale_;
    const double fraction = scaled - std::floor(scaled);
    const bool atBoundary = std::fabs(fraction - 0.5) < kBoundary || scaled > kMaxSteps;
    const long long step = std::isfinite(scaled) && scaled <= kMaxSteps ? std::llround(scaled) : 0;
    const bool negative = std::signbit(value);
    if (!atBoundary && SameStep(value, step, negative)) return false;
    std::string text = Format::ToString(value, pattern_);
    const Culture& culture = Culture::Current();
    known_ = true;
    step_ = step;
    negative_ = negative;
    decimalSeparator_ = culture.decimalSeparator;
    negativeSign_ = culture.negativeSign;
    if (text == text_) return false;
    text_ = std::move(text);
    return true;
}

}  // namespace engine
