/*
 * Parses the promoted games into parallel lists, opens their store pages by index and remembers
 * which were opened. Awake loads the lists and then settles which copy survives. A click runs from
 * the bounds-checked lookup through StoreUrl to the browser and then to Prefs, which ShowLocalAd
 * reads to decide whether the pop-up still has a purpose.
 */
#include "game/services/MoreGames.h"

#include <cstdio>
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/TextAsset.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/Platform.h"
#include "game/services/TovraSdk.h"

namespace game {
namespace {

// Offsets of the lines within an entry; kRoles is the entry's length and the step from one to the
// next.
enum LineRole { kTitle = 0, kPackage = 1, kDescription = 2, kRoles = 3 };
constexpr const char* kPackageMark = "com.";

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Lines end at a line feed; a carriage return before it (Windows line ends) belongs to the line end.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', from)) {
        // The test `at > from` keeps the look back inside the current line; for an empty first
        // line, `at - 1` would lie before the text.
        const std::size_t end = at > from && text[at - 1] == '\r' ? at - 1 : at;
        lines.push_back(text.substr(from, end - from));
        from = at + 1;
    }
    // The rest is added even when empty, so "a\n" gives "a" and "", and the result has at least
    // one line.
    lines.push_back(text.substr(from));
    return lines;
}

// Returns a reference, so the fallback must be static and the list must outlive the result.
const std::string& LineOrEmpty(const std::vector<std::string>& lines, std::size_t n) {
    static const std::string empty;
    return n < lines.size() ? lines[n] : empty;
}

// Out of range gives an empty value: an empty string for the texts, a null pointer for the
// pictures.
template <class T>
T At(const std::vector<T>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return T{};
    return list[static_cast<std::size_t>(index)];
}

// Characters that a URL carries unescaped. Plain ranges keep the answer independent of the locale.
bool Unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

}  // namespace

MoreGames* MoreGames::Instance() {
    // Searches only while no instance is known, so callers may come before Awake.
    if (!_instance) _instance = engine::GameObject::FindObjectOfType<MoreGames>();
    return _instance.get();
}

void MoreGames::RateCurApp() {
    // Tested first, so the Android bridge is not touched on other platforms.
    if (engine::Application::platform() != engine::RuntimePlatform::Android) return;
    const std::shared_ptr<engine::AndroidActivity> activity = engine::Platform::android().currentActivity();
    if (!activity) return;
    engine::Application::OpenURL(TovraSdk::AppPageUrl(activity->GetPackageName()));
}

MoreGames::Contents MoreGames::Parse(const std::string& text) {
    Contents contents;
    const std::vector<std::string> lines = SplitLines(text);
    // Too short for a single entry. The error is logged once per non-empty line, so an empty text
    // passes silently.
    if (lines.size() < kRoles) {
        for (const std::string& line : lines)
            if (!line.empty()) engine::Log::Error(kContentsError);
        return contents;
    }
    // An entry is its three lines: kept whole or dropped whole, so a title never meets another game's link.
    for (std::size_t first = 0; first < lines.size(); first += kRoles) {
        const std::string& title = lines[first + kTitle];
        // The last entry may be cut short, so only the title can be indexed directly. In a
        // three-line text ending with a line feed, the empty fourth line starts an entry of three
        // empty parts, which is skipped without a warning.
        const std::string& package = LineOrEmpty(lines, first + kPackage);
        const std::string& description = LineOrEmpty(lines, first + kDescription);
        // The mark may stand anywhere in the package line, not only at its start.
        if (!title.empty() && package.find(kPackageMark) != std::string::npos && !description.empty()) {
            contents.titles.push_back(title);
            contents.urls.push_back(package);
            contents.descriptions.push_back(description);
        } else if (!title.empty() || !package.empty() || !description.empty()) {
            engine::Log::Warning("MoreGames: the entry at line " + std::to_string(first + 1) +
                                 " is dropped: it needs a title, a package id with \"" + kPackageMark +
                                 "\" and a description");
        }
    }
    return contents;
}

std::optional<std::string> MoreGames::StoreUrl(const std::string& packageId) {
    if (packageId.empty()) return std::nullopt;
    std::string encoded;
    for (const char ch : packageId) {
        // Through a signed char, a byte above 0x7F would turn negative, pass for a control
        // character and be refused.
        const auto c = static_cast<unsigned char>(ch);
        // Control characters (a stray carriage return among them) name no package.
        if (c < 0x20 || c == 0x7f) return std::nullopt;
        if (Unreserved(c)) {
            encoded.push_back(ch);
        } else {
            // Holds the percent sign, two hex digits and the terminator: a space becomes "%20".
            char escape[4];
            std::snprintf(escape, sizeof escape, "%%%02X", c);
            encoded += escape;
        }
    }
    return TovraSdk::AppPageUrl(encoded);
}

void MoreGames::Awake() {
    // Runs before the duplicate check, so a copy about to be destroyed also sets the static
    // `count`.
    SetContents();
    if (_instance && _instance.get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    _instance = this;
    engine::Object::DontDestroyOnLoad(gameObject());
}

void MoreGames::Start() {
    _instance = this;
    HideAllObjs();
}

// Replaces all three lists together, which keeps index i on the same game in each. Without a text
// asset they become empty and `count` is 0.
void MoreGames::SetContents() {
    Contents contents = gameInfo ? Parse(gameInfo->text()) : Contents{};
    moregame_titles = std::move(contents.titles);
    moregame_des = std::move(contents.descriptions);
    moregame_url = std::move(contents.urls);
    count = static_cast<int>(moregame_titles.size());
}

void MoreGames::HideAllObjs() {
    SetActive(moreGameObj, false);
    SetActive(quitGameObj, false);
    SetActive(popAdObj, false);
}

bool MoreGames::AllClickUrl() {
    // A key never written reads as 0, meaning not opened.
    for (int i = 0; i < kRememberedEntries; ++i)
        if (engine::Prefs::GetInt(UrlKey(i), 0) <= 0) return false;
    return true;
}

void MoreGames::ShowLocalAd() {
    // Once all remembered entries were opened, the panels stay as they are.
    if (AllClickUrl()) return;
    SetActive(popAdObj, true);
    SetActive(moreGameObj, false);
    SetActive(quitGameObj, false);
}

void MoreGames::ClickUrl(int index) {
    // An index outside the list yields an empty id, for which StoreUrl returns nothing; such a
    // click is logged and not remembered.
    const std::optional<std::string> url = StoreUrl(At(moregame_url, index));
    if (!url) {
        engine::Log::Warning("MoreGames: entry " + std::to_string(index) + " has no package to open");
        return;
    }
    engine::Application::OpenURL(*url);
    SaveClickUrlIdx(index);
}

void MoreGames::SaveClickUrlIdx(int index) {
    // Stores index + 1 so that entry 0 differs from the default 0: entry 2 is saved as 3 under
    // "url_2". Later entries open without being remembered.
    if (index >= 0 && index < kRememberedEntries) engine::Prefs::SetInt(UrlKey(index), index + 1);
}

void MoreGames::OpenMoreGames() {
    if (TovraSdk* sdk = TovraSdk::Instance()) sdk->OpenMoreGame();
}

void MoreGames::CloseQuitGame() { SetActive(quitGameObj, false); }

void MoreGames::ClosePopAd() { SetActive(popAdObj, false); }

void MoreGames::CloseApp() { engine::Application::Quit(); }

void MoreGames::DownloadForFree() { engine::Log::Info("download for free!"); }

void MoreGames::DownGame() { engine::Log::Info("download game!"); }

std::string MoreGames::GetMoreGameTitle(int index) const { return At(moregame_titles, index); }

std::string MoreGames::GetMoreGameDes(int index) const { return At(moregame_des, index); }

// The picture lists are not filled by SetContents, so their lengths may differ from `count`; past
// the end the result is null.
std::shared_ptr<engine::Texture> MoreGames::GetNormalIconTexture(int index) const { return At(icon_sprite, index); }

std::shared_ptr<engine::Texture> MoreGames::GetBannerTexture(int index) const { return At(big_sprite, index); }

}  // namespace game
