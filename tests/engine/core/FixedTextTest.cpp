/*
 * Holds FixedText to what Format::ToString gives for the same value. A single FixedText takes a
 * sequence of values, and after each Set both its text and the returned flag are compared with a
 * fresh formatting. The last test changes the culture while the value stays the same.
 */
#include "engine/core/FixedText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Culture.h"
#include "engine/core/Format.h"

namespace engine_test {
namespace {

using engine::Culture;
using engine::FixedText;
using engine::Format;

// Whatever the values, the text is the one Format gives, and it changes exactly when Format's does.
void ExpectFollowsFormat(FixedText& shown, const std::vector<float>& values, const char* pattern) {
    // Starting from the text already shown holds the first Set to the same rule as the later ones.
    std::string previous = shown.text();
    for (const float value : values) {
        const std::string expected = Format::ToString(value, pattern);
        EXPECT_EQ(shown.Set(value), expected != previous) << value;
        EXPECT_EQ(shown.text(), expected) << value;
        previous = expected;
    }
}

TEST(FixedTextTest, ReadsAsFormatDoesFrameByFrameAndAtEveryRoundingBoundary) {
    struct Case {
        const char* what;
        int decimals;
        const char* pattern;
        std::vector<float> values;
    };
    constexpr int kFrames = 3000;
    std::vector<float> frames;  // a run's timer at 60 frames a second
    frames.reserve(kFrames);
    for (int frame = 0; frame < kFrames; ++frame) frames.push_back(static_cast<float>(frame) / 60.0f);
    std::vector<float> boundaries;  // just below, at and just above each half step
    // A tenth of 3 gives about 0.35, where F1 turns from 0.3 to 0.4. Near 20 neighbouring floats
    // are about 0.000002 apart, so the nudge still moves the value.
    for (int tenth = 0; tenth < 200; ++tenth)
        for (const float nudge : {-1e-5f, 0.0f, 1e-5f}) boundaries.push_back(tenth * 0.1f + 0.05f + nudge);
    const Case cases[] = {
        {"a running timer", 1, "F1", frames},
        {"values at and around half steps", 1, "F1", boundaries},
        {"two decimals", 2, "F2", {0.0f, 0.004f, 0.005f, 0.0051f, 1.234f, 1.235f, 1.2351f, 99.999f}},
        {"signs, zero and very large values", 1, "F1", {-0.04f, 0.04f, -0.0f, 0.0f, -2.46f, 2.46f, 1e9f, 1e9f + 64.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FixedText shown(c.decimals);
        ExpectFollowsFormat(shown, c.values, c.pattern);
    }
}

TEST(FixedTextTest, ACultureChangeFormatsTheSameValueAgain) {
    FixedText shown(1);
    EXPECT_TRUE(shown.Set(12.34f));
    // Both 12.34 and 12.31 read 12.3, so a new value alone does not count as a change.
    EXPECT_FALSE(shown.Set(12.31f));
    const Culture before = Culture::Current();
    Culture comma = before;
    comma.decimalSeparator = std::string(",");  // whole: GCC 12 at -O3 misreads a one-letter assignment
    Culture::SetCurrent(comma);
    EXPECT_TRUE(shown.Set(12.31f));
    EXPECT_EQ(shown.text(), "12,3");
    // The current culture outlives the test. The checks above are EXPECTs, so this line is reached
    // even when one fails.
    Culture::SetCurrent(before);
}

}  // namespace
}  // namespace engine_test
