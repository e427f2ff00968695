#pragma once
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Log.h"

namespace engine {

// The whole log of a run in one file, every level, a line a message, while the object lives. The file is made
// fresh under a name of its own (never an existing file, nor a link or a directory planted in the way) and then
// takes the place of the last run's. Past `cap` bytes only warnings and errors are written, for another eighth of
// it; each cut is noted in the file (the notes count toward neither).
class LogFile {
public:
    static constexpr std::size_t kDefaultCap = std::size_t{8} << 20;
    // The reserve for warnings and errors past the cap: this share of it.
    static constexpr std::size_t kReserveShare = 8;

    // Opens `name` in `dir` (making `dir` if needed); null, with a one-line reason, when it can't.
    static std::unique_ptr<LogFile> Open(const std::filesystem::path& dir, const std::string& name, std::string& error,
                                         std::size_t cap = kDefaultCap);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    LogFile(int fd, std::filesystem::path path, std::size_t cap);
    void Write(const LogEntry& entry);
    bool WriteText(const std::string& text);

    int fd_;
    std::filesystem::path path_;
    std::size_t cap_;
    std::size_t written_ = 0;
    bool infoCut_ = false;
    bool stopped_ = false;
    int sink_;
};

}  // namespace engine
