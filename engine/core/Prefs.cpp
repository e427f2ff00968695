/*
 * Keeps the preferences in one process-wide store and writes them back by merging. The first
 * access opens the default directory. A set or delete updates both the entries that getters answer
 * from and a record of changes. Save locks the directory, reads the file again, lays the changes
 * over it and replaces it, and only then forgets them. A file that reads badly is first kept
 * aside; if that fails, it is not overwritten.
 */
#include "engine/core/Prefs.h"

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DirectoryLock.h"
#include "engine/core/DurableFile.h"
#include "engine/core/Log.h"
#include "engine/core/PrefsCodec.h"
#include "engine/core/SaveFailures.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr const char* kAppFolder = "offroad-trucks";

using Value = PrefsCodec::Value;
using Entries = PrefsCodec::Entries;
using Parsed = PrefsCodec::Parsed;
// What this process changed since its last save: a value, or nothing for a deleted key.
using Changes = std::map<std::string, std::optional<Value>>;

struct Store {
    // Also the mark of an open store: empty until Open or the first access, and again after Close.
    std::optional<fs::path> dir;
    // This process's current view, with `changes` already applied to it.
    Entries entries;
    Changes changes;
    bool cleared = false;  // DeleteAll since the last save
    bool rewrite = false;  // entries that did not read were dropped: the file wants writing without them
    // The file's bytes as this process last read or wrote them; other bytes there came from another process.
    std::optional<std::string> seen;
    // False when a damaged file could not be kept aside: saving would overwrite it.
    bool writable = true;
};

// `rewrite` alone is enough, so a file with dropped entries is written again even if no preference
// was touched.
bool Dirty(const Store& store) { return !store.changes.empty() || store.cleared || store.rewrite; }

Store& TheStore() {
    static Store store;
    return store;
}

// Logs each entry left out and keeps the original aside; false (the store then never overwrites the file)
// when no copy could be made.
bool KeepDropped(const fs::path& file, const std::string& bytes, const std::vector<std::string>& dropped) {
    std::string error;
    const auto aside = DurableFile::KeepCopy(file, bytes, error);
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

// Moves the file where KeepDropped copies it: here nothing in it could be read, so no entries need
// to stay in place. The outcome supplies the end of the log line, which differs between opening
// and saving.
bool SetAside(const fs::path& file, const std::string& why, const AsideOutcome& outcome) {
    std::string error;
    const auto aside = DurableFile::MoveAside(file, error);
    if (!aside) {
        Log::Error("Prefs: " + file.string() + " is damaged (" + why + ") and could not be moved aside (" + error +
                   "); " + outcome.stuck);
        return false;
    }
    Log::Warning("Prefs: " + file.string() + " is damaged (" + why + "); moved to " + aside->string() + ", " +
                 outcome.moved);
    return true;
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
    DurableFile::Contents contents = DurableFile::Read(file);
    if (contents.kind == DurableFile::Contents::Kind::Missing) return read;
    // Damaged is assumed until Decode succeeds, so both an unreadable file and undecodable text
    // leave with that kind and a reason.
    read.kind = FileRead::Kind::Damaged;
    if (contents.kind == DurableFile::Contents::Kind::Other) {
        read.why = contents.why;
        return read;
    }
    read.bytes = std::move(contents.bytes);
    if (auto parsed = PrefsCodec::Decode(read.bytes, read.why)) {
        read.kind = FileRead::Kind::Usable;
        read.parsed = std::move(*parsed);
    }
    return read;
}

void Load(Store& store, const fs::path& dir) {
    // Discards whatever the store held, unsaved changes included, so callers save first. `dir` is
    // set before the early returns; without it, a missing directory would make Opened load again
    // on every access.
    store = Store{};
    store.dir = dir;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return;
    // Under the lock, so a file set aside here is never one another process has just saved.
    DirectoryLock lock;
    std::string lockError;
    // Failing to get the lock does not stop the read; it matters only if the file turns out
    // damaged and would have to be moved.
    const bool locked = lock.Acquire(dir, lockError);
    const fs::path file = dir / Prefs::kFileName;
    FileRead read = ReadStoreFile(file);
    if (read.kind == FileRead::Kind::Missing) return;
    if (read.kind == FileRead::Kind::Damaged) {
        if (!locked) {
            Log::Error("Prefs: " + file.string() + " is damaged (" + read.why + ") and was left where it is (" +
                       lockError + "); starting from defaults, and preferences will not be saved");
        }
        // Without the lock the file is not touched at all. Either way a false here makes Save
        // refuse until the store is loaded anew.
        store.writable = locked && SetAside(file, read.why, kOnOpen);
        return;
    }
    store.entries = std::move(read.parsed.entries);
    // Kept even when entries were dropped, so that Merge recognizes these bytes and does not copy
    // the same file aside a second time.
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
    // After DeleteAll the disk is not consulted: `merged` starts empty and gets just the keys set
    // since.
    if (!store.cleared) {
        FileRead read = ReadStoreFile(file);
        if (read.kind == FileRead::Kind::Usable) {
            // Bytes seen before were already copied aside if they had dropped entries; only
            // another process's new damage needs a copy now.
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
    // With {a: 1, b: 2} on disk and the changes a = 5 and b deleted, the file will hold {a: 5}.
    // Keys this process did not change keep the disk's value.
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
    DirectoryLock lock;
    // Held until the function returns, covering the read, the merge and the replacement. Released
    // earlier, it would let another process save in between and have that save overwritten.
    if (!lock.MakeAndAcquire(*store.dir, error)) return false;
    Entries merged;
    if (!Merge(store, merged, error)) return false;
    std::string text = PrefsCodec::Encode(merged);
    if (!DurableFile::Replace(lock, Prefs::kFileName, text, error)) return false;
    // From here the getters also see what other processes had saved. This state is updated only
    // after Replace succeeds, so a failed save leaves the changes pending.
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
    // Setting an equal value leaves the store clean, so no save follows. The comparison includes
    // the type: a float 1 over an int 1 is a change.
    if (it != store.entries.end() && it->second == value) return;
    store.entries.insert_or_assign(key, value);
    store.changes.insert_or_assign(key, std::move(value));
}

template <class T>
T Get(const std::string& key, const T& defaultValue) {
    const Store& store = Opened();
    auto it = store.entries.find(key);
    if (it == store.entries.end()) return defaultValue;
    // A stored value of another type gives the default, with no conversion: a key set as a string
    // reads as `defaultValue` through GetInt.
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : defaultValue;
}

std::string EnvOrEmpty(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable and an empty one are treated alike.
    return value ? value : "";
}

}  // namespace

void Prefs::Open(const fs::path& dir) {
    Store& store = TheStore();
    // Must come before Load, which replaces the store and its pending changes.
    if (store.dir) Save();
    Load(store, dir);
}

void Prefs::Close() {
    Store& store = TheStore();
    if (store.dir) Save();
    // Leaves `dir` empty, which is what makes the next access load again.
    store = Store{};
}

fs::path Prefs::DefaultDirectory() {
    const std::string own = EnvOrEmpty("TRUCKS_DATA_DIR");
    // Taken as it is, without the app folder appended, unlike the fallbacks below.
    if (!own.empty()) return own;
    const fs::path xdg = EnvOrEmpty("XDG_DATA_HOME");
    // A relative value is passed over like an unset one, and HOME is tried next. /data gives
    // /data/offroad-trucks.
    if (xdg.is_absolute()) return xdg / kAppFolder;
    const std::string home = EnvOrEmpty("HOME");
    if (!home.empty()) return fs::path(home) / ".local" / "share" / kAppFolder;
    return fs::current_path() / kAppFolder;
}

std::optional<std::string> Prefs::DirectoryProblem(const fs::path& dir) {
    std::error_code ec;
    // Climbs to the nearest path that exists, which decides the answer. For /a/b/c where /a is a
    // regular file, c and b are not found and /a is reported as the obstacle.
    for (fs::path at = dir; !at.empty(); at = at.parent_path()) {
        const auto type = fs::status(at, ec).type();
        if (type == fs::file_type::directory) return std::nullopt;
        if (type != fs::file_type::not_found) {
            return at == dir ? "'" + dir.string() + "' is not a directory"
                             : "'" + dir.string() + "' lies below '" + at.string() + "', which is not a directory";
        }
        // The root is its own parent, so without this an absolute path with nothing found would
        // loop forever. A relative path ends on the empty parent instead.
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
    // A deletion is recorded only for a key this process holds, so deleting an unknown key causes
    // no save.
    if (store.entries.erase(key) > 0) store.changes.insert_or_assign(key, std::nullopt);
}

void Prefs::DeleteAll() {
    Store& store = Opened();
    if (store.entries.empty()) return;
    store.entries.clear();
    // Changes from before the clearing no longer count. Set a, DeleteAll, set b: only b is
    // recorded, and only b is written.
    store.changes.clear();
    store.cleared = true;
}

bool Prefs::Save() {
    Store& store = TheStore();
    // Reads the store without opening it, so saving before any access does no file work and
    // succeeds.
    if (!store.dir || !Dirty(store)) return true;
    if (!store.writable) {
        SaveFailures::Report("Prefs: not saved, the damaged file in " + store.dir->string() + " is still in the way");
        return false;
    }
    std::string error;
    if (!SaveUnderLock(store, error)) {
        SaveFailures::Report("Prefs: not saved, " + error);
        return false;
    }
    return true;
}

bool Prefs::HasPendingChanges() {
    const Store& store = TheStore();
    // Also avoids Opened, so asking every frame never triggers a load.
    return store.dir && Dirty(store);
}

}  // namespace engine
