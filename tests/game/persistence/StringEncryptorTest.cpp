/*
 * Checks the two-key encryption of stored text: EncryptStr and EncryptStrControl turn one text
 * into two different forms, each readable only through its own decrypting method. The keys are
 * process-wide state changed through SetKeys, which accepts or refuses a pair as a whole, so the
 * tests also check which pairs are refused and that a refusal changes nothing.
 */
#include "game/persistence/StringEncryptor.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace game_test {
namespace {

using game::StringEncryptor;

class StringEncryptorTest : public ::testing::Test {
protected:
    // The key pair outlives a test, so one set by a test would otherwise reach the next.
    void TearDown() override { StringEncryptor::SetKeys({}); }
};

TEST_F(StringEncryptorTest, ValueAndControlCopiesDifferAndReadBackOnlyWithTheirOwnKey) {
    const std::u16string name = u"bbbfdt5445";
    const std::u16string value = StringEncryptor::EncryptStr(name);
    const std::u16string control = StringEncryptor::EncryptStrControl(name);
    EXPECT_NE(value, control);
    // Ten characters become twenty symbols, two for each.
    EXPECT_EQ(value.size(), 20u);
    EXPECT_EQ(StringEncryptor::DecryptStr(value), name);
    EXPECT_EQ(StringEncryptor::DecryptStrControl(control), name);
    EXPECT_NE(StringEncryptor::DecryptStr(control), name);
    EXPECT_NE(StringEncryptor::DecryptStrControl(value), name);
}

TEST_F(StringEncryptorTest, DefaultKeysAreNineDifferentLowerCaseLetters) {
    const auto& keys = StringEncryptor::Keys();
    EXPECT_NE(keys.valueKey, keys.controlKey);
    engine::LogCapture log;
    // Passing the defaults back in puts them through the same checks as a new pair; acceptance
    // without an error is what proves their form.
    EXPECT_TRUE(StringEncryptor::SetKeys(keys));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(StringEncryptorTest, ReplacedKeysChangeTheStoredForm) {
    const std::u16string before = StringEncryptor::EncryptStr(u"250");
    ASSERT_TRUE(StringEncryptor::SetKeys({u"abcdefghi", u"ihgfedcba"}));
    EXPECT_EQ(StringEncryptor::Keys().valueKey, u"abcdefghi");
    EXPECT_NE(StringEncryptor::EncryptStr(u"250"), before);
    // Text encrypted under the old keys no longer reads back, so changing the keys makes existing
    // saves unreadable.
    EXPECT_NE(StringEncryptor::DecryptStr(before), u"250");
}

TEST_F(StringEncryptorTest, UnsuitableKeysAreRefusedAndTheOldOnesKept) {
    // Each row breaks one rule: empty, eight letters, ten letters, a capital, a digit, two equal
    // keys, and a letter outside a to z in a control key of the right length.
    const StringEncryptor::CipherKeys bad[] = {
        {u"", u"ihgfedcba"},
        {u"abcdefgh", u"ihgfedcba"},
        {u"abcdefghij", u"ihgfedcba"},
        {u"Abcdefghi", u"ihgfedcba"},
        {u"abcdefgh1", u"ihgfedcba"},
        {u"abcdefghi", u"abcdefghi"},
        {u"abcdefghi", u"ihgfedc\u00E9a"},
    };
    const auto before = StringEncryptor::Keys();
    for (const auto& keys : bad) {
        engine::LogCapture log;
        EXPECT_FALSE(StringEncryptor::SetKeys(keys));
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
        // Both halves are compared, since most rows pair a bad value key with a good control key
        // that must not be taken over alone.
        EXPECT_EQ(StringEncryptor::Keys().valueKey, before.valueKey);
        EXPECT_EQ(StringEncryptor::Keys().controlKey, before.controlKey);
    }
}

}  // namespace
}  // namespace game_test
