/*
 * Puts files, links and storage limits in place for tests of code that writes to a data directory.
 * The byte helpers write and read back whole files, and Plant builds on them to occupy a name
 * beforehand. The two scoped types change state of the process or the mount table and undo it in
 * their destructors, so they must outlive the writes they are meant to affect.
 */
#include "tests/support/engine/DataDirFiles.h"

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/mount.h>
#include <unistd.h>

namespace engine_test {
namespace fs = std::filesystem;

namespace {

constexpr const char* kFiller = "filler";

}  // namespace

std::string ReadBytes(const fs::path& file) {
    // A file that cannot be opened reads as an empty string, the same as an empty file.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteBytes(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

std::vector<fs::path> FilesIn(const fs::path& dir) {
    std::vector<fs::path> files;
    // Directory iteration has no defined order, so the names are sorted to compare equal between
    // runs.
    for (const auto& entry : fs::directory_iterator(dir)) files.push_back(entry.path().filename());
    std::sort(files.begin(), files.end());
    return files;
}

void Plant(Planted what, const fs::path& at, const fs::path& outside) {
    switch (what) {
        case Planted::Link:
            WriteBytes(outside, "not the game's");
            fs::create_symlink(outside, at);
            break;
        case Planted::DanglingLink:
            // Removing a missing file is no error, so this works whether or not the target
            // existed.
            fs::remove(outside);
            fs::create_symlink(outside, at);
            break;
        case Planted::Directory: fs::create_directory(at); break;
    }
}

ScopedFileSizeLimit::ScopedFileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    // Ignored before the limit drops, so no write in between can end the process.
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lowered = old_;
    // Only the soft limit changes; with the hard limit kept, the destructor may raise it again
    // without privileges.
    lowered.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &lowered);
}

ScopedFileSizeLimit::~ScopedFileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
}

ScopedSmallDisk::ScopedSmallDisk(fs::path at, std::size_t bytes) : at_(std::move(at)) {
    fs::create_directories(at_);
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
    mounted_ = ::mount("tmpfs", at_.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

ScopedSmallDisk::~ScopedSmallDisk() {
    // A detached unmount succeeds even while a file on the disk is still open.
    if (mounted_) ::umount2(at_.c_str(), MNT_DETACH);
}

// Call only while mounted() is true, since otherwise the filler lands on the disk beneath the
// directory.
void ScopedSmallDisk::Fill() {
    const int fd = ::open((at_ / kFiller).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    const std::string block(4096, 'f');
    while (fd >= 0 && ::write(fd, block.data(), block.size()) > 0) {
    }
    // The last bytes a partial block could not take.
    while (fd >= 0 && ::write(fd, block.data(), 1) > 0) {
    }
    if (fd >= 0) ::close(fd);
}

void ScopedSmallDisk::Empty() { fs::remove(at_ / kFiller); }

}  // namespace engine_test
