#include "engine/core/LogFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "engine/core/DurableFile.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// mkostemp's pattern: the file's own name behind a dot, and six characters it picks.
constexpr const char* kTempPattern = ".XXXXXX";

std::string ErrnoText() { return std::strerror(errno); }

}  // namespace

std::unique_ptr<LogFile> LogFile::Open(const fs::path& dir, const std::string& name, std::string& error,
                                       std::size_t cap) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        error = "cannot create " + dir.string() + ": " + ec.message();
        return nullptr;
    }
    // mkostemp creates exclusively, so whatever lies at a name is never opened; the rename then replaces the
    // last run's file, or a link, without following it.
    std::string temp = (dir / ("." + name + kTempPattern)).string();
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        error = "cannot create a file in " + dir.string() + ": " + ErrnoText();
        return nullptr;
    }
    const fs::path path = dir / name;
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        error = "cannot replace " + path.string() + ": " + ErrnoText();
        ::unlink(temp.c_str());
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<LogFile>(new LogFile(fd, path, cap));
}

LogFile::LogFile(int fd, fs::path path, std::size_t cap)
    : fd_(fd), path_(std::move(path)), cap_(cap), sink_(Log::AddSink([this](const LogEntry& e) { Write(e); })) {}

LogFile::~LogFile() {
    Log::RemoveSink(sink_);
    ::close(fd_);
}

void LogFile::Write(const LogEntry& entry) {
    if (stopped_) return;
    const bool info = entry.level == LogLevel::Info;
    if (info && infoCut_) return;
    const std::string line = std::string("[") + Log::LevelName(entry.level) + "] " + entry.message + "\n";
    const std::size_t limit = info ? cap_ : cap_ + cap_ / kReserveShare;
    if (written_ + line.size() > limit) {
        const std::string cap = std::to_string(cap_) + " bytes";
        if (info) {
            infoCut_ = true;
            stopped_ =
                !WriteText("[warning] The log reached its cap of " + cap + "; only warnings and errors follow\n");
        } else {
            stopped_ = true;
            WriteText("[warning] The log reached its cap of " + cap + " and its reserve; nothing more follows\n");
        }
        return;
    }
    // A full disk or a write error ends the file where it is; the terminal still shows what matters.
    stopped_ = !WriteText(line);
    written_ += line.size();
}

bool LogFile::WriteText(const std::string& text) { return DurableFile::WriteAll(fd_, text); }

}  // namespace engine
