/*
 * Pins the exact text Format writes for numbers and the text it accepts back, mostly through
 * tables of input and expected result. Writing covers custom digit patterns, standard letter forms
 * and composite strings whose items read {index,width:pattern}. It follows the current culture
 * unless another is given, while float parsing defaults to the invariant one. A malformed format
 * still yields text and logs an error, whereas a failed parse is reported by returning false.
 */
#include "engine/core/Format.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"

namespace engine_test {
namespace {

using engine::Culture;
using engine::Format;
using engine::LogCapture;
using engine::LogLevel;

// Decimal comma, U+2212 minus sign, dot grouping.
const Culture kComma{",", "\xE2\x88\x92", "."};

class FormatTest : public ::testing::Test {
protected:
    // Puts the invariant culture back even after a failed ASSERT, so a test that switches to
    // kComma cannot change the separators the next one expects.
    void TearDown() override { Culture::SetCurrent(Culture::Invariant()); }
};

struct PatternCase {
    double value;
    const char* pattern;
    const char* expected;
};

// Narrows each value to float first, so these tables exercise the float form: an entry such as
// 2.675 stands for the nearest float, not for the double.
void ExpectFloats(const std::vector<PatternCase>& cases) {
    for (const auto& c : cases) {
        EXPECT_EQ(Format::ToString(static_cast<float>(c.value), c.pattern), c.expected)
            << c.value << " as \"" << c.pattern << "\"";
    }
}

// The float nearest 2.675 is about 2.67499995, yet the result is 2.68: the value is taken to seven
// significant digits, 2.675000, before the half is rounded away from zero.
TEST_F(FormatTest, CustomPatternsRoundHalvesAwayFromZero) {
    // A negative value that rounds to zero loses its sign, so -0.001 gives 0.00. Zeros before the
    // point set a minimum width and never cut digits: "00" turns 3 into 03 but leaves 123 whole.
    ExpectFloats({
        {3.7, "0.", "4"},
        {0.5, "0.", "1"},
        {1.5, "0.", "2"},
        {2.5, "0.", "3"},
        {-2.5, "0.", "-3"},
        {0.05, "0.0", "0.1"},
        {0.125, "0.00", "0.13"},
        {2.675, "0.00", "2.68"},
        {1.005, "0.00", "1.01"},
        {-1.0005, "0.000", "-1.001"},
        {9.9996, "0.000", "10.000"},
        {12.0, "0.0", "12.0"},
        {0.0, "0.00", "0.00"},
        {-0.001, "0.00", "0.00"},
        {-0.4, "0", "0"},
        {3.0, "00", "03"},
        {5.25, "00.0", "05.3"},
        {123.456, "00", "123"},
        {99.95, "0.0", "100.0"},
    });
}

// A '#' place stays empty when it has no digit to show, so zero in "#.##" gives no text at all. A
// comma between places groups, while one after the last place divides by a thousand: 1234567
// becomes 1234.567 and then 1,235.
TEST_F(FormatTest, CustomPatternsWithOptionalDigitsGroupingAndLiterals) {
    // Sections are positive;negative;zero. The negative one adds no sign of its own, hence (3),
    // and a value that rounds to zero moves to the third: 0.001 in "0.0;(0.0);zero" gives zero.
    ExpectFloats({
        {0.5, "#.##", ".5"},
        {0.0, "#.##", ""},
        {1.2, "#.##", "1.2"},
        {1.0, "0.##", "1"},
        {1234.5, "0.0#", "1234.5"},
        {1234567.0, "#,0", "1,234,567"},
        {-1234.5, "#,0.00", "-1,234.50"},
        {123.0, "#,0", "123"},
        {1234567.0, "#,##0,", "1,235"},
        {0.256, "0%", "26%"},
        {12.5, "0.0 'km/h'", "12.5 km/h"},
        {12.5, "0\\#", "13#"},
        {-3.0, "0;(0)", "(3)"},
        {0.0, "0;(0);zero", "zero"},
        {0.001, "0.0;(0.0);zero", "zero"},
        {12.5, ".00", "12.50"},
        {7.0, "abc", "abc"},
    });
    // Digits fill the places from the right, around the literal colon, and empty places become
    // zeros.
    EXPECT_EQ(Format::ToString(1234, "00:00"), "12:34");
    EXPECT_EQ(Format::ToString(5, "00:00"), "00:05");
    EXPECT_EQ(Format::ToString(-7, "000"), "-007");
}

TEST_F(FormatTest, StandardForms) {
    // Fixed and grouped forms also keep only seven significant digits of a float: -1234567.891
    // becomes -1234568 before N2 adds its two decimals. F without a number means two decimals.
    ExpectFloats({
        {2.5, "F0", "3"},
        {-2.45, "F1", "-2.5"},
        {3.14159, "F2", "3.14"},
        {1.0005, "F3", "1.001"},
        {2.0, "f2", "2.00"},
        {1234.5, "F", "1234.50"},
        {-0.001, "F2", "0.00"},
        {1234.567, "N0", "1,235"},
        {1234.567, "N1", "1,234.6"},
        {-1234567.891, "N2", "-1,234,568.00"},
        {0.5, "N0", "1"},
    });
    struct IntCase {
        long long value;
        const char* pattern;
        const char* expected;
    };
    // The width of D counts digits without the sign and is only a minimum. G3 may show three of
    // the five digits of 12345, so it switches to an exponent. LLONG_MIN has no positive
    // counterpart in its type, so its digits cannot come from simply negating it.
    const IntCase ints[] = {
        {5, "D2", "05"},
        {-5, "D2", "-05"},
        {123, "D2", "123"},
        {7, "D3", "007"},
        {0, "D2", "00"},
        {42, "D", "42"},
        {5, "F2", "5.00"},
        {1234567, "N0", "1,234,567"},
        {12345, "G", "12345"},
        {12345, "G3", "1.23E+04"},
        {LLONG_MIN, "", "-9223372036854775808"},
        {INT_MIN, "D", "-2147483648"},
    };
    for (const auto& c : ints) EXPECT_EQ(Format::ToString(c.value, c.pattern), c.expected) << c.pattern;
    // This is the largest unsigned 64-bit value; passed through a signed type it would not keep
    // its value.
    EXPECT_EQ(Format::ToString(18446744073709551615ull), "18446744073709551615");
}

TEST_F(FormatTest, GeneralFormOfFloatsKeepsSevenSignificantDigits) {
    // Seven digits before the point still print plainly, and an eighth brings the exponent. On the
    // small side 0.0001 is the last power of ten written out. The largest float is about
    // 3.40282347E+38 and so ends in 3; rounding its short form 3.4028235 a second time would give
    // 3.402824.
    ExpectFloats({
        {0.1, "", "0.1"},
        {1.0 / 3, "", "0.3333333"},
        {2.0 / 3, "G", "0.6666667"},
        {100.0, "", "100"},
        {-1.5, "", "-1.5"},
        {1234567.0, "", "1234567"},
        {12345678.0, "", "1.234568E+07"},
        {16777216.0, "", "1.677722E+07"},
        {1e20, "", "1E+20"},
        {0.0001, "", "0.0001"},
        {0.00001, "", "1E-05"},
        {-1.5e-7, "", "-1.5E-07"},
        {1.17549435e-38, "", "1.175494E-38"},
        {3.4028235e38, "", "3.402823E+38"},
        {1234.5678, "G3", "1.23E+03"},
        {0.0, "", "0"},
        {-0.0, "", "0"},
        {9999.0, "", "9999"},
    });
    EXPECT_EQ(Format::ToString(NAN), "NaN");
    EXPECT_EQ(Format::ToString(INFINITY), "Infinity");
    EXPECT_EQ(Format::ToString(-INFINITY), "-Infinity");
    // Doubles keep fifteen significant digits where floats keep seven.
    EXPECT_EQ(Format::ToString(1.0 / 3), "0.333333333333333");
    EXPECT_EQ(Format::ToString(0.1), "0.1");
    EXPECT_EQ(Format::ToString(1e100), "1E+100");
}

// Values whose exact expansion has a 4 in the first dropped place and nines after it: a shortened printing of
// them rounds up into that place, and the digits must come from the exact expansion instead.
TEST_F(FormatTest, RoundingReadsTheExactDigitsBehindARunOfNines) {
    // Behind the seventh digit stands 49999872, so 1.017616 stays. Rounding to nine digits first
    // would give 1.01761650 and then 1.017617.
    const float longFloat = 101761649999872.0f;  // exactly 1.01761649999872E+14
    EXPECT_EQ(Format::ToString(longFloat), "1.017616E+14");
    // Fixed patterns start from the same seven digits and fill the remaining places with zeros.
    EXPECT_EQ(Format::ToString(longFloat, "F0"), "101761600000000");
    EXPECT_EQ(Format::ToString(longFloat, "0"), "101761600000000");
    // Fifteen significant digits and fourteen decimals cut this number at the same place, so both
    // forms must round it down.
    const double longDouble = 1.000000000037365;  // 1.00000000003736499998...
    EXPECT_EQ(Format::ToString(longDouble), "1.00000000003736");
    EXPECT_EQ(Format::ToString(longDouble, "F14"), "1.00000000003736");
}

// A positive width pads on the left and a negative one on the right. It is a minimum, so "long" in
// a width of 2 stays whole.
TEST_F(FormatTest, ComposeInsertsAlignsAndEscapes) {
    EXPECT_EQ(Format::Compose("Spd:{0,5:0.00} m/s  Acc:{1,6:0.000}", 3.14159f, -0.5f), "Spd: 3.14 m/s  Acc:-0.500");
    EXPECT_EQ(Format::Compose("{0:D2}:{1:D2}", 3, 7), "03:07");
    EXPECT_EQ(Format::Compose("[{0,-6}|{1,4}]", "ab", 12), "[ab    |  12]");
    EXPECT_EQ(Format::Compose("{1}{0}{1}", "a", true), "TrueaTrue");
    EXPECT_EQ(Format::Compose("{0} {1}", false, std::string("text")), "False text");
    EXPECT_EQ(Format::Compose("{0:0.00}", "not a number"), "not a number");
    // Doubled braces each stand for one literal brace, so {{{0}}} reads as an opening brace, item
    // 0 and a closing brace.
    EXPECT_EQ(Format::Compose("{{{0}}} {{}}", 5), "{5} {}");
    EXPECT_EQ(Format::Compose("{0,3}", "\xC3\xA9"), "  \xC3\xA9") << "width counts characters, not bytes";
    EXPECT_EQ(Format::Compose("{0,2}", "long"), "long");
    EXPECT_EQ(Format::Compose("no items"), "no items");
    EXPECT_EQ(Format::Compose("{0} {1} {2}", 5L, 2.5, 1.5f), "5 2.5 1.5");
}

TEST_F(FormatTest, MalformedFormatsAreLoggedAndKeptAsText) {
    struct Case {
        const char* format;
        const char* expected;
    };
    // A single argument is passed, so {1} points past the end, and {99999999999} is too large for
    // a 32-bit index.
    const Case cases[] = {
        {"a {", "a {"},       {"{0", "{0"},     {"{x} b", "{x} b"},
        {"a } b", "a } b"},   {"{1}", "{1}"},   {"{0:0.0", "{0:0.0"},
        {"{0,} c", "{0,} c"}, {"{-1}", "{-1}"}, {"{99999999999}", "{99999999999}"},
    };
    for (const auto& c : cases) {
        // A new capture for each case ties the count of one error to that format alone.
        LogCapture log;
        EXPECT_EQ(Format::Compose(c.format, 1), c.expected) << c.format;
        EXPECT_EQ(log.Count(LogLevel::Error), 1u) << c.format;
    }
    LogCapture log;
    // Neither D nor X applies to a float: the text falls back to the general form, with one error
    // for each call.
    EXPECT_EQ(Format::ToString(1.5f, "D2"), "1.5");
    EXPECT_EQ(Format::ToString(1.5f, "X"), "1.5");
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

TEST_F(FormatTest, DisplayTextFollowsTheCurrentCultureAndStoredTextDoesNot) {
    Culture::SetCurrent(kComma);
    // The literal is split after the minus sign because a hex escape takes in every hex digit that
    // follows it, so the 1 of 1234 would become part of the escape.
    EXPECT_EQ(Format::ToString(-1234.5f, "0.00"),
              "\xE2\x88\x92"
              "1234,50");
    EXPECT_EQ(Format::ToString(-1234.5f, "N1"),
              "\xE2\x88\x92"
              "1.234,5");
    EXPECT_EQ(Format::ToString(1.5e-7f),
              "1,5E\xE2\x88\x92"
              "07");
    // The culture reaches both items: 2.25 rounds to 2,3, and the integer takes the same minus
    // sign as the floats.
    EXPECT_EQ(Format::Compose("{0:0.0}|{1}", 2.25f, -3),
              "2,3|\xE2\x88\x92"
              "3");
    EXPECT_EQ(Format::InvariantToString(-1234.5f), "-1234.5");
    EXPECT_EQ(Format::Compose(Culture::Invariant(), "{0:0.0}", 2.25f), "2.3");
    EXPECT_EQ(Format::ToString(2.25f, "0.0", Culture::Invariant()), "2.3");
}

TEST_F(FormatTest, ParseIntAcceptsWhiteSpaceAndALeadingSignOnly) {
    struct Case {
        const char* text;
        bool ok;
        int value;
    };
    // The range ends exactly at INT_MAX and INT_MIN, and one step beyond fails instead of
    // wrapping. The 0 in failing rows is never compared.
    const Case cases[] = {
        {"42", true, 42},
        {" \t42\r\n", true, 42},
        {"+7", true, 7},
        {"-0", true, 0},
        {"007", true, 7},
        {"2147483647", true, INT_MAX},
        {"-2147483648", true, INT_MIN},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"99999999999999999999", false, 0},
        {"", false, 0},
        {"  ", false, 0},
        {"-", false, 0},
        {"+-1", false, 0},
        {"4 2", false, 0},
        {"1.0", false, 0},
        {"1e3", false, 0},
        {"1,000", false, 0},
        {"5-", false, 0},
        {"0x10", false, 0},
        {"(5)", false, 0},
    };
    for (const auto& c : cases) {
        // No row expects -99, so a call that reports success without storing a result is caught.
        int value = -99;
        EXPECT_EQ(Format::TryParseInt(c.text, value), c.ok) << '"' << c.text << '"';
        if (c.ok) {
            EXPECT_EQ(value, c.value) << '"' << c.text << '"';
        }
    }
}

TEST_F(FormatTest, ParseFloatAcceptsEveryNumberStyle) {
    struct Case {
        const char* text;
        bool ok;
        float value;
    };
    // Once a digit has been read, group separators may stand anywhere, so "1,5" is 15 while ",5"
    // fails. Only one sign or pair of parentheses is allowed. Too small a number becomes zero, as
    // 1e-50 does, but 1e39 lies beyond the largest float and fails.
    const Case cases[] = {
        {"1.5", true, 1.5f},
        {" -2.25 ", true, -2.25f},
        {"+.5", true, 0.5f},
        {"5.", true, 5.0f},
        {"1,234.5", true, 1234.5f},
        {"1,5", true, 15.0f},
        {"(3)", true, -3.0f},
        {"3-", true, -3.0f},
        {"3+", true, 3.0f},
        {"1e3", true, 1000.0f},
        {"1.5E-3", true, 0.0015f},
        {"2.5e+2", true, 250.0f},
        {"1.234568E+07", true, 12345680.0f},
        {"3.402823E+38", true, 3.402823e38f},
        {"1e-50", true, 0.0f},
        {"0.1", true, 0.1f},
        {"1e39", false, 0},
        {"abc", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {".", false, 0},
        {"1.2.3", false, 0},
        {"e5", false, 0},
        {"1e", false, 0},
        {"1e+", false, 0},
        {"--1", false, 0},
        {"(-1)", false, 0},
        {"(1", false, 0},
        {",5", false, 0},
        {"-1-", false, 0},
        {"1 000", false, 0},
        {"0x1p3", false, 0},
        {"- 1", false, 0},
        {"3 -", true, -3.0f},
        {"( 4 )", false, 0},
        {"(4 )", true, -4.0f},
        // The currency symbol, once, before or after the number, with signs and parentheses around it.
        {"\xC2\xA4"
         "1.5",
         true, 1.5f},
        {"1.5\xC2\xA4", true, 1.5f},
        {"\xC2\xA4 2", true, 2.0f},
        {"-\xC2\xA4"
         "2",
         true, -2.0f},
        {"\xC2\xA4-2", true, -2.0f},
        {"-\xC2\xA4 2", true, -2.0f},
        {"(\xC2\xA4"
         "3)",
         true, -3.0f},
        {"3\xC2\xA4-", true, -3.0f},
        {"\xC2\xA4"
         "1,000.25 ",
         true, 1000.25f},
        {"\xC2\xA4\xC2\xA4"
         "1",
         false, 0},
        {"\xC2\xA4"
         "1\xC2\xA4",
         false, 0},
        {"\xC2\xA4", false, 0},
        {"$1", false, 0},
    };
    for (const auto& c : cases) {
        float value = -99;
        EXPECT_EQ(Format::TryParseFloat(c.text, value), c.ok) << '"' << c.text << '"';
        if (c.ok) {
            EXPECT_EQ(value, c.value) << '"' << c.text << '"';
        }
    }
    // NaN never equals itself, so it cannot go through the table's comparison.
    float value = 0;
    EXPECT_TRUE(Format::TryParseFloat("NaN", value));
    EXPECT_TRUE(std::isnan(value));
    EXPECT_TRUE(Format::TryParseFloat(" -Infinity", value));
    EXPECT_EQ(value, -INFINITY);
    EXPECT_TRUE(Format::TryParseFloat("Infinity", value));
    EXPECT_EQ(value, INFINITY);
}

TEST_F(FormatTest, ParseFloatReadsTheCultureItIsGiven) {
    float value = 0;
    ASSERT_TRUE(
        Format::TryParseFloat("\xE2\x88\x92"
                              "1.234,5",
                              value, kComma));
    EXPECT_EQ(value, -1234.5f);
    Culture euro = kComma;
    euro.currencySymbol = "\xE2\x82\xAC";
    ASSERT_TRUE(Format::TryParseFloat("2,5 \xE2\x82\xAC", value, euro));
    EXPECT_EQ(value, 2.5f);
    EXPECT_FALSE(
        Format::TryParseFloat("\xC2\xA4"
                              "2,5",
                              value, euro))
        << "only the culture's own symbol";
    // The dot groups digits in kComma, so reading "1.5" with the current culture would not give
    // 1.5.
    Culture::SetCurrent(kComma);
    ASSERT_TRUE(Format::TryParseFloat("1.5", value)) << "parsing defaults to the invariant culture";
    EXPECT_EQ(value, 1.5f);
}

TEST_F(FormatTest, GeneralFormReadsBackToTheSameSevenDigits) {
    // The largest float reads back only because its text was rounded down: 3.402824E+38 would be
    // out of range.
    for (float f : {0.5f, 0.85f, 9999.0f, -12.345678f, 1.0f / 3, 1e-6f, 3.4028235e38f, -1.4e-45f, 45.678901f}) {
        const std::string text = Format::InvariantToString(f);
        float back = 0;
        ASSERT_TRUE(Format::TryParseFloat(text, back)) << text;
        EXPECT_EQ(Format::InvariantToString(back), text);
        // Seven digits are off by at most 5 parts in ten million, half of what is allowed here.
        EXPECT_NEAR(back, f, std::fabs(f) * 1e-6f) << text;
    }
}

TEST_F(FormatTest, ParseBoolIgnoresCaseAndWhiteSpace) {
    struct Case {
        const char* text;
        bool ok;
        bool value;
    };
    const Case cases[] = {
        {"True", true, true},   {"false", true, false},  {" TRUE\t", true, true},
        {"fAlSe", true, false}, {"yes", false, false},   {"1", false, false},
        {"", false, false},     {"Truth", false, false}, {"T rue", false, false},
    };
    for (const auto& c : cases) {
        // Starts as the opposite of the expected value, so a success that stores nothing fails the
        // check below.
        bool value = !c.value;
        EXPECT_EQ(Format::TryParseBool(c.text, value), c.ok) << '"' << c.text << '"';
        if (c.ok) {
            EXPECT_EQ(value, c.value) << '"' << c.text << '"';
        }
    }
}

}  // namespace
}  // namespace engine_test
