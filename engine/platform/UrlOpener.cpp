/*
 * Decides whether an address may be opened and starts the desktop's opener for it. IsOpenable
 * checks the characters, then the scheme, then the host and port; the path, query and fragment get
 * only the character check. LaunchDesktopOpener does no checking itself, so callers must ask
 * IsOpenable first.
 */
#include "engine/platform/UrlOpener.h"

#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

#include "engine/core/Log.h"

extern char** environ;

namespace engine {

namespace {

constexpr std::string_view kSchemes[] = {"http://", "https://"};

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

constexpr std::size_t kMaxPortDigits = 5;

bool IsAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }
bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Dot-separated labels of letters, digits and hyphens, none empty.
bool IsHostName(std::string_view host) {
    if (host.empty()) return false;
    // Counts the characters since the last dot, so "a..b", ".a" and "a." are all refused for an
    // empty label.
    std::size_t label = 0;
    for (const char c : host) {
        if (c == '.') {
            if (label == 0) return false;
            label = 0;
        } else if (IsAlnum(c) || c == '-') {
            ++label;
        } else {
            return false;
        }
    }
    return label > 0;
}

// "[...]" of hex digits, colons and the dots of an embedded IPv4 address.
bool IsIpv6Literal(std::string_view host) {
    if (host.size() < 3 || host.front() != '[' || host.back() != ']') return false;
    const std::string_view inside = host.substr(1, host.size() - 2);
    if (inside.find(':') == std::string_view::npos) return false;
    for (const char c : inside)
        if (!IsHex(c) && c != ':' && c != '.') return false;
    return true;
}

// host[:port], nothing more: an address without a host, or with user information before one, is refused.
bool IsAuthority(std::string_view authority) {
    std::string_view host = authority;
    const std::size_t colon = authority.rfind(':');
    // A colon with a bracket after it belongs to an IPv6 literal and does not start a port:
    // "[a::b]" stays whole, while "[a::b]:80" splits into "[a::b]" and "80". An empty port, as in
    // "host:", is accepted.
    if (colon != std::string_view::npos && authority.find(']', colon) == std::string_view::npos) {
        const std::string_view port = authority.substr(colon + 1);
        if (port.size() > kMaxPortDigits) return false;
        for (const char c : port)
            if (c < '0' || c > '9') return false;
        host = authority.substr(0, colon);
    }
    // User information fails here or in the port check, since neither a host nor a port may
    // contain "@".
    return IsHostName(host) || IsIpv6Literal(host);
}

}  // namespace

bool UrlOpener::IsOpenable(std::string_view url) {
    // Bytes above 0x7f are refused whether char is signed or not: as negative values they meet the
    // first test, as positive ones the second.
    for (const char c : url)
        if (c <= ' ' || c >= 0x7f) return false;
    for (std::string_view scheme : kSchemes)
        if (StartsWithIgnoringCase(url, scheme)) {
            const std::string_view rest = url.substr(scheme.size());
            // The authority ends at the first slash, question mark or hash, or at the end of the
            // text: "host:8080/a?b" gives "host:8080". A bare scheme leaves it empty and is
            // refused.
            return IsAuthority(rest.substr(0, rest.find_first_of("/?#")));
        }
    return false;
}

bool UrlOpener::LaunchDesktopOpener(const std::string& url) {
    std::string program = "xdg-open";
    std::string argument = url;
    // The argument array needs writable char pointers, hence the local string copies; the null
    // marks its end.
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // Searches PATH for the program and returns the error number directly, not through errno.
    const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        Log::Error("Could not start " + program + " for '" + url + "': " + std::strerror(error));
        return false;
    }
    // Waiting for the child keeps it from staying a zombie, and the detached thread spares the
    // caller the wait. The child's exit status is dropped, so true means only that the opener
    // started.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    return true;
}

}  // namespace engine
