#pragma once
#include <string>
#include <string_view>

namespace engine {

// Opening web addresses on the desktop.
class UrlOpener {
public:
    // An http or https address with a real host (a name of letters, digits, dots and hyphens, or a bracketed
    // IPv6 literal) and an optional port, printable ASCII only (no blanks or control characters).
    static bool IsOpenable(std::string_view url);
    // Starts the desktop's opener (xdg-open) with the address as its only argument, without a shell, and
    // reaps it in the background. False (and an error) when it could not start.
    static bool LaunchDesktopOpener(const std::string& url);
};

}  // namespace engine
