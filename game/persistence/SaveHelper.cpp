/*
 * Stores each value as two enciphered preference entries and reads it back only if they agree. A
 * save turns the typed value into text, the text into UTF-16 for the cipher, and the cipher's
 * output into UTF-8 for the store; a load runs the same path backwards and then parses. The typed
 * methods all go through Save or ReadValue, so the pairing and the handling of cipher errors sit
 * in those two places.
 */
#include "game/persistence/SaveHelper.h"

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "game/persistence/StringEncryptor.h"

namespace game {
namespace {

using engine::Format;
using engine::Prefs;

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one UTF-8 code point and moves i past the bytes it used; i must be inside the text.
// Malformed input gives U+FFFD, and at least one byte is consumed, so the caller's loop always
// ends.
char32_t NextCodePoint(std::string_view text, size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) return lead;
    // The number of continuation bytes the lead byte announces; -1 marks a stray continuation
    // byte, 0x80 to 0xBF.
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0 || lead > 0xF4) return kReplacement;
    // Keeps the payload bits of the lead byte: for E2 82 AC the mask is 0x0F, leaving 2, and the
    // two following bytes bring it to 0x20AC.
    char32_t cp = lead & (0x3F >> extra);
    for (int n = 0; n < extra; ++n) {
        // The offending byte is not consumed, so decoding resumes with it as a possible lead byte.
        if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return kReplacement;
        cp = (cp << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    // The smallest code point each length may encode. It rejects overlong forms such as C0 80,
    // which decodes to 0 but needs at least 0x80 in two bytes.
    static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
    const bool valid = cp >= kMinimum[extra] && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
    return valid ? cp : kReplacement;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string out;
    // Enough for any input: no sequence yields more UTF-16 units than it has bytes.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const char32_t cp = NextCodePoint(text, i);
        if (cp < 0x10000) {
            out.push_back(static_cast<char16_t>(cp));
        } else {
            // U+1F600 less 0x10000 is 0xF600, which splits into the pair D83D DE00.
            out.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
        }
    }
    return out;
}

// Does no checking of its own: the caller must have replaced surrogates already, as ToUtf8 does.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// Deciphered text may hold lone surrogates; they become replacement characters.
std::string ToUtf8(std::u16string_view text) {
    std::string out;
    // Only a starting size, since one unit can take up to three bytes.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        const bool lowFollows = i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
        if (high && lowFollows) {
            // The increment inside the expression also steps over the low surrogate, so it is not
            // visited again as a lone one.
            AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (text[++i] - 0xDC00));
        } else {
            AppendUtf8(out, unit >= 0xD800 && unit <= 0xDFFF ? kReplacement : unit);
        }
    }
    return out;
}

struct EntryNames {
    std::string value;
    std::string control;
};

// Entry names are enciphered anew for each access, so lookups depend on the cipher giving the same
// text for the same key every time.
EntryNames NamesOf(const std::string& key) {
    const std::u16string name = ToUtf16(key);
    return {ToUtf8(StringEncryptor::EncryptStr(name)), ToUtf8(StringEncryptor::EncryptStrControl(name))};
}

// The deciphered value copy when both copies exist and agree. Text the cipher cannot read counts as absent.
std::optional<std::u16string> ReadValue(const std::string& key) {
    // The names are built inside the try as well, because the cipher may refuse the key itself.
    // Exceptions not derived from std::logic_error pass on to the caller.
    try {
        const EntryNames names = NamesOf(key);
        if (!Prefs::HasKey(names.value) || !Prefs::HasKey(names.control)) return std::nullopt;
        std::u16string value = StringEncryptor::DecryptStr(ToUtf16(Prefs::GetString(names.value)));
        const std::u16string control = StringEncryptor::DecryptStrControl(ToUtf16(Prefs::GetString(names.control)));
        // The copies are compared deciphered, since each is written by a different cipher routine.
        if (value != control) return std::nullopt;
        return value;
    } catch (const std::logic_error&) {
        return std::nullopt;
    }
}

// Enciphers everything before writing, so a refused value leaves the stored pair as it was.
void Save(const std::string& key, const std::string& text) {
    try {
        const EntryNames names = NamesOf(key);
        const std::u16string value = ToUtf16(text);
        const std::string valueText = ToUtf8(StringEncryptor::EncryptStr(value));
        const std::string controlText = ToUtf8(StringEncryptor::EncryptStrControl(value));
        Prefs::SetString(names.value, valueText);
        Prefs::SetString(names.control, controlText);
    } catch (const std::logic_error& error) {
        engine::Log::Error("SaveHelper: \"" + key + "\" not saved: " + error.what());
    }
}

// Gives the default both for an absent value and for text that does not parse. Parsing goes into a
// local, so a partly parsed result never reaches the caller.
template <class T, class Parse>
T LoadParsed(const std::string& key, T defaultValue, Parse parse) {
    const auto text = ReadValue(key);
    if (!text) return defaultValue;
    T value{};
    return parse(ToUtf8(*text), value) ? value : defaultValue;
}

}  // namespace

void SaveHelper::SaveString(const std::string& key, const std::string& value) { Save(key, value); }
// Only text is stored, with no mark of its type: an int saved as 42 can be read by LoadString as
// "42".
void SaveHelper::SaveInt(const std::string& key, int value) { Save(key, Format::InvariantToString(value)); }
void SaveHelper::SaveFloat(const std::string& key, float value) { Save(key, Format::InvariantToString(value)); }
void SaveHelper::SaveBool(const std::string& key, bool value) { Save(key, Format::InvariantToString(value)); }

// Deciphers and compares both copies, so it costs about as much as a load. True does not promise
// that the text parses as a particular type.
bool SaveHelper::HasKey(const std::string& key) { return ReadValue(key).has_value(); }

std::string SaveHelper::LoadString(const std::string& key, const std::string& defaultValue) {
    const auto text = ReadValue(key);
    return text ? ToUtf8(*text) : defaultValue;
}

int SaveHelper::LoadInt(const std::string& key, int defaultValue) {
    return LoadParsed(key, defaultValue,
                      [](std::string_view text, int& value) { return Format::TryParseInt(text, value); });
}

float SaveHelper::LoadFloat(const std::string& key, float defaultValue) {
    // A stored NaN or infinity would pass every clamp downstream; it reads as unusable.
    return LoadParsed(key, defaultValue, [](std::string_view text, float& value) {
        return Format::TryParseFloat(text, value) && std::isfinite(value);
    });
}

bool SaveHelper::LoadBool(const std::string& key, bool defaultValue) {
    return LoadParsed(key, defaultValue,
                      [](std::string_view text, bool& value) { return Format::TryParseBool(text, value); });
}

void SaveHelper::DeleteAllKeys() { Prefs::DeleteAll(); }

void SaveHelper::WriteToDisc() { Prefs::Save(); }

}  // namespace game
