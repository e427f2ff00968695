#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/DirectoryLock.h"

namespace engine {

// The one way the game writes its files: a temporary file of a fresh name (created exclusively, never through a
// link), written, flushed to the disk, renamed over the file and the directory flushed, under the directory's
// lock. A crash, a kill or a full disk leaves the old file or the new one, never a mix; nothing planted in the
// directory is written through, and a link at the file's name is replaced, not followed.
class DurableFile {
public:
    // What is at a name now.
    struct Contents {
        enum class Kind { Missing, Regular, Other } kind = Kind::Missing;
        std::string bytes;  // Regular
        std::string why;    // Other: a directory, a dangling link, unreadable
    };

    // Replaces `name` in the locked directory with `text`; false, with the reason in `error`, on any failure,
    // leaving what was there as it was.
    static bool Replace(const DirectoryLock& lock, const std::string& name, const std::string& text,
                        std::string& error);
    // The directory is made when missing and locked for the write.
    static bool Write(const std::filesystem::path& dir, const std::string& name, const std::string& text,
                      std::string& error);

    static Contents Read(const std::filesystem::path& file);

    // All of `text` to an open file, through short writes and interrupts; false (errno kept) on a failure.
    static bool WriteAll(int fd, std::string_view text);

    // A damaged file is kept under a new name beside it, "<name>.damaged-<UTC time>" (with "-2", "-3"... when
    // taken), so that nothing is ever lost by replacing it. Both give the name used, or nothing on failure.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string& error);
    static std::optional<std::filesystem::path> KeepCopy(const std::filesystem::path& file, const std::string& bytes,
                                                         std::string& error);
};

}  // namespace engine
