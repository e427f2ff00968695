#include "engine/core/Prefs.h"

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <sstream>
#include <string_view>
#include <sys/file.h>
#include <thread>
#include <unistd.h>
#include <variant>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

constexpr const char* kAppFolder = "offroad-trucks";
// Each save writes a temporary file of its own, ".prefs.json." and six random characters, and renames it.
constexpr const char* kTempPrefix = ".prefs.json.";
constexpr std::size_t kTempSuffixLength = 6;
constexpr int kTempAttempts = 64;
constexpr std::string_view kTempAlphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
// A save takes milliseconds; a lock held longer belongs to a process that is stuck, and the save gives up.
constexpr std::chrono::milliseconds kLockWait{2000};
constexpr std::chrono::milliseconds kLockPoll{10};
constexpr const char* kIntSection = "int";
constexpr const char* kFloatSection = "float";
constexpr const char* kStringSection = "string";
constexpr const char* kNaN = "NaN";
constexpr const char* kInfinity = "Infinity";
constexpr const char* kNegativeInfinity = "-Infinity";

using Value = std::variant<int, float, std::string>;
using Entries = std::map<std::string, Value>;
// What this process changed since its last save: a value, or nothing for a deleted key.
using Changes = std::map<std::string, std::optional<Value>>;

struct Store {
    std::optional<fs::path> dir;
    Entries entries;
    Changes changes;
    bool cleared = false;  // DeleteAll since the last save
    bool rewrite = false;  // entries that did not read were dropped: the file wants writing without them
    // The file's bytes as this process last read or wrote them; other bytes there came from another process.
    std::optional<std::string> seen;
    // False when a damaged file could not be kept aside: saving would overwrite it.
    bool writable = true;
};

bool Dirty(const Store& store) { return !store.changes.empty() || store.cleared || store.rewrite; }

Store& TheStore() {
    static Store store;
    return store;
}

std::string ErrnoText() { return std::strerror(errno); }

// JSON has no NaN or infinity; those go as names. A finite float goes as its shortest decimal form, so the file
// reads 0.1 rather than 0.10000000149011612.
Json FloatToJson(float value) {
    if (std::isnan(value)) return kNaN;
    if (std::isinf(value)) return value > 0 ? kInfinity : kNegativeInfinity;
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::strtod(std::string(buffer, end).c_str(), nullptr);
}

std::optional<float> FloatFromJson(const Json& json) {
    if (json.is_string()) {
        const auto& name = json.get_ref<const std::string&>();
        if (name == kNaN) return std::numeric_limits<float>::quiet_NaN();
        if (name == kInfinity) return std::numeric_limits<float>::infinity();
        if (name == kNegativeInfinity) return -std::numeric_limits<float>::infinity();
        return std::nullopt;
    }
    if (!json.is_number()) return std::nullopt;
    const double value = json.get<double>();
    if (std::fabs(value) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(value);
}

std::optional<int> IntFromJson(const Json& json) {
    if (json.is_number_unsigned()) {
        const auto value = json.get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(value);
    }
    if (!json.is_number_integer()) return std::nullopt;
    const auto value = json.get<std::int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(value);
}

std::optional<Value> ValueFromJson(const std::string& section, const Json& json) {
    if (section == kIntSection) {
        if (auto v = IntFromJson(json)) return Value(*v);
    } else if (section == kFloatSection) {
        if (auto v = FloatFromJson(json)) return Value(*v);
    } else if (json.is_string()) {
        return Value(json.get<std::string>());
    }
    return std::nullopt;
}

// The entries of a store file; each one that does not read is named in `dropped` and left out.
struct Parsed {
    Entries entries;
    std::vector<std::string> dropped;
};

void ReadSection(const std::string& section, const Json& members, Parsed& parsed) {
    const bool known = section == kIntSection || section == kFloatSection || section == kStringSection;
    if (!members.is_object()) {
        parsed.dropped.push_back("section \"" + section + "\" (not an object)");
        return;
    }
    for (const auto& [key, json] : members.items()) {
        const std::string where = std::string("\"").append(key).append("\" in section \"").append(section).append("\"");
        if (!known) {
            parsed.dropped.push_back(where + " (no such section)");
            continue;
        }
        auto value = ValueFromJson(section, json);
        if (!value) {
            parsed.dropped.push_back(where + " (not a value of that type)");
        } else if (!parsed.entries.emplace(key, std::move(*value)).second) {
            parsed.dropped.push_back(where + " (the key is in another section too)");
        }
    }
}

// Nothing when the text is not a JSON object at all; otherwise every entry that reads.
std::optional<Parsed> Deserialize(const std::string& text, std::string& why) {
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        why = "not valid JSON";
        return std::nullopt;
    }
    if (!root.is_object()) {
        why = "not a JSON object";
        return std::nullopt;
    }
    Parsed parsed;
    for (const auto& [section, members] : root.items()) ReadSection(section, members, parsed);
    return parsed;
}

Json Serialize(const Entries& entries) {
    Json root = {{kIntSection, Json::object()}, {kFloatSection, Json::object()}, {kStringSection, Json::object()}};
    for (const auto& [key, value] : entries) {
        if (auto i = std::get_if<int>(&value)) {
            root[kIntSection][key] = *i;
        } else if (auto f = std::get_if<float>(&value)) {
            root[kFloatSection][key] = FloatToJson(*f);
        } else {
            root[kStringSection][key] = std::get<std::string>(value);
        }
    }
    return root;
}

// Invalid UTF-8 in a string would make the dump throw; it is stored with replacement characters instead.
std::string Text(const Entries& entries) {
    return Serialize(entries).dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

std::string Timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &utc);
    return buffer;
}

fs::path AsideName(const fs::path& file) {
    const std::string base = file.string() + ".damaged-" + Timestamp();
    fs::path candidate = base;
    std::error_code ec;
    for (int n = 2; fs::exists(fs::symlink_status(candidate, ec)); ++n) candidate = base + "-" + std::to_string(n);
    return candidate;
}

bool WriteAll(int fd, const std::string& text) {
    const char* data = text.data();
    size_t left = text.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// Writes all of `text` to the open file, durably, and closes it; false (errno kept) on any failure.
bool WriteAndClose(int fd, const std::string& text) {
    const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
    const int writeErrno = errno;
    const bool closed = ::close(fd) == 0;
    if (!written) errno = writeErrno;
    return written && closed;
}

// An advisory lock on the data directory, held while this process writes there. Another process's save waits
// for it (a while) or fails cleanly; the lock goes with the descriptor, also when a process dies.
class DirectoryLock {
public:
    DirectoryLock() = default;
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;
    ~DirectoryLock() {
        if (fd_ >= 0) ::close(fd_);
    }

    bool Acquire(const fs::path& dir, std::string& error) {
        fd_ = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd_ < 0) {
            error = "cannot open " + dir.string() + ": " + ErrnoText();
            return false;
        }
        const auto giveUp = std::chrono::steady_clock::now() + kLockWait;
        while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            if (errno == EINTR) continue;
            if (errno != EWOULDBLOCK) {
                error = "cannot lock " + dir.string() + ": " + ErrnoText();
                return false;
            }
            if (std::chrono::steady_clock::now() >= giveUp) {
                error = dir.string() + " stays locked by another process saving there";
                return false;
            }
            std::this_thread::sleep_for(kLockPoll);
        }
        return true;
    }
    int fd() const { return fd_; }

private:
    int fd_ = -1;
};

bool IsTempName(const std::string& name) {
    return name.size() == std::strlen(kTempPrefix) + kTempSuffixLength && name.starts_with(kTempPrefix);
}

// Temporary files of saves that were killed half-way; only ever removed under the lock, when no save runs.
void RemoveStaleTemps(const DirectoryLock& lock, const fs::path& dir) {
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (IsTempName(name)) ::unlinkat(lock.fd(), name.c_str(), 0);
    }
}

// A new file of a name no one else holds: never an existing file, link or directory planted in the way.
int CreateTemp(const DirectoryLock& lock, std::string& name) {
    static std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, kTempAlphabet.size() - 1);
    for (int attempt = 0; attempt < kTempAttempts; ++attempt) {
        name = kTempPrefix;
        for (std::size_t i = 0; i < kTempSuffixLength; ++i) name.push_back(kTempAlphabet[pick(random)]);
        const int fd = ::openat(lock.fd(), name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Durable once it returns: a crash or a full disk leaves either the old file or the new one, never a mix.
bool WriteAtomically(const DirectoryLock& lock, const fs::path& dir, const std::string& text, std::string& error) {
    RemoveStaleTemps(lock, dir);
    std::string temp;
    const int fd = CreateTemp(lock, temp);
    if (fd < 0) {
        error = "cannot create a temporary file in " + dir.string() + ": " + ErrnoText();
        return false;
    }
    if (!WriteAndClose(fd, text)) {
        error = "cannot write " + (dir / temp).string() + ": " + ErrnoText();
        ::unlinkat(lock.fd(), temp.c_str(), 0);
        return false;
    }
    if (::renameat(lock.fd(), temp.c_str(), lock.fd(), Prefs::kFileName) != 0) {
        error = "cannot replace " + (dir / Prefs::kFileName).string() + ": " + ErrnoText();
        ::unlinkat(lock.fd(), temp.c_str(), 0);
        return false;
    }
    ::fsync(lock.fd());
    return true;
}

// A copy of a file that lost entries on reading, byte for byte, beside it; nothing when it could not be made.
std::optional<fs::path> KeepCopy(const fs::path& file, const std::string& bytes, std::string& error) {
    for (int attempt = 0; attempt < kTempAttempts; ++attempt) {
        const fs::path aside = AsideName(file);
        const int fd = ::open(aside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd >= 0 && WriteAndClose(fd, bytes)) return aside;
        error = ErrnoText();
        if (fd >= 0) ::unlink(aside.c_str());
        return std::nullopt;
    }
    error = "no free name";
    return std::nullopt;
}

// Logs each entry left out and keeps the original aside; false (the store then never overwrites the file)
// when no copy could be made.
bool KeepDropped(const fs::path& file, const std::string& bytes, const std::vector<std::string>& dropped) {
    std::string error;
    const auto aside = KeepCopy(file, bytes, error);
    for (const std::string& entry : dropped)
        Log::Warning("Prefs: " + file.string() + ": dropped the entry " + entry + " that does not read");
    if (!aside) {
        Log::Error("Prefs: " + file.string() + " could not be copied aside (" + error +
                   "); preferences will not be saved over it");
        return false;
    }
    Log::Warning("Prefs: the file as it was is kept as " + aside->string());
    return true;
}

// What follows a damaged file being moved aside, or not, when the store is opened and when it saves.
struct AsideOutcome {
    const char* moved;
    const char* stuck;
};
constexpr AsideOutcome kOnOpen{"starting from defaults", "starting from defaults, and preferences will not be saved"};
constexpr AsideOutcome kOnSave{"this game's preferences take its place", "not saved"};

bool SetAside(const fs::path& file, const std::string& why, const AsideOutcome& outcome) {
    const fs::path aside = AsideName(file);
    std::error_code ec;
    fs::rename(file, aside, ec);
    if (ec) {
        Log::Error("Prefs: " + file.string() + " is damaged (" + why + ") and could not be moved aside (" +
                   ec.message() + "); " + outcome.stuck);
        return false;
    }
    Log::Warning("Prefs: " + file.string() + " is damaged (" + why + "); moved to " + aside.string() + ", " +
                 outcome.moved);
    return true;
}

std::optional<std::string> ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

// The store file as it is on disk.
struct FileRead {
    enum class Kind { Missing, Usable, Damaged } kind = Kind::Missing;
    std::string bytes;
    Parsed parsed;    // Usable: what reads
    std::string why;  // Damaged
};

FileRead ReadStoreFile(const fs::path& file) {
    FileRead read;
    std::error_code ec;
    const auto status = fs::symlink_status(file, ec);
    if (status.type() == fs::file_type::not_found) return read;
    read.kind = FileRead::Kind::Damaged;
    if (fs::status(file, ec).type() != fs::file_type::regular) {
        read.why = ec ? ec.message() : "not a regular file";
        return read;
    }
    const auto bytes = ReadFile(file);
    if (!bytes) {
        read.why = "unreadable";
        return read;
    }
    read.bytes = *bytes;
    if (auto parsed = Deserialize(read.bytes, read.why)) {
        read.kind = FileRead::Kind::Usable;
        read.parsed = std::move(*parsed);
    }
    return read;
}

void Load(Store& store, const fs::path& dir) {
    store = Store{};
    store.dir = dir;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return;
    // Under the lock, so a file set aside here is never one another process has just saved.
    DirectoryLock lock;
    std::string lockError;
    const bool locked = lock.Acquire(dir, lockError);
    const fs::path file = dir / Prefs::kFileName;
    FileRead read = ReadStoreFile(file);
    if (read.kind == FileRead::Kind::Missing) return;
    if (read.kind == FileRead::Kind::Damaged) {
        if (!locked) {
            Log::Error("Prefs: " + file.string() + " is damaged (" + read.why + ") and was left where it is (" +
                       lockError + "); starting from defaults, and preferences will not be saved");
        }
        store.writable = locked && SetAside(file, read.why, kOnOpen);
        return;
    }
    store.entries = std::move(read.parsed.entries);
    store.seen = std::move(read.bytes);
    if (read.parsed.dropped.empty()) return;
    store.writable = KeepDropped(file, *store.seen, read.parsed.dropped);
    store.rewrite = true;
}

Store& Opened() {
    Store& store = TheStore();
    if (!store.dir) Load(store, Prefs::DefaultDirectory());
    return store;
}

// What the file will hold: what is on disk now (another process may have saved since this one read it) with
// this process's changes over it.
bool Merge(Store& store, Entries& merged, std::string& error) {
    const fs::path file = *store.dir / Prefs::kFileName;
    if (!store.cleared) {
        FileRead read = ReadStoreFile(file);
        if (read.kind == FileRead::Kind::Usable) {
            const bool seen = store.seen && *store.seen == read.bytes;
            if (!read.parsed.dropped.empty() && !seen && !KeepDropped(file, read.bytes, read.parsed.dropped)) {
                error = "the damaged file in " + store.dir->string() + " could not be kept aside";
                return false;
            }
            merged = std::move(read.parsed.entries);
        } else if (read.kind == FileRead::Kind::Damaged) {
            // Nothing there reads: this process's view is the best there is.
            if (!SetAside(file, read.why, kOnSave)) {
                error = "the damaged file in " + store.dir->string() + " is in the way";
                return false;
            }
            merged = store.entries;
        }
    }
    for (const auto& [key, value] : store.changes) {
        if (value) {
            merged.insert_or_assign(key, *value);
        } else {
            merged.erase(key);
        }
    }
    return true;
}

bool SaveUnderLock(Store& store, std::string& error) {
    const fs::path& dir = *store.dir;
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        error = "cannot create " + dir.string() + ": " + ec.message();
        return false;
    }
    DirectoryLock lock;
    if (!lock.Acquire(dir, error)) return false;
    Entries merged;
    if (!Merge(store, merged, error)) return false;
    std::string text = Text(merged);
    if (!WriteAtomically(lock, dir, text, error)) return false;
    store.entries = std::move(merged);
    store.seen = std::move(text);
    store.changes.clear();
    store.cleared = false;
    store.rewrite = false;
    return true;
}

void Put(const std::string& key, Value value) {
    Store& store = Opened();
    auto it = store.entries.find(key);
    if (it != store.entries.end() && it->second == value) return;
    store.entries.insert_or_assign(key, value);
    store.changes.insert_or_assign(key, std::move(value));
}

template <class T>
T Get(const std::string& key, const T& defaultValue) {
    const Store& store = Opened();
    auto it = store.entries.find(key);
    if (it == store.entries.end()) return defaultValue;
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : defaultValue;
}

std::string EnvOrEmpty(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

void Prefs::Open(const fs::path& dir) {
    Store& store = TheStore();
    if (store.dir) Save();
    Load(store, dir);
}

void Prefs::Close() {
    Store& store = TheStore();
    if (store.dir) Save();
    store = Store{};
}

fs::path Prefs::DefaultDirectory() {
    const std::string own = EnvOrEmpty("TRUCKS_DATA_DIR");
    if (!own.empty()) return own;
    const fs::path xdg = EnvOrEmpty("XDG_DATA_HOME");
    if (xdg.is_absolute()) return xdg / kAppFolder;
    const std::string home = EnvOrEmpty("HOME");
    if (!home.empty()) return fs::path(home) / ".local" / "share" / kAppFolder;
    return fs::current_path() / kAppFolder;
}

std::optional<std::string> Prefs::DirectoryProblem(const fs::path& dir) {
    std::error_code ec;
    for (fs::path at = dir; !at.empty(); at = at.parent_path()) {
        const auto type = fs::status(at, ec).type();
        if (type == fs::file_type::directory) return std::nullopt;
        if (type != fs::file_type::not_found) {
            return at == dir ? "'" + dir.string() + "' is not a directory"
                             : "'" + dir.string() + "' lies below '" + at.string() + "', which is not a directory";
        }
        if (at == at.parent_path()) break;
    }
    return std::nullopt;
}

fs::path Prefs::Directory() { return *Opened().dir; }

void Prefs::SetInt(const std::string& key, int value) { Put(key, value); }
int Prefs::GetInt(const std::string& key, int defaultValue) { return Get(key, defaultValue); }
void Prefs::SetFloat(const std::string& key, float value) { Put(key, value); }
float Prefs::GetFloat(const std::string& key, float defaultValue) { return Get(key, defaultValue); }
void Prefs::SetString(const std::string& key, const std::string& value) { Put(key, value); }
std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) { return Get(key, defaultValue); }

bool Prefs::HasKey(const std::string& key) { return Opened().entries.contains(key); }

void Prefs::DeleteKey(const std::string& key) {
    Store& store = Opened();
    if (store.entries.erase(key) > 0) store.changes.insert_or_assign(key, std::nullopt);
}

void Prefs::DeleteAll() {
    Store& store = Opened();
    if (store.entries.empty()) return;
    store.entries.clear();
    store.changes.clear();
    store.cleared = true;
}

bool Prefs::Save() {
    Store& store = TheStore();
    if (!store.dir || !Dirty(store)) return true;
    if (!store.writable) {
        Log::Error("Prefs: not saved, the damaged file in " + store.dir->string() + " is still in the way");
        return false;
    }
    std::string error;
    if (!SaveUnderLock(store, error)) {
        Log::Error("Prefs: not saved, " + error);
        return false;
    }
    return true;
}

}  // namespace engine
