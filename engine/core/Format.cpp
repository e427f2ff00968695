/*
 * Turns numbers, truth values and strings into text by format patterns, and reads numbers and
 * truth values back, using the signs, separators and symbols of a Culture. For output, ValueText
 * picks a path by the argument's type; a finite number becomes a Decimal, is rounded on its
 * decimal digits and is then laid out in a standard form (F, N, D, G) or by a custom pattern.
 * ComposeList finds the items of a composite format and puts each value's text into its field. A
 * bad pattern or item is logged and still yields text, while a failed parse returns false and
 * leaves the result untouched.
 */
#include "engine/core/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Significant digits a real is rounded to unless G asks for its own count. The float 0.1 is really
// 0.100000001490116..., and seven digits bring it back to 0.1.
constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
// Enough digits to print any float, and any double, exactly.
constexpr int kExactFloatDigits = 120;
constexpr int kExactDoubleDigits = 770;
constexpr int kDefaultFixedDecimals = 2;
// Both limits are exclusive in ItemParser::Number, so 999,999 is the largest width or index an
// item can carry; a bigger one makes the item malformed instead of asking for a huge run of
// padding.
constexpr long kMaxWidth = 1'000'000;
constexpr long kMaxIndex = 1'000'000;
constexpr int kMaxSections = 3;
// A parsed exponent stops growing here, far beyond the reach of a float, whose largest value is
// about 3.4e38.
constexpr int kMaxExponent = 1'000'000'000;
constexpr const char* kNaN = "NaN";
constexpr const char* kInfinity = "Infinity";
constexpr const char* kPercent = "%";
constexpr const char* kTrue = "True";
constexpr const char* kFalse = "False";

// ASCII only: the device's locale must not change how numbers read.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char ToLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char ToUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// value = 0.d1 d2 d3 ... × 10^scale, without trailing zeros; zero has no digits.
struct Decimal {
    // Can be set on a zero too, from -0.0 or after rounding to nothing, so the writers also test
    // IsZero before they put a sign.
    bool negative = false;
    std::string digits;
    // Where the point stands: 1200 is digits "12" with scale 4, and 0.05 is "5" with scale -1.
    int scale = 0;

    bool IsZero() const { return digits.empty(); }
};

// Restores the rule of Decimal after its digits change. All zeros become no digits, and the scale
// returns to 0 so that zero has a single form.
void TrimTrailingZeros(Decimal& d) {
    const auto last = d.digits.find_last_not_of('0');
    d.digits.erase(last == std::string::npos ? 0 : last + 1);
    if (d.digits.empty()) d.scale = 0;
}

// Keeps the first `count` digits, rounding the rest half away from zero.
void RoundDigits(Decimal& d, int count) {
    if (count >= static_cast<int>(d.digits.size())) return;
    // Here the value is below a tenth of the last place kept, so it can only round to zero. A
    // count of 0 is different: the first digit still decides, and 0.6 kept to no digits becomes 1.
    if (count < 0) {
        d.digits.clear();
        d.scale = 0;
        return;
    }
    const bool up = d.digits[static_cast<size_t>(count)] >= '5';
    d.digits.resize(static_cast<size_t>(count));
    if (up) {
        // The carry runs back over nines: "1996" kept to three digits goes 199, 190, 100, 200 and
        // is then trimmed to "2", with the scale unchanged.
        int i = count - 1;
        for (; i >= 0 && d.digits[static_cast<size_t>(i)] == '9'; --i) d.digits[static_cast<size_t>(i)] = '0';
        if (i >= 0) {
            ++d.digits[static_cast<size_t>(i)];
        } else {
            // All the kept digits were nines, or none was kept. The new leading 1 takes one more
            // place: 0.999 at two digits ends as "1" with scale 1, which is 1.
            d.digits.insert(0, 1, '1');
            ++d.scale;
        }
    }
    TrimTrailingZeros(d);
}

Decimal FromInteger(const Format::Arg::Integer& value) {
    // The scale is taken from the full digit count before the zeros are trimmed, so 1200 keeps
    // scale 4. For 0 the lone '0' is cleared, and trimming then resets the scale.
    Decimal d{value.negative, std::to_string(value.magnitude), 0};
    d.scale = static_cast<int>(d.digits.size());
    if (value.magnitude == 0) d.digits.clear();
    TrimTrailingZeros(d);
    return d;
}

// Digits beyond the first dropped one that a short printing carries, to tell whether its rounding reached them.
constexpr int kGuardDigits = 4;

// Reads to_chars' scientific text ("d.ddde+xx", `precision` > 0 digits after the point, so the 'e' stands at a
// known place).
Decimal ScientificDigits(double magnitude, int precision) {
    // Room for the longest printing: one digit, the point, 770 decimals and an exponent of up to
    // five characters, as in e-324. This is why the result's error code is not looked at.
    char buffer[kExactDoubleDigits + 16];
    const auto printed =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, precision);
    char* e = buffer + 2 + precision;
    int exponent = 0;
    for (const char* c = e + 2; c < printed.ptr; ++c) exponent = exponent * 10 + (*c - '0');
    if (e[1] == '-') exponent = -exponent;
    // The first digit moves onto the point, so that the digits are one run.
    buffer[1] = buffer[0];
    // The printed point follows the first digit while a Decimal's stands before it, hence the
    // added 1: 1234.5 printed as 1.2345000e+03 gives digits 12345000 and scale 4.
    return Decimal{false, std::string(buffer + 1, e), exponent + 1};
}

// The exact decimal expansion, rounded half away from zero to `significant` digits. That rounding reads only the
// first `significant` + 1 exact digits. A printing a few digits longer holds them unless its own rounding carried
// into them, which leaves nothing but zeros after them; only then (or when the value is that short) is the whole
// expansion printed.
Decimal FromReal(double value, bool single, int significant) {
    Decimal d;
    if (value != 0) {
        const int exact = single ? kExactFloatDigits : kExactDoubleDigits;
        // For a float at 7 digits this asks for 12: the 7 kept, the one that decides the rounding
        // and 4 guards. The float 0.1 prints as 1.00000001490e-01, whose guards 1490 are not all
        // zero, so the short printing will do. 2.5 has only zeros there and is printed again in
        // full.
        const int quick = significant + 1 + kGuardDigits;
        const bool tryQuick = significant >= 0 && quick < exact;
        if (tryQuick) d = ScientificDigits(std::fabs(value), quick - 1);
        const bool carried = d.digits.find_first_not_of('0', static_cast<size_t>(significant) + 1) == std::string::npos;
        if (!tryQuick || carried) d = ScientificDigits(std::fabs(value), exact);
    }
    // Set after the printing, since ScientificDigits works on the magnitude and its result
    // replaces the whole Decimal. signbit also catches -0.0.
    d.negative = std::signbit(value);
    TrimTrailingZeros(d);
    // The rounding is not left to to_chars, which like printf sends an exact tie to the even
    // neighbour: 2.5 at one digit has to give 3 here, not 2.
    RoundDigits(d, significant);
    return d;
}

// Appends `count` zeros; most runs of zeros are empty.
void AppendZeros(std::string& out, long count) {
    if (count > 0) out.append(static_cast<size_t>(count), '0');
}

// The digits before the point, zeros filling up to it; nothing when the value is below one.
void AppendIntegerDigits(std::string& out, const Decimal& d) {
    if (d.scale <= 0) return;
    // The point can lie beyond the stored digits: "12" with scale 4 gives 12 and then two zeros.
    const long whole = d.scale;
    const long present = std::min(whole, static_cast<long>(d.digits.size()));
    out.append(d.digits, 0, static_cast<size_t>(present));
    AppendZeros(out, whole - present);
}

// The first `count` digits after the point: zeros before the first digit, the digits, zeros after the last.
void AppendFractionDigits(std::string& out, const Decimal& d, int count) {
    if (count <= 0) return;
    // For 0.0123 (digits "123", scale -1) and count 4 there is one leading zero and three digits:
    // 0123. For 12.5 (digits "125", scale 2) and count 3 it takes the digit at index 2 and adds
    // two zeros: 500. Digits beyond `count` are cut off, not rounded, so rounding has to come
    // first.
    const long end = static_cast<long>(d.scale) + count;
    const long leading = std::min<long>(count, std::max(-d.scale, 0));
    const long from = std::max(d.scale, 0);
    const long digits = std::max(std::min(end, static_cast<long>(d.digits.size())) - from, 0L);
    AppendZeros(out, leading);
    if (digits > 0) out.append(d.digits, static_cast<size_t>(from), static_cast<size_t>(digits));
    AppendZeros(out, count - leading - digits);
}

std::string IntegerDigits(const Decimal& d) {
    std::string part;
    AppendIntegerDigits(part, d);
    return part;
}

std::string FractionDigits(const Decimal& d, int count) {
    std::string part;
    AppendFractionDigits(part, d, count);
    return part;
}

// Expects whole digits without a sign. A separator follows a digit when the number of digits still
// to come is a multiple of three, so 1234567 is split after the 1 and after the 4.
std::string Grouped(const std::string& digits, const Culture& culture) {
    std::string out;
    const size_t n = digits.size();
    for (size_t i = 0; i < n; ++i) {
        out.push_back(digits[i]);
        if (i + 1 < n && (n - 1 - i) % 3 == 0) out += culture.groupSeparator;
    }
    return out;
}

std::string WithSign(const Decimal& d, std::string text, const Culture& culture) {
    // A negative value that was rounded to nothing loses its sign: -0.001 with two decimals reads
    // 0.00.
    if (d.negative && !d.IsZero()) return culture.negativeSign + text;
    return text;
}

std::string FixedForm(Decimal d, int decimals, bool grouping, const Culture& culture) {
    // The count runs from the first digit to the last decimal shown. For 0.995 with two decimals
    // it is 2, and the carry leaves digits "1" with scale 1, so the text is 1.00. The whole and
    // fraction parts must be taken after this step, because the carry can move the scale.
    RoundDigits(d, d.scale + decimals);
    std::string whole = IntegerDigits(d);
    if (whole.empty()) whole.push_back('0');
    std::string text = grouping ? Grouped(whole, culture) : whole;
    if (decimals > 0) text += culture.decimalSeparator + FractionDigits(d, decimals);
    return WithSign(d, std::move(text), culture);
}

std::string DigitsForm(const Decimal& d, int minDigits, const Culture& culture) {
    std::string text = IntegerDigits(d);
    // A missing precision arrives as -1 and becomes 1, so zero still prints as 0. The sign is not
    // part of the width: -42 under D5 is -00042.
    const size_t width = static_cast<size_t>(std::max(minDigits, 1));
    if (text.size() < width) text.insert(0, width - text.size(), '0');
    return WithSign(d, std::move(text), culture);
}

std::string ExponentText(int exponent, const Culture& culture) {
    std::string digits = std::to_string(std::abs(exponent));
    if (digits.size() < 2) digits.insert(0, 1, '0');
    return "E" + (exponent < 0 ? culture.negativeSign : std::string("+")) + digits;
}

// `d` already holds at most `precision` digits. Written into one string: it is the text of every logged number.
std::string GeneralForm(const Decimal& d, int precision, const Culture& culture) {
    if (d.IsZero()) return "0";
    const int exponent = d.scale - 1;
    std::string text;
    if (d.negative) text += culture.negativeSign;
    // Plain form holds from four places below one up to the precision: 0.0001 stays as it is, but
    // 0.00001 becomes 1E-05. At precision 7, 1234567 is plain and 12345678 becomes 1.234568E+07.
    if (exponent > -5 && exponent < precision) {
        if (d.scale <= 0) text.push_back('0');
        AppendIntegerDigits(text, d);
        const int fractionDigits = static_cast<int>(d.digits.size()) - d.scale;
        if (fractionDigits > 0) {
            text += culture.decimalSeparator;
            AppendFractionDigits(text, d, fractionDigits);
        }
    } else {
        text.push_back(d.digits[0]);
        if (d.digits.size() > 1) {
            text += culture.decimalSeparator;
            text.append(d.digits, 1);
        }
        text += ExponentText(exponent, culture);
    }
    return text;
}

struct Standard {
    char letter;
    int precision;  // -1 when not given
};

// nullopt sends the pattern to the custom form. One letter with at most two digits is standard, so
// F12 has precision 12, while 0.00 and F100 are custom. An unknown letter passes here and is
// reported by IntegerText or RealText.
std::optional<Standard> ParseStandard(std::string_view pattern) {
    if (pattern.empty() || pattern.size() > 3 || !IsLetter(pattern[0])) return std::nullopt;
    int precision = -1;
    for (char c : pattern.substr(1)) {
        if (!IsDigit(c)) return std::nullopt;
        precision = std::max(precision, 0) * 10 + (c - '0');
    }
    return Standard{ToUpper(pattern[0]), precision};
}

// The text is a view into the pattern, filled in just for literals, so a Layout must not outlive
// its pattern.
struct Token {
    enum class Kind { IntDigit, FracDigit, Point, Percent, Literal } kind;
    std::string_view text;
};

// What one section asks for, gathered in full before a digit is written, because grouping, scaling
// and the digit counts depend on characters that can come late in the section.
struct Layout {
    std::vector<Token> tokens;
    int intCount = 0;
    int fracCount = 0;
    int firstIntZero = -1;  // placeholder index of the first '0' before the point
    int lastFracZero = 0;   // fraction digits always shown
    bool grouping = false;
    int scaleShift = 0;  // +2 per '%', -3 per scaling comma
    bool hasPoint = false;
};

void AddPlaceholder(Layout& layout, bool zero, int& pendingCommas) {
    if (layout.hasPoint) {
        ++layout.fracCount;
        if (zero) layout.lastFracZero = layout.fracCount;
        layout.tokens.push_back({Token::Kind::FracDigit, {}});
        return;
    }
    // A comma between digit placeholders means grouping. Clearing the count keeps the same comma
    // from also dividing by a thousand.
    if (pendingCommas > 0) layout.grouping = true;
    pendingCommas = 0;
    if (zero && layout.firstIntZero < 0) layout.firstIntZero = layout.intCount;
    ++layout.intCount;
    layout.tokens.push_back({Token::Kind::IntDigit, {}});
}

// Index just past the quoted text or escape that starts at `i`.
size_t SkipLiteral(std::string_view s, size_t i) {
    // The min keeps a backslash at the very end from moving the index past the text. An unclosed
    // quote likewise runs to the end.
    if (s[i] == '\\') return std::min(i + 2, s.size());
    const size_t close = s.find(s[i], i + 1);
    return close == std::string_view::npos ? s.size() : close + 1;
}

// Reads one section in a single pass. 0.25 under "0%" gets shift +2 and prints 25%; 1234567 under
// "0,," gets shift -6 and prints 1.
Layout ParseLayout(std::string_view s) {
    Layout layout;
    int pendingCommas = 0;
    for (size_t i = 0; i < s.size();) {
        const char c = s[i];
        if (c == '0' || c == '#') {
            AddPlaceholder(layout, c == '0', pendingCommas);
        } else if (c == '.') {
            // Points after the first print nothing. Commas still pending at the first one had no
            // digit placeholder after them, so each divides by a thousand.
            if (!layout.hasPoint) {
                layout.hasPoint = true;
                layout.scaleShift -= 3 * pendingCommas;
                pendingCommas = 0;
                layout.tokens.push_back({Token::Kind::Point, {}});
            }
        } else if (c == ',') {
            // Commas before the first digit placeholder or after the point have no effect.
            if (!layout.hasPoint && layout.intCount > 0) ++pendingCommas;
        } else if (c == '%') {
            layout.scaleShift += 2;
            layout.tokens.push_back({Token::Kind::Percent, {}});
        } else if (c == '\\') {
            if (i + 1 < s.size()) layout.tokens.push_back({Token::Kind::Literal, s.substr(i + 1, 1)});
            i += 2;
            continue;
        } else if (c == '\'' || c == '"') {
            // Without a closing quote, find gives npos and the min makes the whole rest of the
            // section the literal.
            const size_t close = std::min(s.find(c, i + 1), s.size());
            layout.tokens.push_back({Token::Kind::Literal, s.substr(i + 1, close - i - 1)});
            i = close + 1;
            continue;
        } else {
            layout.tokens.push_back({Token::Kind::Literal, s.substr(i, 1)});
        }
        ++i;
    }
    // With no point, the end of the section settles the trailing commas.
    if (!layout.hasPoint) layout.scaleShift -= 3 * pendingCommas;
    return layout;
}

// Semicolons in quotes or after a backslash do not split. The result holds one to three views into
// the pattern, and CustomForm relies on the first being there. Text after a third semicolon is
// ignored.
std::vector<std::string_view> SplitSections(std::string_view pattern) {
    std::vector<std::string_view> sections;
    size_t start = 0;
    for (size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        if (c == '\'' || c == '"' || c == '\\') {
            i = SkipLiteral(pattern, i);
            continue;
        }
        if (c == ';') {
            sections.push_back(pattern.substr(start, i - start));
            if (static_cast<int>(sections.size()) == kMaxSections) return sections;
            start = i + 1;
        }
        ++i;
    }
    sections.push_back(pattern.substr(start));
    return sections;
}

// Lays the digits of one value over the tokens of one section. The Decimal must already be scaled
// and rounded to the section's decimals. Layout and culture are held by reference and must outlive
// the writer, and Write moves its buffer out, so a writer serves for one call.
class SectionWriter {
public:
    SectionWriter(const Layout& layout, const Decimal& d, const Culture& culture)
        : layout_(layout), culture_(culture), whole_(IntegerDigits(d)), fraction_(FractionDigits(d, layout.fracCount)) {
        // Zeros are forced from the first '0' placeholder up to the point: "#0##" has four places
        // with its first zero at index 1, so 5 prints as 005.
        const int minWhole = layout.firstIntZero >= 0 ? layout.intCount - layout.firstIntZero : 0;
        if (static_cast<int>(whole_.size()) < minWhole) {
            whole_.insert(0, static_cast<size_t>(minWhole) - whole_.size(), '0');
        }
        // Trailing zeros that fall on '#' places are dropped: 1.5 under "0.0##" starts with 500
        // and keeps 5. If nothing remains, as for 3 under "0.##", Write leaves out the separator
        // too.
        while (static_cast<int>(fraction_.size()) > layout.lastFracZero && fraction_.back() == '0')
            fraction_.pop_back();
    }

    std::string Write() {
        int intIndex = 0;
        size_t fracIndex = 0;
        // Whole digits in excess of the places for them. If positive, the first place writes the
        // surplus as well; if negative, that many first places stay empty. 12345 under "##-##" has
        // a surplus of 1, so the first place writes 12 and the text is 123-45.
        const int extra = static_cast<int>(whole_.size()) - layout_.intCount;
        for (const Token& token : layout_.tokens) {
            switch (token.kind) {
                case Token::Kind::IntDigit:
                    if (intIndex == 0 && extra > 0) {
                        for (int i = 0; i <= extra; ++i) PutWholeDigit(i);
                    } else if (intIndex + extra >= 0) {
                        PutWholeDigit(intIndex + extra);
                    }
                    ++intIndex;
                    break;
                case Token::Kind::Point:
                    // With no place before the point nothing else would write the whole digits,
                    // and 12.5 under ".00" would lose its 12.
                    if (layout_.intCount == 0) PutAllWholeDigits();
                    if (!fraction_.empty()) out_ += culture_.decimalSeparator;
                    break;
                case Token::Kind::FracDigit:
                    if (fracIndex < fraction_.size()) out_.push_back(fraction_[fracIndex]);
                    ++fracIndex;
                    break;
                case Token::Kind::Percent: out_ += kPercent; break;
                case Token::Kind::Literal: out_ += token.text; break;
            }
        }
        return std::move(out_);
    }

private:
    void PutWholeDigit(int index) {
        const size_t i = static_cast<size_t>(index);
        out_.push_back(whole_[i]);
        // Counted from the right end of the whole digits, padding zeros included, so the groups
        // stay right however many digits the first place writes.
        if (layout_.grouping && i + 1 < whole_.size() && (whole_.size() - 1 - i) % 3 == 0) {
            out_ += culture_.groupSeparator;
        }
    }
    void PutAllWholeDigits() {
        for (size_t i = 0; i < whole_.size(); ++i) PutWholeDigit(static_cast<int>(i));
    }

    const Layout& layout_;
    const Culture& culture_;
    std::string whole_;
    std::string fraction_;
    std::string out_;
};

struct SectionText {
    std::string text;
    // Lets CustomForm turn to the zero section when a nonzero value vanishes in the rounding.
    bool roundedToZero;
};

SectionText WriteSection(std::string_view section, Decimal d, bool withSign, const Culture& culture) {
    const Layout layout = ParseLayout(section);
    // A power of ten only moves the scale. Zero is left alone because its scale must stay 0.
    if (!d.IsZero()) d.scale += layout.scaleShift;
    RoundDigits(d, d.scale + layout.fracCount);
    std::string text = SectionWriter(layout, d, culture).Write();
    // The sign goes before the literals too: -5 under "$0" is -$5. A section that wrote nothing
    // stays empty.
    if (withSign && d.negative && !d.IsZero() && !text.empty()) text.insert(0, culture.negativeSign);
    return {std::move(text), d.IsZero()};
}

std::string CustomForm(const Decimal& d, std::string_view pattern, const Culture& culture) {
    const auto sections = SplitSections(pattern);
    // An empty section counts as not given, so under "0;;none" a negative value uses the first
    // section and gets its sign.
    const bool hasNegative = sections.size() >= 2 && !sections[1].empty();
    const bool hasZero = sections.size() >= 3 && !sections[2].empty();
    if (d.IsZero() && hasZero) return WriteSection(sections[2], d, false, culture).text;
    // The negative section must bring its own marks, as no sign is added: -5 under "0;(0)" is (5).
    const bool useNegative = d.negative && hasNegative;
    SectionText result = WriteSection(sections[useNegative ? 1 : 0], d, !useNegative, culture);
    // 0.4 under "0;(0);none" rounds to nothing and prints none. A fresh zero is passed, since the
    // third section might have more decimals and would show digits of the old value.
    if (result.roundedToZero && hasZero) return WriteSection(sections[2], Decimal{}, false, culture).text;
    return std::move(result.text);
}

void LogBadPattern(std::string_view pattern, std::string_view why) {
    Log::Error("Format: pattern \"" + std::string(pattern) + "\" " + std::string(why) + "; using the general form");
}

std::string IntegerText(const Format::Arg::Integer& value, std::string_view pattern, const Culture& culture) {
    Decimal d = FromInteger(value);
    const auto standard = ParseStandard(pattern);
    if (!pattern.empty() && !standard) return CustomForm(d, pattern, culture);
    const int precision = standard ? standard->precision : -1;
    switch (standard ? standard->letter : 'G') {
        case 'F': return FixedForm(d, precision < 0 ? kDefaultFixedDecimals : precision, false, culture);
        case 'N': return FixedForm(d, precision < 0 ? kDefaultFixedDecimals : precision, true, culture);
        case 'D': return DigitsForm(d, precision, culture);
        case 'G': break;
        default: LogBadPattern(pattern, "is not supported"); break;
    }
    // Without a precision the limit is above the exponent, so 12345 stays plain with all its
    // digits. With one, the rounding comes first and the exponent form can follow: G2 gives
    // 1.2E+04.
    if (precision <= 0) return GeneralForm(d, std::max(d.scale, 1), culture);
    RoundDigits(d, precision);
    return GeneralForm(d, precision, culture);
}

std::string RealText(const Format::Arg::Real& value, std::string_view pattern, const Culture& culture) {
    // NaN and the infinities have no digits to lay out, so they are answered before the pattern is
    // looked at.
    if (std::isnan(value.value)) return kNaN;
    if (std::isinf(value.value)) return value.value > 0 ? kInfinity : culture.negativeSign + kInfinity;
    const int digits = value.single ? kFloatDigits : kDoubleDigits;
    const auto standard = ParseStandard(pattern);
    if (!pattern.empty() && !standard) return CustomForm(FromReal(value.value, value.single, digits), pattern, culture);
    const int precision = standard ? standard->precision : -1;
    switch (standard ? standard->letter : 'G') {
        case 'F':
        case 'N':
            // The 7 or 15 significant digits are applied before the decimals, so the float nearest
            // 123456789 prints under F0 as 123456800.
            return FixedForm(FromReal(value.value, value.single, digits),
                             precision < 0 ? kDefaultFixedDecimals : precision, standard->letter == 'N', culture);
        case 'G': break;
        case 'D': LogBadPattern(pattern, "needs an integer"); break;
        default: LogBadPattern(pattern, "is not supported"); break;
    }
    // Only G's own precision is used. D3 or an unknown letter falls back to the full 7 or 15
    // digits, as do G and G0.
    const int general = standard && standard->letter == 'G' && precision > 0 ? precision : digits;
    return GeneralForm(FromReal(value.value, value.single, general), general, culture);
}

// UTF-8 continuation bytes have the form 10xxxxxx. Skipping them counts code points, so an
// accented letter stored in two bytes fills one column of the field.
size_t CodePoints(std::string_view text) {
    return static_cast<size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// A positive width pads on the left and a negative one on the right. Text longer than the field is
// kept whole.
std::string Aligned(std::string text, long width) {
    const size_t field = static_cast<size_t>(width < 0 ? -width : width);
    const size_t length = CodePoints(text);
    if (length >= field) return text;
    if (width > 0) return std::string(field - length, ' ') + text;
    return text + std::string(field - length, ' ');
}

struct Item {
    long index = 0;
    long width = 0;
    std::string pattern;
};

// Reads one item, {index,width:pattern} with width and pattern optional, starting after its
// opening brace. When Parse gives npos the Item may be half filled and must not be used.
class ItemParser {
public:
    ItemParser(std::string_view format, size_t open) : s_(format), i_(open + 1) {}

    // Index just past the item's closing brace, or npos when the item is malformed.
    size_t Parse(Item& item) {
        if (!Number(item.index, kMaxIndex)) return std::string_view::npos;
        SkipSpaces();
        if (Peek(',')) {
            ++i_;
            SkipSpaces();
            const bool left = Peek('-');
            if (left) ++i_;
            if (!Number(item.width, kMaxWidth)) return std::string_view::npos;
            if (left) item.width = -item.width;
            SkipSpaces();
        }
        if (Peek(':') && !Pattern(item.pattern)) return std::string_view::npos;
        if (!Peek('}')) return std::string_view::npos;
        return i_ + 1;
    }

private:
    bool Peek(char c) const { return i_ < s_.size() && s_[i_] == c; }
    bool PeekAt(size_t offset, char c) const { return i_ + offset < s_.size() && s_[i_ + offset] == c; }
    void SkipSpaces() {
        while (Peek(' ')) ++i_;
    }
    bool Number(long& value, long limit) {
        const size_t start = i_;
        value = 0;
        for (; i_ < s_.size() && IsDigit(s_[i_]); ++i_) {
            value = value * 10 + (s_[i_] - '0');
            // Checked after each digit, so the value cannot outgrow a long however many digits
            // follow.
            if (value >= limit) return false;
        }
        return i_ > start;
    }
    bool Pattern(std::string& pattern) {
        for (++i_; i_ < s_.size(); ++i_) {
            const char c = s_[i_];
            // A doubled brace is tested first and stands for one brace of the pattern: "{0:0}}}"
            // has the pattern "0}" and is then closed. Quotes do not shield a brace here.
            if ((c == '}' || c == '{') && PeekAt(1, c)) {
                pattern.push_back(c);
                ++i_;
            } else if (c == '}') {
                return true;
            } else if (c == '{') {
                return false;
            } else {
                pattern.push_back(c);
            }
        }
        return false;
    }

    std::string_view s_;
    size_t i_;
};

void LogBadFormat(std::string_view format, std::string_view why) {
    Log::Error("Format: " + std::string(why) + " in \"" + std::string(format) + "\"");
}

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view TrimWhite(std::string_view text) {
    while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
    return text;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return ToLower(x) == ToLower(y); });
}

bool Consume(std::string_view& text, std::string_view prefix) {
    // An empty prefix must count as not found. With an empty group separator, ReadNumber's loop
    // would otherwise go on without ever taking a character.
    if (prefix.empty() || !text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

// The parts of a number's text, already stripped of signs, separators and white space.
struct NumberText {
    std::string whole;
    std::string fraction;
    long exponent = 0;
};

bool ReadExponent(std::string_view& text, long& exponent) {
    // Works on a copy so that `text` moves on only when a whole exponent was read. No exponent at
    // all is a success that leaves 0, while an 'e' without digits, as in 1e, is a failure.
    std::string_view rest = text;
    if (rest.empty() || (rest[0] != 'e' && rest[0] != 'E')) return true;
    rest.remove_prefix(1);
    bool negative = false;
    if (!rest.empty() && (rest[0] == '+' || rest[0] == '-')) {
        negative = rest[0] == '-';
        rest.remove_prefix(1);
    }
    if (rest.empty() || !IsDigit(rest[0])) return false;
    for (; !rest.empty() && IsDigit(rest[0]); rest.remove_prefix(1)) {
        exponent = std::min<long>(exponent * 10 + (rest[0] - '0'), kMaxExponent);
    }
    if (negative) exponent = -exponent;
    text = rest;
    return true;
}

// Takes the number off the front and leaves the rest for the trailing affixes. Group separators
// may stand anywhere after the first digit, whatever the size of the groups, so with a comma 1,2,3
// reads as 123. Either side of the point may be empty, but not both.
bool ReadNumber(std::string_view& text, const Culture& culture, NumberText& number) {
    while (!text.empty()) {
        if (IsDigit(text[0])) {
            number.whole.push_back(text[0]);
            text.remove_prefix(1);
        } else if (number.whole.empty() || !Consume(text, culture.groupSeparator)) {
            break;
        }
    }
    if (Consume(text, culture.decimalSeparator)) {
        for (; !text.empty() && IsDigit(text[0]); text.remove_prefix(1)) number.fraction.push_back(text[0]);
    }
    if (number.whole.empty() && number.fraction.empty()) return false;
    return ReadExponent(text, number.exponent);
}

// Where the first significant digit stands: 0 for 1.x, -1 for 0.1x; nullopt for zero.
std::optional<long> Magnitude(const NumberText& number) {
    const auto first = number.whole.find_first_not_of('0');
    if (first != std::string::npos) return static_cast<long>(number.whole.size() - first) - 1 + number.exponent;
    const auto firstFraction = number.fraction.find_first_not_of('0');
    if (firstFraction == std::string::npos) return std::nullopt;
    return -static_cast<long>(firstFraction) - 1 + number.exponent;
}

bool ToFloat(const NumberText& number, bool negative, float& result) {
    // from_chars reads only '.' as the point, so the number is rebuilt in that form, whatever
    // separator the culture had.
    const std::string text =
        (number.whole.empty() ? "0" : number.whole) + "." + number.fraction + "e" + std::to_string(number.exponent);
    float value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The same error covers too large and too small, and the place of the first digit tells them
    // apart: 1e39 has place 39 and fails, 1e-50 has place -50 and becomes 0.
    if (ec == std::errc::result_out_of_range) {
        const auto magnitude = Magnitude(number);
        if (magnitude && *magnitude > 0) return false;
        value = 0;
    } else if (ec != std::errc() || end != text.data() + text.size()) {
        return false;
    }
    result = negative ? -value : value;
    return true;
}

// What may stand around a number: one sign (a parenthesis pair counts as the minus sign), one currency symbol,
// white space; white space may not follow a leading sign unless the currency symbol came first.
struct NumberAffixes {
    bool sign = false;
    bool negative = false;
    bool openParenthesis = false;
    bool currency = false;
};

// Takes one affix off the front of `text`; false when none stands there.
bool ConsumeAffix(std::string_view& text, const Culture& culture, NumberAffixes& affixes, bool trailing) {
    if (text.empty()) return false;
    if (IsWhite(text[0]) && (trailing || !affixes.sign || affixes.currency)) {
        text.remove_prefix(1);
        return true;
    }
    // The flag is shared by both sides of the number: 5- reads as -5, but in -5- the last sign is
    // left over and the parse fails.
    if (!affixes.sign) {
        const bool minus = Consume(text, culture.negativeSign);
        const bool parenthesis = !minus && !trailing && Consume(text, "(");
        if (minus || parenthesis || Consume(text, "+")) {
            affixes.sign = true;
            affixes.negative = minus || parenthesis;
            affixes.openParenthesis = parenthesis;
            return true;
        }
    }
    // Closing clears the flag. TryParseFloat refuses a text that leaves it set, so (5) is -5 and
    // (5 is an error.
    if (trailing && affixes.openParenthesis && Consume(text, ")")) {
        affixes.openParenthesis = false;
        return true;
    }
    if (affixes.currency || !Consume(text, culture.currencySymbol)) return false;
    affixes.currency = true;
    return true;
}

bool ParseSpecialFloat(std::string_view text, const Culture& culture, float& result) {
    if (EqualsIgnoreCase(text, kNaN)) {
        result = std::numeric_limits<float>::quiet_NaN();
        return true;
    }
    // The sign is taken off this function's own view, so on a mismatch the caller still has the
    // full text for the ordinary reading.
    const bool negative = Consume(text, culture.negativeSign);
    if (!negative) Consume(text, "+");
    if (!EqualsIgnoreCase(text, kInfinity)) return false;
    result = negative ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    return true;
}

std::string ValueText(const Format::Arg& arg, std::string_view pattern, const Culture& culture) {
    return std::visit(
        [&](const auto& value) -> std::string {
            using T = std::decay_t<decltype(value)>;
            // Truth values and strings ignore the pattern. The field width still applies to them,
            // as ComposeList aligns the finished text.
            if constexpr (std::is_same_v<T, bool>) {
                return value ? kTrue : kFalse;
            } else if constexpr (std::is_same_v<T, std::string>) {
                return value;
            } else if constexpr (std::is_same_v<T, Format::Arg::Integer>) {
                return IntegerText(value, pattern, culture);
            } else {
                return RealText(value, pattern, culture);
            }
        },
        arg.value());
}

}  // namespace

std::string Format::ComposeList(const Culture& culture, std::string_view format, std::span<const Arg> args) {
    std::string out;
    for (size_t i = 0; i < format.size();) {
        const char c = format[i];
        const bool doubled = i + 1 < format.size() && format[i + 1] == c;
        // Tested before items, so {{0}} comes out as {0} and is not taken for an argument.
        if ((c == '{' || c == '}') && doubled) {
            out.push_back(c);
            i += 2;
        } else if (c == '}') {
            LogBadFormat(format, "unmatched '}'");
            out.push_back(c);
            ++i;
        } else if (c == '{') {
            Item item;
            const size_t end = ItemParser(format, i).Parse(item);
            if (end == std::string_view::npos) {
                // The bad item is copied as written, up to and including the next '}' or to the
                // end of the format, and reading goes on after it. The other items are still
                // filled in.
                const size_t close = format.find('}', i);
                const size_t stop = close == std::string_view::npos ? format.size() : close + 1;
                LogBadFormat(format, "malformed item \"" + std::string(format.substr(i, stop - i)) + "\"");
                out.append(format.substr(i, stop - i));
                i = stop;
            } else if (static_cast<size_t>(item.index) >= args.size()) {
                LogBadFormat(format, "argument " + std::to_string(item.index) + " missing");
                out.append(format.substr(i, end - i));
                i = end;
            } else {
                out += Aligned(ValueText(args[static_cast<size_t>(item.index)], item.pattern, culture), item.width);
                i = end;
            }
        } else {
            out.push_back(c);
            ++i;
        }
    }
    return out;
}

std::string Format::ToString(const Arg& value, std::string_view pattern) {
    return ValueText(value, pattern, Culture::Current());
}

std::string Format::ToString(const Arg& value, std::string_view pattern, const Culture& culture) {
    return ValueText(value, pattern, culture);
}

// The result does not depend on the current culture, so it can be read back under another one by
// parsing with the invariant culture.
std::string Format::InvariantToString(const Arg& value, std::string_view pattern) {
    return ValueText(value, pattern, Culture::Invariant());
}

bool Format::TryParseInt(std::string_view text, int& result, const Culture& culture) {
    text = TrimWhite(text);
    const bool negative = Consume(text, culture.negativeSign);
    if (!negative) Consume(text, "+");
    if (text.empty()) return false;
    // The magnitude is gathered as a positive number, and the negative side reaches one further:
    // 2147483648 passes only after a minus sign. Testing after each digit stops long input before
    // it can overflow `value`.
    const long long limit =
        negative ? -static_cast<long long>(std::numeric_limits<int>::min()) : std::numeric_limits<int>::max();
    long long value = 0;
    for (char c : text) {
        if (!IsDigit(c)) return false;
        value = value * 10 + (c - '0');
        if (value > limit) return false;
    }
    result = static_cast<int>(negative ? -value : value);
    return true;
}

bool Format::TryParseFloat(std::string_view text, float& result, const Culture& culture) {
    // White space is trimmed only for the special words. The ordinary path keeps it, because
    // ConsumeAffix decides where it may stand: "- 5" is refused.
    if (ParseSpecialFloat(TrimWhite(text), culture, result)) return true;
    NumberAffixes affixes;
    while (ConsumeAffix(text, culture, affixes, false)) continue;
    NumberText number;
    if (!ReadNumber(text, culture, number)) return false;
    while (ConsumeAffix(text, culture, affixes, true)) continue;
    if (!text.empty() || affixes.openParenthesis) return false;
    return ToFloat(number, affixes.negative, result);
}

bool Format::TryParseBool(std::string_view text, bool& result) {
    text = TrimWhite(text);
    if (EqualsIgnoreCase(text, kTrue)) {
        result = true;
        return true;
    }
    if (EqualsIgnoreCase(text, kFalse)) {
        result = false;
        return true;
    }
    return false;
}

}  // namespace engine
