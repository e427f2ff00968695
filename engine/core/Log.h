#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string message;
};

// The engine's log. Messages from `terminalLevel` up go to stderr unless a capture is active; tests read the
// capture. Sinks (a log file) get every message.
class Log {
public:
    using Sink = std::function<void(const LogEntry&)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);
    // "info", "warning" or "error", as a line shows it: "[warning] ...".
    static const char* LevelName(LogLevel level);

    // The lowest level that reaches stderr; Info (everything) by default.
    static void SetTerminalLevel(LogLevel lowest);
    static LogLevel terminalLevel();

    // A sink gets every message from now on, until removed by the id returned.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};

// Records every message written while it lives; nested captures each see everything.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& entries() const { return entries_; }
    bool Contains(std::string_view text, LogLevel level) const;
    bool Contains(std::string_view text) const;
    size_t Count(LogLevel level) const;
    void Clear() { entries_.clear(); }
    // Forwards captured messages to stderr as well.
    bool echo = false;

private:
    friend class Log;
    std::vector<LogEntry> entries_;
};

}  // namespace engine
