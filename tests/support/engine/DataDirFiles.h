#pragma once
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace engine_test {

// Files in a data directory as a test plants and reads them.
std::string ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, const std::string& bytes);
// The names in `dir`, sorted.
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& dir);

// What a test may find planted at a file's name before the game writes it: a link to a file outside the data
// directory, a link to nothing there, or a directory.
enum class Planted { Link, DanglingLink, Directory };
struct PlantedCase {
    Planted what;
    const char* name;  // for the test's trace
};
inline constexpr PlantedCase kPlantedCases[] = {
    {Planted::Link, "a link to a file outside"},
    {Planted::DanglingLink, "a link to nothing"},
    {Planted::Directory, "a directory"},
};
// Plants `what` at `at`; `outside` is the link's target (written for a link, left missing for a dangling one).
void Plant(Planted what, const std::filesystem::path& at, const std::filesystem::path& outside);

// Lowers this process's file-size limit (a write past it fails with EFBIG instead of raising SIGXFSZ).
class ScopedFileSizeLimit {
public:
    explicit ScopedFileSizeLimit(rlim_t bytes);
    ~ScopedFileSizeLimit();
    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

// A small disk of its own (a tmpfs) mounted at a directory, for a test that fills it; mounted() is false where
// this process may not mount (the test then skips).
class ScopedSmallDisk {
public:
    ScopedSmallDisk(std::filesystem::path at, std::size_t bytes);
    ~ScopedSmallDisk();
    ScopedSmallDisk(const ScopedSmallDisk&) = delete;
    ScopedSmallDisk& operator=(const ScopedSmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    // Writes a filler file until the disk has no room left.
    void Fill();
    // Removes the filler again.
    void Empty();

private:
    std::filesystem::path at_;
    bool mounted_ = false;
};

}  // namespace engine_test
