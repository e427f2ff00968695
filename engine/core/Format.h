#pragma once
#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/core/Culture.h"

namespace engine {

// Composite formatting and number text as a mainstream managed runtime does it:
// "{0}", "{1:0.00}", "{2,6:0.0}" (right-aligned in 6), "{3,-6}" (left-aligned), "{{" and "}}" for braces.
// Patterns: standard forms F, N, D, G with an optional precision ("F2", "D2", "G"), or custom patterns built of
// '0', '#', '.', ',' (grouping, or scaling by 1000 before the point), '%', quoted literals, '\' escapes and up to
// three ';' sections. Numbers round halves away from zero; a float keeps 7 significant digits, a double 15.
// A malformed format logs an error and keeps the faulty item's text as it is.
class Format {
public:
    // One argument of any supported type: integers, float, double, bool ("True"/"False"), text.
    class Arg {
    public:
        template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, wchar_t> &&
                 !std::same_as<T, char8_t> && !std::same_as<T, char16_t> && !std::same_as<T, char32_t>) Arg(T value)
            : value_(Integer{Magnitude(value), IsNegative(value)}) {}
        Arg(bool value) : value_(value) {}
        Arg(float value) : value_(Real{value, true}) {}
        Arg(double value) : value_(Real{value, false}) {}
        Arg(const char* value) : value_(std::string(value ? value : "")) {}
        Arg(std::string_view value) : value_(std::string(value)) {}
        Arg(const std::string& value) : value_(value) {}

        struct Integer {
            std::uint64_t magnitude;
            bool negative;
        };
        struct Real {
            double value;
            bool single;  // a float: 7 significant digits, else 15
        };
        using Value = std::variant<Integer, Real, std::string, bool>;

        const Value& value() const { return value_; }

    private:
        template <class T>
        static constexpr std::uint64_t Magnitude(T value) {
            if constexpr (std::is_signed_v<T>) {
                if (value < 0) return std::uint64_t{0} - static_cast<std::uint64_t>(value);
            }
            return static_cast<std::uint64_t>(value);
        }
        template <class T>
        static constexpr bool IsNegative(T value) {
            if constexpr (std::is_signed_v<T>) return value < 0;
            return false;
        }

        Value value_;
    };

    template <class... Args>
    static std::string Compose(std::string_view format, const Args&... args) {
        return Compose(Culture::Current(), format, args...);
    }
    template <class... Args>
    static std::string Compose(const Culture& culture, std::string_view format, const Args&... args) {
        const std::array<Arg, sizeof...(Args)> list{Arg(args)...};
        return ComposeList(culture, format, list);
    }
    static std::string ComposeList(const Culture& culture, std::string_view format, std::span<const Arg> args);

    // A value's text by a pattern; the empty pattern is the general form ("G").
    static std::string ToString(const Arg& value, std::string_view pattern = {});
    static std::string ToString(const Arg& value, std::string_view pattern, const Culture& culture);
    // The text form for storing: invariant culture.
    static std::string InvariantToString(const Arg& value, std::string_view pattern = {});

    // Integer: white space around, an optional leading sign, decimal digits; overflow fails.
    static bool TryParseInt(std::string_view text, int& result, const Culture& culture = Culture::Invariant());
    // Any number style: white space around, a leading or trailing sign or parentheses, group separators,
    // a decimal separator, an exponent; "NaN" and "Infinity" as the general form writes them. Overflow fails.
    static bool TryParseFloat(std::string_view text, float& result, const Culture& culture = Culture::Invariant());
    // "True" or "False" in any letter case, white space around.
    static bool TryParseBool(std::string_view text, bool& result);
};

}  // namespace engine
