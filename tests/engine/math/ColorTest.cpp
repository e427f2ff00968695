/*
 * Checks conversion between float and byte colours, and interpolation and per-channel arithmetic.
 * Bytes are clamped and rounded, while float channels may leave the 0 to 1 range.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

#include "engine/math/Color32.h"

namespace engine_test {
namespace {

using engine::Color;
using engine::Color32;

TEST(Color32, FromColorClampsAndRoundsEachChannel) {
    struct Case {
        float in;
        std::uint8_t out;
    };
    // 0.5 * 255 = 127.5 rounds up to 128, and 0.999 * 255 = 254.7 gives 255 where truncation would
    // give 254.
    const Case cases[] = {{0.0f, 0}, {1.0f, 255}, {0.2f, 51}, {0.5f, 128}, {-1.0f, 0}, {2.0f, 255}, {0.999f, 255}};
    for (const Case& c : cases) {
        const Color32 converted = Color(c.in, c.in, c.in, c.in);
        EXPECT_EQ(converted, Color32(c.out, c.out, c.out, c.out)) << c.in;
    }
}

TEST(Color32, EveryByteSurvivesARoundTripThroughColor) {
    for (int v = 0; v <= 255; ++v) {
        const auto b = static_cast<std::uint8_t>(v);
        const Color32 original{b, b, b, b};
        const Color asColor = original;
        EXPECT_EQ(Color32(asColor), original) << v;
    }
}

TEST(Color32, LerpClampsItsParameter) {
    const Color32 from{0, 100, 200, 255};
    const Color32 to{255, 0, 100, 255};
    EXPECT_EQ(Color32::Lerp(from, to, 0.0f), from);
    EXPECT_EQ(Color32::Lerp(from, to, 1.0f), to);
    EXPECT_EQ(Color32::Lerp(from, to, 5.0f), to);
    EXPECT_EQ(Color32::Lerp(from, to, -5.0f), from);
    // Red reaches 510 and green -100; they are limited to 255 and 0 instead of wrapping round.
    EXPECT_EQ(Color32::LerpUnclamped(from, to, 2.0f), Color32(255, 0, 0, 255));
}

TEST(Color, LerpClampsAndOperatorsWorkPerChannel) {
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 0.5f), Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 2.0f), Color::white);
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, -1.0f), Color::black);
    EXPECT_EQ(Color::LerpUnclamped(Color::clear, Color::white, 2.0f), Color(2, 2, 2, 2));
    // Adding two opaque colours gives an alpha of 2, so one is taken off again.
    EXPECT_EQ(Color::red + Color::blue - Color(0, 0, 0, 1), Color::magenta);
    EXPECT_EQ(Color::white * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(0.5f * Color::white, Color::white * 0.5f);
    EXPECT_EQ(Color::yellow * Color::cyan, Color(0, Color::yellow.g, Color::yellow.b, 1));
    EXPECT_EQ(Color::gray, Color::grey);
    // Equality allows a tiny difference: 0.000001 passes and 0.01 does not.
    EXPECT_EQ(Color(0.5f, 0.5f, 0.5f, 1.000001f), Color::gray);
    EXPECT_NE(Color(0.5f, 0.5f, 0.5f, 0.99f), Color::gray);
    EXPECT_EQ(Color::clear.a, 0.0f);
}

}  // namespace
}  // namespace engine_test
