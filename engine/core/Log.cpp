#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {

std::vector<LogCapture*>& Captures() {
    static std::vector<LogCapture*> captures;
    return captures;
}

std::function<void(const LogEntry&)>& Sink() {
    static std::function<void(const LogEntry&)> sink;
    return sink;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "";
}

}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
    // One copy of the text, in the first capture; the other captures and the echo read that copy, since the
    // message may view a captured entry that a capture's growth would move.
    const LogEntry* stored = nullptr;
    bool echo = Captures().empty();
    for (LogCapture* capture : Captures()) {
        if (stored) {
            capture->entries_.push_back(*stored);
        } else {
            capture->entries_.push_back({level, std::string(message)});
            stored = &capture->entries_.back();
        }
        echo = echo || capture->echo;
    }
    const std::string_view text = stored ? std::string_view(stored->message) : message;
    if (echo) std::fprintf(stderr, "[%s] %.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    // The sink may log in turn: it gets its own entry.
    if (Sink()) Sink()(LogEntry{level, std::string(text)});
}

void Log::SetSink(std::function<void(const LogEntry&)> sink) { Sink() = std::move(sink); }

LogCapture::LogCapture() { Captures().push_back(this); }

LogCapture::~LogCapture() {
    auto& captures = Captures();
    captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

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
