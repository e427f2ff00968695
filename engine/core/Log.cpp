/*
 * Routes each message to the live captures, then to stderr, then to the sinks. The captures, the
 * sinks and the terminal level are process-wide statics behind accessor functions; a LogCapture
 * enters its list on construction and leaves it on destruction. Sinks come last because they may
 * call back into the log and change what the earlier steps walk over.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace engine {
namespace {

// Built on first use, so a message logged during another file's static initialization finds the
// list ready.
std::vector<LogCapture*>& Captures() {
    static std::vector<LogCapture*> captures;
    return captures;
}

struct Sinks {
    std::vector<std::pair<int, Log::Sink>> list;
    int nextId = 0;
};

Sinks& TheSinks() {
    static Sinks sinks;
    return sinks;
}

LogLevel& TerminalLevel() {
    static LogLevel level = LogLevel::Info;
    return level;
}

}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
    // One copy of the text, in the first capture; the other captures and the echo read that copy, since the
    // message may view a captured entry that a capture's growth would move.
    const LogEntry* stored = nullptr;
    // Stderr gets the message when no capture is alive, or when at least one of them has `echo`
    // set.
    bool echo = Captures().empty();
    for (LogCapture* capture : Captures()) {
        if (stored) {
            capture->entries_.push_back(*stored);
        } else {
            // The string is built before push_back can move the entries, so a message that views
            // this same capture is still copied intact. `stored` then stays valid through the
            // loop, as the later pushes go to other captures' vectors.
            capture->entries_.push_back({level, std::string(message)});
            stored = &capture->entries_.back();
        }
        echo = echo || capture->echo;
    }
    const std::string_view text = stored ? std::string_view(stored->message) : message;
    // The level filters stderr alone: at Warning, an Info message still reaches captures and
    // sinks. The explicit length is needed because a string_view need not end in a null.
    if (echo && level >= TerminalLevel())
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
    if (TheSinks().list.empty()) return;
    // A sink may log in turn, or add or remove sinks: it reads its own entry, and the list by index.
    const LogEntry entry{level, std::string(text)};
    for (std::size_t i = 0; i < TheSinks().list.size(); ++i) {
        // A copy, so the callable outlives its own call even if it removes itself or an addition
        // reallocates the list. The size is read again each turn, so a sink added meanwhile gets
        // this message too.
        const Log::Sink sink = TheSinks().list[i].second;
        sink(entry);
    }
}

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "";
}

void Log::SetTerminalLevel(LogLevel lowest) { TerminalLevel() = lowest; }
LogLevel Log::terminalLevel() { return TerminalLevel(); }

int Log::AddSink(Sink sink) {
    Sinks& sinks = TheSinks();
    sinks.list.emplace_back(sinks.nextId, std::move(sink));
    // Ids count up from 0 and are not reused after a removal, so 0 is a valid id and a stale one
    // matches nothing.
    return sinks.nextId++;
}

void Log::RemoveSink(int id) {
    auto& list = TheSinks().list;
    list.erase(std::remove_if(list.begin(), list.end(), [id](const auto& sink) { return sink.first == id; }),
               list.end());
}

LogCapture::LogCapture() { Captures().push_back(this); }

LogCapture::~LogCapture() {
    auto& captures = Captures();
    captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

// The level must match exactly, not as a minimum; an empty text matches any entry of that level.
bool LogCapture::Contains(std::string_view text, LogLevel level) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
        return e.level == level && e.message.find(text) != std::string::npos;
    });
}

bool LogCapture::Contains(std::string_view text) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const LogEntry& e) { return e.message.find(text) != std::string::npos; });
}

size_t LogCapture::Count(LogLevel level) const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) { return e.level == level; }));
}

}  // namespace engine
