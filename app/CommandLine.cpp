#include "app/CommandLine.h"

#include <cmath>
#include <cstdlib>

namespace app {
namespace {

constexpr long kMaxSize = 16384;

// "1280x720"
bool ParseSize(const std::string& text, int& width, int& height) {
    char* end = nullptr;
    const long w = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str() || *end != 'x') return false;
    const char* rest = end + 1;
    const long h = std::strtol(rest, &end, 10);
    if (end == rest || *end != '\0' || w <= 0 || h <= 0 || w > kMaxSize || h > kMaxSize) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

bool ParseSeconds(const std::string& text, float& out) {
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !std::isfinite(value) || value < 0.0f) return false;
    out = value;
    return true;
}

bool TakesValue(const std::string& arg) {
    return arg == "--seconds" || arg == "--data-dir" || arg == "--scene" || arg == "--screenshot" || arg == "--after" ||
           arg == "--click" || arg == "--size" || arg == "--front-end";
}

// Stores an option's value; the error when the value can't be used, else empty.
std::string ApplyValue(CommandLine& line, const std::string& arg, const std::string& value) {
    if (arg == "--seconds" && !ParseSeconds(value, line.seconds))
        return "--seconds needs a non-negative number, not '" + value + "'";
    if (arg == "--data-dir") line.dataDir = value;
    if (arg == "--scene") line.scene = value;
    if (arg == "--screenshot") line.screenshot = value;
    if (arg == "--click") line.clicks.push_back(value);
    if (arg == "--size" && !ParseSize(value, line.width, line.height))
        return "--size needs WIDTHxHEIGHT, not '" + value + "'";
    if (arg == "--front-end") {
        if (value != "a" && value != "b" && value != "kit") return "--front-end needs a, b or kit, not '" + value + "'";
        line.frontEnd = value;
    }
    if (arg == "--after" && !ParseSeconds(value, line.after))
        return "--after needs a non-negative number, not '" + value + "'";
    return {};
}

}  // namespace

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
    CommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--headless") {
            line.headless = true;
        } else if (arg == "--frame-stats") {
            line.frameStats = true;
        } else if (arg == "--help" || arg == "-h") {
            line.help = true;
        } else if (TakesValue(arg)) {
            line.error = hasValue ? ApplyValue(line, arg, args[++i]) : arg + " needs a value";
            if (!line.error.empty()) return line;
        } else {
            line.error = "unknown option '" + arg + "'";
            return line;
        }
    }
    return line;
}

const char* CommandLine::Usage() {
    return "usage: trucks [--headless] [--seconds N] [--data-dir DIR] [--front-end a|b|kit] [--scene NAME]\n"
           "              [--screenshot PATH --after N] [--size WIDTHxHEIGHT] [--click WIDGET_PATH]... "
           "[--frame-stats]\n";
}

}  // namespace app
