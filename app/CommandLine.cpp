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
        } else if (arg == "--seconds" || arg == "--data-dir" || arg == "--scene" || arg == "--screenshot" ||
                   arg == "--after" || arg == "--click" || arg == "--size" || arg == "--front-end") {
            if (!hasValue) {
                line.error = arg + " needs a value";
                return line;
            }
            const std::string& value = args[++i];
            if (arg == "--seconds" && !ParseSeconds(value, line.seconds)) {
                line.error = "--seconds needs a non-negative number, not '" + value + "'";
                return line;
            }
            if (arg == "--data-dir") line.dataDir = value;
            if (arg == "--scene") line.scene = value;
            if (arg == "--screenshot") line.screenshot = value;
            if (arg == "--click") line.clicks.push_back(value);
            if (arg == "--size" && !ParseSize(value, line.width, line.height)) {
                line.error = "--size needs WIDTHxHEIGHT, not '" + value + "'";
                return line;
            }
            if (arg == "--front-end") {
                if (value != "a" && value != "b" && value != "kit") {
                    line.error = "--front-end needs a, b or kit, not '" + value + "'";
                    return line;
                }
                line.frontEnd = value;
            }
            if (arg == "--after" && !ParseSeconds(value, line.after)) {
                line.error = "--after needs a non-negative number, not '" + value + "'";
                return line;
            }
        } else {
            line.error = "unknown option '" + arg + "'";
            return line;
        }
    }
    return line;
}

const char* CommandLine::Usage() {
    return "usage: trucks [--headless] [--seconds N] [--data-dir DIR] [--front-end a|b|kit] [--scene NAME]\n"
           "              [--screenshot PATH --after N] [--size WIDTHxHEIGHT] [--click WIDGET_PATH]... [--frame-stats]\n";
}

}  // namespace app
