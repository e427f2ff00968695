#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <utility>

namespace app {
namespace {

constexpr long kMaxSize = 16384;
constexpr const char* kOptionPrefix = "--";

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

std::string MaxSecondsText() { return std::to_string(static_cast<int>(CommandLine::kMaxSeconds)); }

// A number of seconds from 0 to kMaxSeconds; the refusal, else empty.
std::string ParseSeconds(const std::string& option, const std::string& text, float& out) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !std::isfinite(value) || value < 0.0)
        return option + " needs a non-negative number, not '" + text + "'";
    if (value > CommandLine::kMaxSeconds)
        return option + " takes at most " + MaxSecondsText() + " seconds (a day), not '" + text + "'";
    out = static_cast<float>(value);
    return {};
}

std::string ParseFrontEnd(const std::string& text, std::string& out) {
    if (text != "a" && text != "b" && text != "kit") return "--front-end needs a, b or kit, not '" + text + "'";
    out = text;
    return {};
}

// Every option's text goes through one of these, which stores it or words why it can't be used.
using Apply = std::function<std::string(const std::string&)>;

Apply Store(std::string& out) {
    return [&out](const std::string& text) {
        out = text;
        return std::string();
    };
}

// The options, described once for parsing and for the help. Values are taken as text and checked by the
// option's own rule as they come, so that the first bad one in the command line is the one reported.
void Describe(CLI::App& app, CommandLine& line) {
    app.set_help_flag("-h,--help", "print this help and exit");
    app.allow_extras();
    const auto value = [&](const std::string& name, const std::string& type, const std::string& what, Apply apply) {
        app.add_option_function<std::string>(
               name,
               [&line, name, apply = std::move(apply)](const std::string& text) {
                   if (!line.error.empty()) return;
                   // A value that is an option means the value was left out.
                   line.error = text.starts_with(kOptionPrefix) ? name + " needs a value" : apply(text);
               },
               what)
            ->type_name(type)
            ->trigger_on_parse()
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    };
    app.add_flag("--headless", line.headless, "run without a window (a build without one always does)");
    value("--seconds", "N",
          "headless: stop after N seconds of frames of 1/60 s, 0 to " + MaxSecondsText() +
              " (default 0: load the first scene and end)",
          [&line](const std::string& t) { return ParseSeconds("--seconds", t, line.seconds); });
    value("--data-dir", "DIR",
          "keep progress and the log in DIR (default $TRUCKS_DATA_DIR, else $XDG_DATA_HOME/offroad-trucks)",
          Store(line.dataDir));
    value("--front-end", "a|b|kit", "the game to start: a (default), b, or kit, the vehicle kit's demo",
          [&line](const std::string& t) { return ParseFrontEnd(t, line.frontEnd); });
    value("--scene", "NAME", "start from the front-end's scene NAME instead of its first", Store(line.scene));
    value("--screenshot", "PATH", "window only: write a PNG picture to PATH after --after seconds, then quit",
          Store(line.screenshot));
    value("--after", "N", "seconds of game time before the screenshot, 0 to " + MaxSecondsText() + " (default 0)",
          [&line](const std::string& t) { return ParseSeconds("--after", t, line.after); });
    value("--size", "WIDTHxHEIGHT", "window size in pixels, each 1 to 16384 (e.g. 1280x720)",
          [&line](const std::string& t) {
              return ParseSize(t, line.width, line.height) ? std::string()
                                                           : "--size needs WIDTHxHEIGHT, not '" + t + "'";
          });
    value("--click", "WIDGET_PATH",
          "click the widget at WIDGET_PATH (e.g. Canvas/Menu/Play) a second after the previous click; repeatable",
          [&line](const std::string& t) {
              line.clicks.push_back(t);
              return std::string();
          });
    app.add_flag("--frame-stats", line.frameStats,
                 "print the frame count and frame times (median, p95, worst, mean) when the run ends");
    app.add_flag("--verbose", line.verbose,
                 "show every log line in the terminal, not only warnings and errors (the log file has them all)");
}

std::string CheckCombination(const CommandLine& line) {
    if (line.headless && !line.screenshot.empty()) return "--screenshot needs a window; it cannot go with --headless";
    return {};
}

}  // namespace

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
    CommandLine line;
    CLI::App app;
    Describe(app, line);
    try {
        // CLI11 reads the arguments from the back.
        std::vector<std::string> reversed(args.rbegin(), args.rend());
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        line.help = true;
        return line;
    } catch (const CLI::ArgumentMismatch&) {
        // Only an option at the very end runs out of values.
        line.error = args.back() + " needs a value";
        return line;
    } catch (const CLI::ParseError& e) {
        line.error = e.what();
        return line;
    }
    // A value's refusal first: an option whose value was left out leaves the next one's value over as unknown.
    if (!line.error.empty()) return line;
    if (const std::vector<std::string> unknown = app.remaining(); !unknown.empty()) {
        line.error = "unknown option '" + unknown.front() + "'";
        return line;
    }
    line.error = CheckCombination(line);
    return line;
}

std::string CommandLine::Help() {
    CommandLine line;
    CLI::App app("Off-road Trucks: drive a truck over rough terrain to the end of a track.", "trucks");
    Describe(app, line);
    return app.help();
}

}  // namespace app
