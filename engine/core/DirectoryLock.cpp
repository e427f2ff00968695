/*
 * Takes an exclusive flock on the directory itself, so no lock file is left behind. Acquire opens
 * the directory, then polls until it gets the lock or the wait runs out; the destructor closes the
 * descriptor and with it releases the lock.
 */
#include "engine/core/DirectoryLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace engine {
namespace {

constexpr std::chrono::milliseconds kPoll{10};

}  // namespace

DirectoryLock::~DirectoryLock() {
    if (fd_ >= 0) ::close(fd_);
}

bool DirectoryLock::Acquire(const std::filesystem::path& dir, std::string& error) {
    dir_ = dir;
    // Close-on-exec keeps a started program from inheriting the descriptor, which would hold the
    // lock beyond this object's life.
    fd_ = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) {
        error = "cannot open " + dir.string() + ": " + std::strerror(errno);
        return false;
    }
    const auto giveUp = std::chrono::steady_clock::now() + kWait;
    // Non-blocking, because a plain flock would wait without a limit. The lock belongs to this one
    // open, so a second DirectoryLock on the same directory is kept out even within the process.
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) {
            error = "cannot lock " + dir.string() + ": " + std::strerror(errno);
            return false;
        }
        if (std::chrono::steady_clock::now() >= giveUp) {
            error = dir.string() + " stays locked by another process saving there";
            return false;
        }
        std::this_thread::sleep_for(kPoll);
    }
    return true;
}

bool DirectoryLock::MakeAndAcquire(const std::filesystem::path& dir, std::string& error) {
    std::error_code ec;
    // An existing directory is no error here.
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        error = "cannot create " + dir.string() + ": " + ec.message();
        return false;
    }
    return Acquire(dir, error);
}

}  // namespace engine
