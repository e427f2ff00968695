/*
 * Tests the enciphered store, where SaveHelper keeps each value as text in two preferences, a
 * value copy and a control copy made with different keys. A load gives the value only if both
 * copies can be read and agree, otherwise the caller's default. Some tests work out the enciphered
 * names themselves and write to Prefs directly, to damage one copy or to store text that a save
 * would not produce. The others go through SaveHelper and often reopen the store in between.
 */
#include "game/persistence/SaveHelper.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <stdexcept>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "game/persistence/SaveConstants.h"
#include "game/persistence/StringEncryptor.h"
#include "game/persistence/XOREncryptionDecryption.h"
#include "tests/game/persistence/PrefsSandbox.h"

namespace game_test {
namespace {

using engine::Culture;
using engine::Prefs;
using game::SaveConstants;
using game::SaveHelper;
using game::StringEncryptor;
using game::XOREncryptionDecryption;

// Decimal comma, U+2212 minus sign.
const Culture kComma{",", "\xE2\x88\x92", "."};

// Both helpers convert one unit at a time, which is right only for characters below 0x80.
std::string Ascii(const std::u16string& text) { return std::string(text.begin(), text.end()); }
std::u16string Wide(const std::string& text) { return std::u16string(text.begin(), text.end()); }

// Gives the preference name that holds the value copy of a key; ControlEntry does the same for the
// control copy.
std::string ValueEntry(const std::string& key) { return Ascii(StringEncryptor::EncryptStr(Wide(key))); }
std::string ControlEntry(const std::string& key) { return Ascii(StringEncryptor::EncryptStrControl(Wide(key))); }

// Writes a pair as a save would, for any text.
void StoreRawPair(const std::string& key, const std::string& valueText, const std::string& controlText) {
    // The names are enciphered as in a save, but the texts are stored as given, so they need not
    // be valid cipher output.
    Prefs::SetString(ValueEntry(key), valueText);
    Prefs::SetString(ControlEntry(key), controlText);
}

class SaveHelperTest : public PrefsSandbox {};

TEST_F(SaveHelperTest, AKeyNeverSavedLoadsAsTheDefault) {
    const std::string& key = SaveConstants::totalCoins;
    EXPECT_FALSE(SaveHelper::HasKey(key));
    EXPECT_EQ(SaveHelper::LoadInt(key, 17), 17);
    EXPECT_EQ(SaveHelper::LoadFloat(key, 9999.0f), 9999.0f);
    EXPECT_EQ(SaveHelper::LoadBool(key, true), true);
    EXPECT_EQ(SaveHelper::LoadString(key, "none"), "none");
}

TEST_F(SaveHelperTest, TypedValuesReadBackAfterARestart) {
    // The limits of int are included, along with floats short enough to survive the trip through
    // text unchanged.
    const int ints[] = {250, 0, -5, INT_MIN, INT_MAX};
    const float floats[] = {0.5f, 0.85f, 9999.0f, -1.25e-7f, 1e38f};
    for (int i = 0; i < 5; ++i) {
        SaveHelper::SaveInt(SaveConstants::levelStar + std::to_string(i), ints[i]);
        SaveHelper::SaveFloat(SaveConstants::yourBest + std::to_string(i), floats[i]);
        SaveHelper::SaveBool(SaveConstants::carAvail + std::to_string(i), i % 2 == 0);
    }
    // Has more digits than the stored text keeps, so it comes back as 12.34568.
    SaveHelper::SaveFloat(SaveConstants::sensitivity, 12.3456789f);
    SaveHelper::SaveString(SaveConstants::gdprAccepted, "any text");
    Restart();

    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(SaveHelper::HasKey(SaveConstants::levelStar + std::to_string(i)));
        // No saved value equals its default of -1, and the bool default is the opposite of what
        // was saved. A load that fell back to its default would therefore show up.
        EXPECT_EQ(SaveHelper::LoadInt(SaveConstants::levelStar + std::to_string(i), -1), ints[i]);
        EXPECT_EQ(SaveHelper::LoadFloat(SaveConstants::yourBest + std::to_string(i), -1.0f), floats[i]);
        EXPECT_EQ(SaveHelper::LoadBool(SaveConstants::carAvail + std::to_string(i), i % 2 != 0), i % 2 == 0);
    }
    EXPECT_NEAR(SaveHelper::LoadFloat(SaveConstants::sensitivity, 0), 12.34568f, 1e-5f) << "7 significant digits";
    EXPECT_EQ(SaveHelper::LoadString(SaveConstants::gdprAccepted, ""), "any text");
}

TEST_F(SaveHelperTest, AValueIsStoredTwiceUnderEncipheredNamesOnly) {
    SaveHelper::SaveInt(SaveConstants::totalCoins, 250);
    // A one-digit and a two-digit suffix show that the name grows with the key: one more character
    // makes it two longer, 22 against 24.
    SaveHelper::SaveInt(SaveConstants::levelStar + "7", 3);
    SaveHelper::SaveInt(SaveConstants::levelStar + "12", 2);

    EXPECT_FALSE(Prefs::HasKey(SaveConstants::totalCoins));
    const std::string value = ValueEntry(SaveConstants::totalCoins);
    const std::string control = ControlEntry(SaveConstants::totalCoins);
    EXPECT_EQ(value.size(), 20u);
    EXPECT_NE(value, control);
    // The values are enciphered like the names, each copy with the key of its own kind.
    EXPECT_EQ(Prefs::GetString(value), Ascii(StringEncryptor::EncryptStr(u"250")));
    EXPECT_EQ(Prefs::GetString(control), Ascii(StringEncryptor::EncryptStrControl(u"250")));
    EXPECT_EQ(ValueEntry(SaveConstants::levelStar + "7").size(), 22u);
    EXPECT_TRUE(Prefs::HasKey(ControlEntry(SaveConstants::levelStar + "12")));
    EXPECT_EQ(ControlEntry(SaveConstants::levelStar + "12").size(), 24u);
}

TEST_F(SaveHelperTest, ACopyMissingOrDisagreeingMakesTheValueAbsent) {
    const std::string& key = SaveConstants::totalCoins;
    SaveHelper::SaveInt(key, 250);
    // With only the value copy left there is nothing to compare it with, so the key counts as
    // absent.
    Prefs::DeleteKey(ControlEntry(key));
    EXPECT_FALSE(SaveHelper::HasKey(key));
    EXPECT_EQ(SaveHelper::LoadInt(key, 0), 0);

    SaveHelper::SaveInt(key, 250);
    // The new text is valid cipher output and reads as 99999, but the control copy still says 250.
    // Changing one copy alone therefore gives neither number.
    Prefs::SetString(ValueEntry(key), Ascii(StringEncryptor::EncryptStr(u"99999")));
    EXPECT_FALSE(SaveHelper::HasKey(key));
    EXPECT_EQ(SaveHelper::LoadInt(key, 0), 0);
    EXPECT_EQ(SaveHelper::LoadString(key, "absent"), "absent");

    SaveHelper::SaveInt(key, 300);
    EXPECT_EQ(SaveHelper::LoadInt(key, 0), 300) << "the next save repairs the pair";
}

TEST_F(SaveHelperTest, StoredTextIsParsedLeniently) {
    // An empty optional means that the text does not parse as that type, so the load has to give
    // the caller's default.
    struct Case {
        const char* text;
        std::optional<int> asInt;
        std::optional<float> asFloat;
        std::optional<bool> asBool;
    };
    // A text can suit one type and not another. "1.5" is a float but no int, "(2)" is -2 as a
    // float, and 99999999999 is too large for an int but not for a float. At the end, 1e39 is
    // beyond the float range.
    const Case cases[] = {
        {" 42 ", 42, 42.0f, {}},
        {"+7", 7, 7.0f, {}},
        {"1.5", {}, 1.5f, {}},
        {"1,234.5", {}, 1234.5f, {}},
        {"(2)", {}, -2.0f, {}},
        {"1E+03", {}, 1000.0f, {}},
        {"99999999999", {}, 99999999999.0f, {}},
        {"abc", {}, {}, {}},
        {"", {}, {}, {}},
        {"true", {}, {}, true},
        {" FALSE ", {}, {}, false},
        {"\xC2\xA4"
         "2.5",
         {},
         2.5f,
         {}},
        {"7\xC2\xA4", {}, 7.0f, {}},
        // Not a usable number, whatever the float parse makes of it.
        {"NaN", {}, {}, {}},
        {"Infinity", {}, {}, {}},
        {"-Infinity", {}, {}, {}},
        {"1e39", {}, {}, {}},
    };
    const std::string& key = SaveConstants::coinsCollected;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        SaveHelper::SaveString(key, c.text);
        // No row parses to -1, so that result can only be the default.
        EXPECT_EQ(SaveHelper::LoadInt(key, -1), c.asInt.value_or(-1));
        EXPECT_EQ(SaveHelper::LoadFloat(key, -1.0f), c.asFloat.value_or(-1.0f));
        // Loaded with both defaults, since a single one could not tell a parsed bool from a
        // fallback.
        EXPECT_EQ(SaveHelper::LoadBool(key, false), c.asBool.value_or(false));
        EXPECT_EQ(SaveHelper::LoadBool(key, true), c.asBool.value_or(true));
    }
}

TEST_F(SaveHelperTest, TextTheCipherCannotReadLoadsAsTheDefault) {
    const std::string& key = SaveConstants::totalCoins;
    const std::string last(1, static_cast<char>(XOREncryptionDecryption::_b64[64]));
    // Neither copy can be deciphered here. The load must give the default and let no exception
    // out.
    StoreRawPair(key, last + "P", last + "P");
    EXPECT_FALSE(SaveHelper::HasKey(key));
    EXPECT_EQ(SaveHelper::LoadInt(key, 5), 5);
    EXPECT_EQ(SaveHelper::LoadString(key, "default"), "default");

    // Now the value copy is good and reads as 12, and only the control copy is unreadable; the
    // default is still returned.
    StoreRawPair(key, Ascii(StringEncryptor::EncryptStr(u"12")), "P" + last);
    EXPECT_EQ(SaveHelper::LoadInt(key, 5), 5);
}

TEST_F(SaveHelperTest, ValuesReadBackTheSameUnderAnyCulture) {
    // With this culture a number formatted the local way would hold a comma and a U+2212 minus.
    // The three values cover both, and the loads under the invariant culture show that the stored
    // text does not depend on the setting.
    Culture::SetCurrent(kComma);
    SaveHelper::SaveFloat(SaveConstants::sfxVolume, 0.85f);
    SaveHelper::SaveFloat(SaveConstants::yourBest + "3", -1234.5f);
    SaveHelper::SaveInt(SaveConstants::totalCoins, -40);
    Culture::SetCurrent(Culture::Invariant());
    Restart();
    EXPECT_EQ(SaveHelper::LoadFloat(SaveConstants::sfxVolume, 0), 0.85f);
    EXPECT_EQ(SaveHelper::LoadFloat(SaveConstants::yourBest + "3", 0), -1234.5f);
    EXPECT_EQ(SaveHelper::LoadInt(SaveConstants::totalCoins, 0), -40);

    SaveHelper::SaveFloat(SaveConstants::sensitivity, 1.5f);
    // The other direction: values saved under either culture are now read with the comma culture
    // active.
    Culture::SetCurrent(kComma);
    EXPECT_EQ(SaveHelper::LoadFloat(SaveConstants::sensitivity, 0), 1.5f);
    EXPECT_EQ(SaveHelper::LoadFloat(SaveConstants::sfxVolume, 0), 0.85f);
}

// A code unit that the value key accepts and the control key refuses, so a save fails half-way through.
std::optional<char16_t> RefusedByControlKeyOnly() {
    // Tries the code units from 0x80 to 0xFF one by one. The results of the calls are dropped,
    // since only the out_of_range exception matters. A unit refused by the value key is skipped,
    // because a save would then stop at the first copy.
    for (char16_t c = 0x80; c < 0x100; ++c) {
        const std::u16string text(1, c);
        try {
            StringEncryptor::EncryptStr(text);
        } catch (const std::out_of_range&) {
            continue;
        }
        try {
            StringEncryptor::EncryptStrControl(text);
        } catch (const std::out_of_range&) {
            return c;
        }
    }
    // No such unit exists with the current keys; the test stops at its ASSERT_TRUE in that case.
    return std::nullopt;
}

// Builds the two-byte form, which covers U+0080 to U+07FF. For example 0xE9 gives 0xC3 from its
// top bits and 0xA9 from its low six.
std::string Utf8(char16_t c) { return {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))}; }

TEST_F(SaveHelperTest, AValueTheCipherRefusesIsLoggedAndLeavesTheStoredPairIntact) {
    const auto refused = RefusedByControlKeyOnly();
    ASSERT_TRUE(refused);
    const std::string& key = SaveConstants::selectedCar;
    SaveHelper::SaveInt(key, 3);
    engine::LogCapture log;
    // The value copy can be enciphered and the control copy cannot. Reading 3 afterwards proves
    // that neither entry was replaced; a new value copy beside the old control copy would make the
    // pair disagree and lose the 3.
    SaveHelper::SaveString(key, Utf8(*refused));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_EQ(SaveHelper::LoadInt(key, 0), 3);

    SaveHelper::SaveInt("\xC4\x80", 1);  // U+0100: refused with any key
    // This time the key itself is refused. HasKey has to answer false without throwing, and it
    // logs nothing: the count of 2 is one for each failed save.
    EXPECT_FALSE(SaveHelper::HasKey("\xC4\x80"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
}

TEST_F(SaveHelperTest, DeleteAllKeysRemovesEveryEntryAndWriteToDiscSaves) {
    SaveHelper::SaveInt(SaveConstants::totalCoins, 250);
    // Written without SaveHelper, to show that DeleteAllKeys empties the whole preference store,
    // including the plain entries of other code.
    Prefs::SetInt("points", 10);
    SaveHelper::WriteToDisc();
    EXPECT_TRUE(std::filesystem::exists(dir_ / Prefs::kFileName));

    SaveHelper::DeleteAllKeys();
    // Reopening the store shows that the deletion lasts and the entries do not come back from
    // disk.
    Restart();
    EXPECT_FALSE(SaveHelper::HasKey(SaveConstants::totalCoins));
    EXPECT_FALSE(Prefs::HasKey("points"));
}

}  // namespace
}  // namespace game_test
