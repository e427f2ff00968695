#include "engine/core/Prefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

constexpr const char* kAppFolder = "offroad-trucks";
constexpr const char* kTempName = ".prefs.json.tmp";
constexpr const char* kIntSection = "int";
constexpr const char* kFloatSection = "float";
constexpr const char* kStringSection = "string";
constexpr const char* kNaN = "NaN";
constexpr const char* kInfinity = "Infinity";
constexpr const char* kNegativeInfinity = "-Infinity";

using Value = std::variant<int, float, std::string>;
using Entries = std::map<std::string, Value>;

struct Store {
    std::optional<fs::path> dir;
    Entries entries;
    bool dirty = false;
    // False when a damaged file could not be moved aside: saving would overwrite it.
    bool writable = true;
};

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

// Anything but the layout Serialize writes counts as damage, so a file this version cannot read in full is kept.
std::optional<Entries> Deserialize(const Json& root, std::string& why) {
    if (!root.is_object()) {
        why = "not a JSON object";
        return std::nullopt;
    }
    Entries entries;
    for (const auto& [section, members] : root.items()) {
        if (section != kIntSection && section != kFloatSection && section != kStringSection) {
            why = "unknown section \"" + section + "\"";
            return std::nullopt;
        }
        if (!members.is_object()) {
            why = "section \"" + section + "\" is not an object";
            return std::nullopt;
        }
        for (const auto& [key, json] : members.items()) {
            auto value = ValueFromJson(section, json);
            if (!value) {
                why = "bad entry \"" + key + "\" in section \"" + section + "\"";
                return std::nullopt;
            }
            if (!entries.emplace(key, std::move(*value)).second) {
                why = "entry \"" + key + "\" appears twice";
                return std::nullopt;
            }
        }
    }
    return entries;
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
    for (int n = 2; fs::exists(candidate, ec); ++n) candidate = base + "-" + std::to_string(n);
    return candidate;
}

void SetAside(Store& store, const fs::path& file, const std::string& why) {
    const fs::path aside = AsideName(file);
    std::error_code ec;
    fs::rename(file, aside, ec);
    if (ec) {
        store.writable = false;
        Log::Error("Prefs: " + file.string() + " is damaged (" + why + ") and could not be moved aside (" +
                   ec.message() + "); starting from defaults, and preferences will not be saved");
        return;
    }
    Log::Warning("Prefs: " + file.string() + " is damaged (" + why + "); moved to " + aside.string() +
                 ", starting from defaults");
}

std::optional<std::string> ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

void Load(Store& store, const fs::path& dir) {
    store = Store{};
    store.dir = dir;
    const fs::path file = dir / Prefs::kFileName;
    std::error_code ec;
    const auto status = fs::status(file, ec);
    if (status.type() == fs::file_type::not_found) return;
    if (status.type() != fs::file_type::regular) {
        SetAside(store, file, ec ? ec.message() : "not a regular file");
        return;
    }
    const auto text = ReadFile(file);
    if (!text) {
        SetAside(store, file, "unreadable");
        return;
    }
    const Json root = Json::parse(*text, nullptr, false);
    if (root.is_discarded()) {
        SetAside(store, file, "not valid JSON");
        return;
    }
    std::string why;
    auto entries = Deserialize(root, why);
    if (!entries) {
        SetAside(store, file, why);
        return;
    }
    store.entries = std::move(*entries);
}

Store& Opened() {
    Store& store = TheStore();
    if (!store.dir) Load(store, Prefs::DefaultDirectory());
    return store;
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

// Durable once it returns: a crash leaves either the old file or the new one, never a mix.
bool WriteAtomically(const fs::path& dir, const std::string& text, std::string& error) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        error = "cannot create " + dir.string() + ": " + ec.message();
        return false;
    }
    const fs::path temp = dir / kTempName;
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot create " + temp.string() + ": " + ErrnoText();
        return false;
    }
    const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
    if (!written) error = "cannot write " + temp.string() + ": " + ErrnoText();
    if (::close(fd) != 0 && written) error = "cannot write " + temp.string() + ": " + ErrnoText();
    if (!error.empty()) {
        fs::remove(temp, ec);
        return false;
    }
    fs::rename(temp, dir / Prefs::kFileName, ec);
    if (ec) {
        error = "cannot replace " + (dir / Prefs::kFileName).string() + ": " + ec.message();
        fs::remove(temp, ec);
        return false;
    }
    const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

void Put(const std::string& key, Value value) {
    Store& store = Opened();
    auto it = store.entries.find(key);
    if (it != store.entries.end() && it->second == value) return;
    store.entries.insert_or_assign(key, std::move(value));
    store.dirty = true;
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

fs::path Prefs::Directory() { return *Opened().dir; }

void Prefs::SetInt(const std::string& key, int value) { Put(key, value); }
int Prefs::GetInt(const std::string& key, int defaultValue) { return Get(key, defaultValue); }
void Prefs::SetFloat(const std::string& key, float value) { Put(key, value); }
float Prefs::GetFloat(const std::string& key, float defaultValue) { return Get(key, defaultValue); }
void Prefs::SetString(const std::string& key, const std::string& value) { Put(key, value); }
std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Get(key, defaultValue);
}

bool Prefs::HasKey(const std::string& key) { return Opened().entries.contains(key); }

void Prefs::DeleteKey(const std::string& key) {
    Store& store = Opened();
    if (store.entries.erase(key) > 0) store.dirty = true;
}

void Prefs::DeleteAll() {
    Store& store = Opened();
    if (store.entries.empty()) return;
    store.entries.clear();
    store.dirty = true;
}

bool Prefs::Save() {
    Store& store = TheStore();
    if (!store.dir || !store.dirty) return true;
    if (!store.writable) {
        Log::Error("Prefs: not saved, the damaged file in " + store.dir->string() + " is still in the way");
        return false;
    }
    // Invalid UTF-8 in a string would make the dump throw; it is stored with replacement characters instead.
    const std::string text = Serialize(store.entries).dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    std::string error;
    if (!WriteAtomically(*store.dir, text, error)) {
        Log::Error("Prefs: not saved, " + error);
        return false;
    }
    store.dirty = false;
    return true;
}

}  // namespace engine
