#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The player's key-value preference store: typed int, float and string entries kept in memory and written to
// "prefs.json" in the data directory on Save. Main thread only. Several processes may share a directory: a
// save writes what is on disk with this process's changes over it, under an advisory lock on the directory.
// Entries that do not read are dropped one by one (logged), with the file kept aside as it was. The text form is
// PrefsCodec's; the file is written through DurableFile.
class Prefs {
public:
    static constexpr const char* kFileName = "prefs.json";

    // Saves pending changes of the store open so far, then loads the store of `dir` from disk.
    static void Open(const std::filesystem::path& dir);
    // Saves pending changes and detaches; the next use opens DefaultDirectory() again.
    static void Close();
    // $TRUCKS_DATA_DIR, else $XDG_DATA_HOME/offroad-trucks, else ~/.local/share/offroad-trucks.
    static std::filesystem::path DefaultDirectory();
    // Why `dir` cannot hold the store: it, or a path above it, exists and is not a directory. Nothing when it can
    // (a missing directory is made on the first save).
    static std::optional<std::string> DirectoryProblem(const std::filesystem::path& dir);
    static std::filesystem::path Directory();

    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Writes the file atomically when something changed since the last save; false (and logged) on failure,
    // in which case the file is as it was and the changes stay pending for the next save.
    static bool Save();
    // Something changed since the last save (what the runtime's autosave looks at every frame).
    static bool HasPendingChanges();
};

}  // namespace engine
