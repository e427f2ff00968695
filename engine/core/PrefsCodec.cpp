/*
 * Converts between the entry map and JSON text. Decode parses the text and hands each section to
 * ReadSection, which runs every member through the reader for its type and either stores it or
 * adds a line to dropped. Encode goes the other way and picks the section from the variant's
 * alternative, so the int 1 and the float 1 come back as different types.
 */
#include "engine/core/PrefsCodec.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::json;
using Value = PrefsCodec::Value;

constexpr const char* kIntSection = "int";
constexpr const char* kFloatSection = "float";
constexpr const char* kStringSection = "string";
constexpr const char* kNaN = "NaN";
constexpr const char* kInfinity = "Infinity";
constexpr const char* kNegativeInfinity = "-Infinity";

// A finite float goes as its shortest decimal form, so the file reads 0.1 rather than 0.10000000149011612.
Json FloatToJson(float value) {
    if (std::isnan(value)) return kNaN;
    if (std::isinf(value)) return value > 0 ? kInfinity : kNegativeInfinity;
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    // The shortest digits are read back as a double, which the JSON writer prints just as short:
    // 0.1f gives the text 0.1, then the double 0.1. Storing the float directly would widen its
    // rounding error into the file.
    return std::strtod(std::string(buffer, end).c_str(), nullptr);
}

std::optional<float> FloatFromJson(const Json& json) {
    if (json.is_string()) {
        const auto& name = json.get_ref<const std::string&>();
        if (name == kNaN) return std::numeric_limits<float>::quiet_NaN();
        if (name == kInfinity) return std::numeric_limits<float>::infinity();
        if (name == kNegativeInfinity) return -std::numeric_limits<float>::infinity();
        return std::nullopt;
    }
    if (!json.is_number()) return std::nullopt;
    const double value = json.get<double>();
    // Checked before the cast, because converting a double outside the float range is undefined.
    // 1e39 is refused here, while 1e-50 passes and becomes 0.
    if (std::fabs(value) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(value);
}

std::optional<int> IntFromJson(const Json& json) {
    // The parser stores integers without a minus sign as unsigned, so 3000000000 is refused in
    // this branch and -5 goes on to the signed check below.
    if (json.is_number_unsigned()) {
        const auto value = json.get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(value);
    }
    // A number written as 1.0 is a float to the parser, so it is refused rather than rounded.
    if (!json.is_number_integer()) return std::nullopt;
    const auto value = json.get<std::int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(value);
}

// Any section other than the two number ones is read as strings, so the caller must have ruled out
// unknown names first, as ReadSection does.
std::optional<Value> ValueFromJson(const std::string& section, const Json& json) {
    if (section == kIntSection) {
        if (auto v = IntFromJson(json)) return Value(*v);
    } else if (section == kFloatSection) {
        if (auto v = FloatFromJson(json)) return Value(*v);
    } else if (json.is_string()) {
        return Value(json.get<std::string>());
    }
    return std::nullopt;
}

void ReadSection(const std::string& section, const Json& members, PrefsCodec::Parsed& parsed) {
    const bool known = section == kIntSection || section == kFloatSection || section == kStringSection;
    if (!members.is_object()) {
        parsed.dropped.push_back("section \"" + section + "\" (not an object)");
        return;
    }
    for (const auto& [key, json] : members.items()) {
        std::string where = "\"" + key;
        where += "\" in section \"" + section + "\"";
        if (!known) {
            parsed.dropped.push_back(where + " (no such section)");
            continue;
        }
        auto value = ValueFromJson(section, json);
        if (!value) {
            parsed.dropped.push_back(where + " (not a value of that type)");
        } else if (!parsed.entries.emplace(key, std::move(*value)).second) {
            // emplace keeps the value already stored. Sections are visited in name order, so a key
            // in both "float" and "int" keeps its float.
            parsed.dropped.push_back(where + " (the key is in another section too)");
        }
    }
}

}  // namespace

std::optional<PrefsCodec::Parsed> PrefsCodec::Decode(const std::string& text, std::string& why) {
    const Json root = Json::parse(text, nullptr, false);
    // With exceptions turned off in parse, a syntax error shows up as a discarded value.
    if (root.is_discarded()) {
        why = "not valid JSON";
        return std::nullopt;
    }
    if (!root.is_object()) {
        why = "not a JSON object";
        return std::nullopt;
    }
    Parsed parsed;
    for (const auto& [section, members] : root.items()) ReadSection(section, members, parsed);
    return parsed;
}

std::string PrefsCodec::Encode(const Entries& entries) {
    // All three sections exist from the start, so an empty store still writes three empty objects.
    Json root = {{kIntSection, Json::object()}, {kFloatSection, Json::object()}, {kStringSection, Json::object()}};
    for (const auto& [key, value] : entries) {
        if (auto i = std::get_if<int>(&value)) {
            root[kIntSection][key] = *i;
        } else if (auto f = std::get_if<float>(&value)) {
            root[kFloatSection][key] = FloatToJson(*f);
        } else {
            root[kStringSection][key] = std::get<std::string>(value);
        }
    }
    // The default error handler would throw on a string that is not UTF-8.
    return root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace engine
