/*
 * Saves files so that a crash leaves either the old content or the new under the name, and puts
 * damaged files aside under a name of their own. A save takes the directory lock, clears
 * leftovers, writes and syncs a temporary file beside the target, renames it over the target and
 * syncs the directory; that order is what makes it durable. Replace needs a lock already acquired,
 * while Write takes one for the single call. MoveAside and KeepCopy take no lock and rely on the
 * kernel refusing a name that exists.
 */
#include "engine/core/DurableFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <random>
#include <sstream>
#include <string_view>
#include <unistd.h>

namespace engine {
namespace fs = std::filesystem;

namespace {

// Each write makes a temporary file of its own, "." + the name + "." + six random characters.
constexpr std::size_t kTempSuffixLength = 6;
// Bounds the retries after a name collision, for temporary and aside names alike.
constexpr int kAttempts = 64;
constexpr std::string_view kTempAlphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
// O_EXCL makes the open fail with EEXIST when the name is there in any form, a link included; the
// retry loops depend on that error.
constexpr int kCreateFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
constexpr mode_t kFileMode = 0644;

std::string ErrnoText() { return std::strerror(errno); }

std::string TempPrefix(const std::string& name) { return "." + name + "."; }

// Writes all of `text` to the open file, durably, and closes it; false (errno kept) on any failure.
bool WriteAndClose(int fd, const std::string& text) {
    // Synced before the caller renames: otherwise the name could reach the disk ahead of the data,
    // and a crash would leave an empty or partial file.
    const bool written = DurableFile::WriteAll(fd, text) && ::fsync(fd) == 0;
    const int writeErrno = errno;
    const bool closed = ::close(fd) == 0;
    // The close may have set errno itself; the write's error is the one to report.
    if (!written) errno = writeErrno;
    return written && closed;
}

// Temporary files of writes that were killed half-way; only ever removed under the lock, when no write runs.
void RemoveStaleTemps(const DirectoryLock& lock, const std::string& name) {
    const std::string prefix = TempPrefix(name);
    std::error_code ec;
    for (fs::directory_iterator it(lock.dir(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string found = it->path().filename().string();
        // The exact length spares the temporaries of longer names: for "a" the prefix is ".a." and
        // a match has 9 characters, so ".a.b." plus six, 11 long, is kept.
        if (found.size() == prefix.size() + kTempSuffixLength && found.starts_with(prefix))
            ::unlinkat(lock.fd(), found.c_str(), 0);
    }
}

// A new file of a name no one else holds: never an existing file, link or directory planted in the way.
int CreateTemp(const DirectoryLock& lock, const std::string& name, std::string& temp) {
    static std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, kTempAlphabet.size() - 1);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        temp = TempPrefix(name);
        for (std::size_t i = 0; i < kTempSuffixLength; ++i) temp.push_back(kTempAlphabet[pick(random)]);
        const int fd = ::openat(lock.fd(), temp.c_str(), kCreateFlags, kFileMode);
        // Only a taken name is worth another try. Any other failure goes back at once, with errno
        // still set for the caller's message.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

std::string Timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &utc);
    return buffer;
}

// The aside name for the attempt: the first free one at the time, a later one when that was taken meanwhile.
fs::path AsideName(const fs::path& file, int attempt) {
    const std::string base = file.string() + ".damaged-" + Timestamp();
    fs::path candidate = base;
    std::error_code ec;
    // The link itself is looked at, so a dangling link counts as taken. The first try has no
    // number; if it is taken, attempt 0 goes on with "-2" and attempt 3 with "-5".
    for (int n = 2 + attempt; fs::exists(fs::symlink_status(candidate, ec)); ++n)
        candidate = base + "-" + std::to_string(n);
    return candidate;
}

std::optional<std::string> ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file sets the fail bit on `text`, not on `in`, so it comes back as an empty string
    // and not as a failure.
    if (in.bad()) return std::nullopt;
    return text.str();
}

}  // namespace

bool DurableFile::Replace(const DirectoryLock& lock, const std::string& name, const std::string& text,
                          std::string& error) {
    RemoveStaleTemps(lock, name);
    std::string temp;
    const int fd = CreateTemp(lock, name, temp);
    if (fd < 0) {
        error = "cannot create a temporary file in " + lock.dir().string() + ": " + ErrnoText();
        return false;
    }
    if (!WriteAndClose(fd, text)) {
        // Composed before the unlink, which may change errno.
        error = "cannot write " + (lock.dir() / temp).string() + ": " + ErrnoText();
        ::unlinkat(lock.fd(), temp.c_str(), 0);
        return false;
    }
    // Both names are in the locked directory, so the rename swaps the file in one step: a reader
    // finds the old content or the new, and a failure leaves the old file as it was.
    if (::renameat(lock.fd(), temp.c_str(), lock.fd(), name.c_str()) != 0) {
        error = "cannot replace " + (lock.dir() / name).string() + ": " + ErrnoText();
        ::unlinkat(lock.fd(), temp.c_str(), 0);
        return false;
    }
    ::fsync(lock.fd());
    // The new content is in place by now. The directory sync above puts the rename itself on disk
    // and has no say in the result.
    return true;
}

bool DurableFile::Write(const fs::path& dir, const std::string& name, const std::string& text, std::string& error) {
    DirectoryLock lock;
    // The lock is a local, so it is held through the whole Replace and released on return; Replace
    // is not reached without it.
    return lock.MakeAndAcquire(dir, error) && Replace(lock, name, text, error);
}

DurableFile::Contents DurableFile::Read(const fs::path& file) {
    Contents contents;
    std::error_code ec;
    // Looks at the name without following it, so only a name that is really absent is reported as
    // missing; a dangling link goes on to be Other.
    if (fs::symlink_status(file, ec).type() == fs::file_type::not_found) return contents;
    contents.kind = Contents::Kind::Other;
    // This one follows links, so a link to a regular file is read like the file itself.
    const auto type = fs::status(file, ec).type();
    if (type != fs::file_type::regular) {
        contents.why = type == fs::file_type::not_found ? "a link to nothing"
                       : ec                             ? ec.message()
                                                        : "not a regular file";
        return contents;
    }
    auto bytes = ReadBytes(file);
    if (!bytes) {
        contents.why = "unreadable";
        return contents;
    }
    contents.kind = Contents::Kind::Regular;
    contents.bytes = std::move(*bytes);
    return contents;
}

std::optional<fs::path> DurableFile::MoveAside(const fs::path& file, std::string& error) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const fs::path aside = AsideName(file, attempt);
        // Another process may take the name after AsideName found it free. RENAME_NOREPLACE then
        // fails with EEXIST instead of overwriting that file, and the next attempt looks for a new
        // name.
        if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) return aside;
        if (errno != EEXIST) {
            error = ErrnoText();
            return std::nullopt;
        }
    }
    error = "no free name";
    return std::nullopt;
}

// Writes the bytes it is given and does not read the file again, so the copy holds what the caller
// saw; the original stays where it is.
std::optional<fs::path> DurableFile::KeepCopy(const fs::path& file, const std::string& bytes, std::string& error) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const fs::path aside = AsideName(file, attempt);
        const int fd = ::open(aside.c_str(), kCreateFlags, kFileMode);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd >= 0 && WriteAndClose(fd, bytes)) return aside;
        error = ErrnoText();
        // A valid descriptor means that this call created the file, so the unlink removes only its
        // own partial copy.
        if (fd >= 0) ::unlink(aside.c_str());
        return std::nullopt;
    }
    error = "no free name";
    return std::nullopt;
}

bool DurableFile::WriteAll(int fd, std::string_view text) {
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        // A write may take only part: if 4 of 10 bytes go out, the next round starts at the fifth
        // with 6 left. Empty text succeeds without a write.
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace engine
