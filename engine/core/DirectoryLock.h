#pragma once
#include <chrono>
#include <filesystem>
#include <string>

namespace engine {

// An advisory lock on a data directory, held while a process reads a file there to write it again. Another
// process waits for it a while (a save takes milliseconds; one held longer belongs to a stuck process) and then
// gives up cleanly; the lock goes with the descriptor, also when a process dies.
class DirectoryLock {
public:
    static constexpr std::chrono::milliseconds kWait{2000};

    DirectoryLock() = default;
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;
    ~DirectoryLock();

    // False, with the reason in `error`, when the directory cannot be opened or stays locked.
    bool Acquire(const std::filesystem::path& dir, std::string& error);
    // The same, making the directory (and those above it) first when missing.
    bool MakeAndAcquire(const std::filesystem::path& dir, std::string& error);
    const std::filesystem::path& dir() const { return dir_; }
    // The directory's descriptor: names under it are opened relative to it, so a renamed path cannot redirect them.
    int fd() const { return fd_; }

private:
    std::filesystem::path dir_;
    int fd_ = -1;
};

}  // namespace engine
