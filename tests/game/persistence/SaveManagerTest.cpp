/*
 * Checks that progress and settings held in the Globals statics and in AudioManager pass through
 * SaveManager into the store and back. A test sets the statics, calls the savers, and then loads
 * again, often after RestartProcess has wiped Globals so that the loaded values can come only from
 * the store. Every stored value has two entries, one written with the value key and one with the
 * control key, and some tests go past SaveManager to damage one of the two. SaveHelper serves to
 * seed or inspect a single stored value without touching Globals.
 */
#include "game/persistence/SaveManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

#include "engine/core/Prefs.h"
#include "game/menus/audio/AudioManager.h"
#include "game/persistence/Globals.h"
#include "game/persistence/SaveConstants.h"
#include "game/persistence/SaveHelper.h"
#include "game/persistence/StringEncryptor.h"
#include "tests/support/engine/HeadlessFixture.h"

namespace game_test {
namespace {

using game::AudioManager;
using game::Globals;
using game::SaveConstants;
using game::SaveHelper;
using game::SaveManager;
using game::StringEncryptor;

// Narrows each code unit to one char, which loses nothing only while the text is ASCII.
std::string Ascii(const std::u16string& text) { return std::string(text.begin(), text.end()); }
std::u16string Wide(const std::string& text) { return std::u16string(text.begin(), text.end()); }
// Entry names are encrypted too, so a test that wants to reach an entry directly in Prefs has to
// build its name this way; the plain key would miss it.
std::string ValueEntry(const std::string& key) { return Ascii(StringEncryptor::EncryptStr(Wide(key))); }
// The same plain key under the control key gives a different entry name, so one copy can be
// deleted while the other stays.
std::string ControlEntry(const std::string& key) { return Ascii(StringEncryptor::EncryptStrControl(Wide(key))); }

class SaveManagerTest : public engine_test::HeadlessFixture {
protected:
    // Globals is static state shared by the whole test binary, so it is reset on both sides: on
    // entry against what other tests left, on exit for those that follow.
    SaveManagerTest() { Globals::Reset(); }
    ~SaveManagerTest() override { Globals::Reset(); }

    // What start-up loads, as a fresh process would.
    void LoadEverything() {
        SaveManager::LoadSettings();
        SaveManager::LoadCoins();
        SaveManager::LoadCars();
        SaveManager::LoadLevelStars();
        SaveManager::LoadSelectedCar();
    }

    // Resetting Globals after the restart matters: values left in memory would let a loader that
    // reads nothing pass unnoticed.
    void RestartProcess() {
        runtime.Restart();
        Globals::Reset();
    }
};

TEST_F(SaveManagerTest, AnEmptyStoreLoadsAFirstStart) {
    LoadEverything();

    EXPECT_EQ(Globals::totalCoins, 0);
    for (int car = 0; car < Globals::kCarCount; ++car) EXPECT_FALSE(Globals::availableCars[car]) << car;
    // Level 0 starts open with 0 stars, while the others start at -1; the next loop therefore
    // begins at 1.
    EXPECT_EQ(Globals::levelStars[0], 0);
    for (int level = 1; level < Globals::kLevelCount; ++level) EXPECT_EQ(Globals::levelStars[level], -1) << level;
    for (int level = 0; level < Globals::kLevelCount; ++level)
        EXPECT_EQ(Globals::levelBestTimes[level], 9999.0f) << level;
    EXPECT_EQ(Globals::selectedCar, 0);
    EXPECT_EQ(Globals::sensitivity, 0.5f);
    EXPECT_EQ(Globals::controlMode, Globals::ControlMode::TOUCH);
    EXPECT_FALSE(Globals::appRated);
    EXPECT_FALSE(AudioManager::Instance()->isMuted);
    EXPECT_EQ(AudioManager::Instance()->SfxVolume(), 0.85f);
    // This flag defaults to true while the GDPR one defaults to false. Both loaders return the
    // value instead of filling a Globals field.
    EXPECT_TRUE(SaveManager::LoadWillAuthGoogle());
    EXPECT_FALSE(SaveManager::LoadGDPRAccepted());
    EXPECT_EQ(SaveManager::LoadCoinsCollected(), 0);
}

TEST_F(SaveManagerTest, ProgressAndSettingsSurviveARestart) {
    Globals::totalCoins = 1234;
    Globals::availableCars = {true, false, true, false, true};
    for (int level = 0; level < Globals::kLevelCount; ++level) {
        // Cycles through -1, 0, 1, 2, so level 0 gets -1 and level 3 gets 2, and each kind of
        // value is stored.
        Globals::levelStars[level] = level % 4 - 1;
        // Quarters are exact in binary floating point, so the exact comparison after loading tests
        // the storage and not rounding in this sum.
        Globals::levelBestTimes[level] = 30.25f + static_cast<float>(level);
    }
    Globals::selectedCar = 4;
    Globals::sensitivity = 0.7f;
    Globals::controlMode = Globals::ControlMode::TILT;
    Globals::appRated = true;
    // Mute and volume live in AudioManager, not in Globals; they must be set before SaveSettings,
    // which stores them with the other settings.
    AudioManager::Instance()->MuteMenuMusic(true);
    AudioManager::Instance()->SetSfxVolume(0.3f);
    SaveManager::SaveCoins();
    SaveManager::SaveCars();
    SaveManager::SaveLevelStars();
    SaveManager::SaveSelectedCar();
    SaveManager::SaveSettings();
    SaveManager::SaveWillAuthGoogle(false);
    SaveManager::SaveGDPRAccepted(true);
    // The store is still empty, so the count goes from 0 to 40.
    SaveManager::AddAndSaveCoinsCollected(40);

    RestartProcess();
    LoadEverything();

    EXPECT_EQ(Globals::totalCoins, 1234);
    EXPECT_EQ(Globals::availableCars, (std::array<bool, 5>{true, false, true, false, true}));
    EXPECT_EQ(Globals::levelStars[0], 0);  // stored -1, raised
    for (int level = 1; level < Globals::kLevelCount; ++level) EXPECT_EQ(Globals::levelStars[level], level % 4 - 1);
    for (int level = 0; level < Globals::kLevelCount; ++level)
        EXPECT_EQ(Globals::levelBestTimes[level], 30.25f + static_cast<float>(level));
    EXPECT_EQ(Globals::selectedCar, 4);
    EXPECT_EQ(Globals::sensitivity, 0.7f);
    EXPECT_EQ(Globals::controlMode, Globals::ControlMode::TILT);
    EXPECT_TRUE(Globals::appRated);
    EXPECT_TRUE(AudioManager::Instance()->isMuted);
    EXPECT_EQ(AudioManager::Instance()->SfxVolume(), 0.3f);
    // Both flags were saved as the opposite of their defaults, so a loader that fell back to its
    // default would fail here.
    EXPECT_FALSE(SaveManager::LoadWillAuthGoogle());
    EXPECT_TRUE(SaveManager::LoadGDPRAccepted());
    EXPECT_EQ(SaveManager::LoadCoinsCollected(), 40);
}

TEST_F(SaveManagerTest, WithoutTheMenuAudioRegisteredTheSettingsKeepTheStoredSoundValues) {
    AudioManager::Instance()->MuteMenuMusic(true);
    AudioManager::Instance()->SetSfxVolume(0.3f);
    // Puts a known pair in the store, muted and 0.3, while the audio is still registered; the
    // later save must leave both alone.
    SaveManager::SaveSettings();
    const SaveManager::SoundAccess registered = SaveManager::sound;
    // With an empty SoundAccess, saving and loading settings have no audio to read from or write
    // to.
    SaveManager::sound = {};
    // One setting of each kind is changed: the sensitivity must reach the store as 0.9, while the
    // volume of 0.6 must stay in memory only.
    Globals::sensitivity = 0.9f;
    AudioManager::Instance()->SetSfxVolume(0.6f);
    SaveManager::SaveSettings();
    SaveManager::LoadSettings();
    // The hooks are static, so they go back before the checks and later tests find the audio
    // registered again.
    SaveManager::sound = registered;
    EXPECT_EQ(AudioManager::Instance()->SfxVolume(), 0.6f) << "nothing applied";
    EXPECT_EQ(SaveHelper::LoadFloat(SaveConstants::sensitivity, 0), 0.9f);
    EXPECT_EQ(SaveHelper::LoadFloat(SaveConstants::sfxVolume, 0), 0.3f) << "nothing overwritten";
    EXPECT_TRUE(SaveHelper::LoadBool(SaveConstants::musicMuted, false));
}

TEST_F(SaveManagerTest, ATamperedOrDeletedCopyReadsAsTheDefault) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas below capture nothing; the key
        // comes in as the argument.
        void (*tamper)(const std::string& key);
    };
    const Case cases[] = {
        {"control copy deleted", [](const std::string& key) { engine::Prefs::DeleteKey(ControlEntry(key)); }},
        {"value copy deleted", [](const std::string& key) { engine::Prefs::DeleteKey(ValueEntry(key)); }},
        {"value copy replaced",
         [](const std::string& key) {
             // The replacement is properly encrypted and decrypts to 99999. Only its disagreement
             // with the control copy, which still holds the saved value, gives it away.
             engine::Prefs::SetString(ValueEntry(key), Ascii(StringEncryptor::EncryptStr(u"99999")));
         }},
        {"everything deleted", [](const std::string&) { SaveManager::ResetGameData(); }},
    };
    // Each pass saves both values afresh, so a case starts from complete pairs whatever the case
    // before it destroyed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Globals::totalCoins = 1000;
        Globals::levelStars[3] = 2;
        SaveManager::SaveCoins();
        SaveManager::SaveLevelStars();
        c.tamper(SaveConstants::totalCoins);
        // Stars are stored per level under the prefix followed by the level number.
        c.tamper(SaveConstants::levelStar + "3");

        RestartProcess();
        // 5 is neither the saved 1000 nor the default 0, so reading 0 afterwards proves that
        // LoadCoins wrote the default instead of leaving the old value in place.
        Globals::totalCoins = 5;
        SaveManager::LoadCoins();
        SaveManager::LoadLevelStars();

        EXPECT_EQ(Globals::totalCoins, 0);
        EXPECT_EQ(Globals::levelStars[3], -1);
    }
}

TEST_F(SaveManagerTest, LevelZeroStaysPlayableWhateverIsStored) {
    Globals::levelStars[0] = -1;
    SaveManager::SaveLevelStars();
    SaveManager::LoadLevelStars();
    EXPECT_EQ(Globals::levelStars[0], 0);

    // Breaks the pair for level 0, which then falls back to a default; the result must still be 0,
    // not the -1 other levels get.
    engine::Prefs::DeleteKey(ControlEntry(SaveConstants::levelStar + "0"));
    SaveManager::LoadLevelStars();
    EXPECT_EQ(Globals::levelStars[0], 0);
    // The raise is for level 0 alone; its neighbour stays at -1.
    EXPECT_EQ(Globals::levelStars[1], -1);

    // 0 is a lower bound for level 0 and not a fixed value, so earned stars come back unchanged.
    Globals::levelStars[0] = 3;
    SaveManager::SaveLevelStars();
    SaveManager::LoadLevelStars();
    EXPECT_EQ(Globals::levelStars[0], 3);
}

TEST_F(SaveManagerTest, AddCoinsChangesTheStoredBalanceNotTheUnsavedOne) {
    // Writes the store without touching Globals, so that the two balances disagree.
    SaveHelper::SaveInt(SaveConstants::totalCoins, 1000);
    Globals::totalCoins = 40;  // an unsaved change is dropped

    // Works from the stored balance, 1000 - 300 = 700; starting from memory would give 40 - 300 =
    // -260.
    SaveManager::AddCoins(-300);

    EXPECT_EQ(Globals::totalCoins, 700);
    EXPECT_EQ(SaveHelper::LoadInt(SaveConstants::totalCoins, 0), 700);
}

TEST_F(SaveManagerTest, TheLifetimeCoinCountOnlyGrowsInTheStore) {
    SaveHelper::SaveInt(SaveConstants::coinsCollected, 4950);
    SaveManager::AddAndSaveCoinsCollected(75);
    EXPECT_EQ(SaveManager::LoadCoinsCollected(), 5025);

    RestartProcess();
    // After the restart the 5025 exists only in the store, so 5030 shows that the addition reads
    // it from there.
    SaveManager::AddAndSaveCoinsCollected(5);
    EXPECT_EQ(SaveManager::LoadCoinsCollected(), 5030);
}

// A consistent pair that holds NaN or infinity would pass the volume's clamp: it reads as the default.
TEST_F(SaveManagerTest, ANonFiniteStoredSettingLoadsAsItsDefault) {
    for (const float stored : {NAN, INFINITY, -INFINITY}) {
        SCOPED_TRACE(stored);
        // SaveFloat writes both copies, so the pair agrees and the tamper check cannot be what
        // rejects the value.
        SaveHelper::SaveFloat(SaveConstants::sfxVolume, stored);
        SaveHelper::SaveFloat(SaveConstants::sensitivity, stored);
        // The best time of level 0; it is read by LoadLevelStars and not by LoadSettings, hence
        // the two loads below.
        SaveHelper::SaveFloat(SaveConstants::yourBest + std::string("0"), stored);
        SaveManager::LoadSettings();
        SaveManager::LoadLevelStars();
        EXPECT_EQ(AudioManager::Instance()->SfxVolume(), 0.85f);
        EXPECT_EQ(Globals::sensitivity, 0.5f);
        EXPECT_EQ(Globals::levelBestTimes[0], 9999.0f);
    }
}

TEST_F(SaveManagerTest, CoinSumsStopAtTheIntLimitsInsteadOfWrapping) {
    struct Case {
        const char* what;
        int stored, amount, expected;
    };
    // Plain int addition would overflow in the first three rows, which is undefined behaviour in
    // C++. INT_MAX - 10 + 500 must give INT_MAX, and INT_MIN + 5 - 100 must give INT_MIN.
    const Case cases[] = {
        {"a balance near the top", INT_MAX - 10, 500, INT_MAX},
        {"a balance at the top", INT_MAX, 1, INT_MAX},
        {"a spend far below the bottom", INT_MIN + 5, -100, INT_MIN},
        {"an ordinary sum", 250, 50, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The start value goes into the store because AddCoins adds to the stored balance and
        // ignores the one in Globals.
        SaveHelper::SaveInt(SaveConstants::totalCoins, c.stored);
        SaveManager::AddCoins(c.amount);
        EXPECT_EQ(Globals::totalCoins, c.expected);
        EXPECT_EQ(SaveHelper::LoadInt(SaveConstants::totalCoins, 0), c.expected);

        // The lifetime count has its own key and its own adding method, so the same limits are
        // checked there separately.
        SaveHelper::SaveInt(SaveConstants::coinsCollected, c.stored);
        SaveManager::AddAndSaveCoinsCollected(c.amount);
        EXPECT_EQ(SaveManager::LoadCoinsCollected(), c.expected);
    }
}

}  // namespace
}  // namespace game_test
