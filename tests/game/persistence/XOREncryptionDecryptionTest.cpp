/*
 * Pins down the cipher behind the stored text. Encode combines each code unit with a letter of the
 * repeating key and writes the result as two symbols of a 65-character alphabet; Decode reverses
 * this. The tests cover round trips, the exact stored form, damaged input and the inputs that
 * throw. Cipher is static, so no test depends on another.
 */
#include "game/persistence/XOREncryptionDecryption.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

namespace game_test {
namespace {

using game::XOREncryptionDecryption;
using Cipher = XOREncryptionDecryption;

const std::u16string kKey = u"qarvedlom";
// The 65th symbol, at index 64. Encode never produces it, so it serves as damaged input for
// Decode.
constexpr char16_t kLastSymbol = Cipher::_b64[64];

std::u16string AllAscii() {
    std::u16string text;
    // Starts at 0, so the text holds a NUL character; it is built by push_back because a literal
    // would end there.
    for (char16_t c = 0; c < 128; ++c) text.push_back(c);
    return text;
}

TEST(XOREncryptionDecryptionTest, AlphabetHoldsSixtyFiveDistinctPrintableCharacters) {
    ASSERT_EQ(Cipher::_b64.size(), 65u);
    // A repeated character would make the lookup from symbol to index ambiguous.
    EXPECT_EQ(std::set<char16_t>(Cipher::_b64.begin(), Cipher::_b64.end()).size(), 65u);
    for (char16_t c : Cipher::_b64) EXPECT_TRUE(c > u' ' && c < 127) << static_cast<int>(c);
}

TEST(XOREncryptionDecryptionTest, AsciiTextRoundTripsAsTwoSymbolsPerCodeUnit) {
    const std::u16string texts[] = {u"",       u"0", u"True", u"-12.5", u"1.234568E+07", u"bbbfdt5445", u"lvlsrr311119",
                                    AllAscii()};
    for (const std::u16string& key : {kKey, std::u16string(u"tisnupeho"), std::u16string(u"zzzzzzzzz")}) {
        for (const std::u16string& text : texts) {
            const std::u16string encoded = Cipher::Encode(text, key);
            EXPECT_EQ(encoded.size(), 2 * text.size());
            for (char16_t s : encoded) EXPECT_NE(s, kLastSymbol);
            EXPECT_EQ(Cipher::Decode(encoded, key), text);
        }
    }
}

// Traced for '2' (0x32) with 'q' (0x71): the XOR gives 0x43, plus 9 is 0x4C, and the halves 4 and
// C become '9' and 't'. The '0' meets 'r' and gives 0x4B, so its pair starts with '9' as well.
TEST(XOREncryptionDecryptionTest, StoredFormIsStable) {
    // Saves written before must stay readable: the alphabet and the keys are part of the stored format.
    EXPECT_EQ(Cipher::Encode(u"250", kKey), u"9tO79A");
    EXPECT_EQ(Cipher::Encode(u"True", u"tisnupeho"), u"JmcQPZ-Q");
}

TEST(XOREncryptionDecryptionTest, KeyRepeatsEveryKeyLengthCharacters) {
    // Eleven characters against nine key letters, so the key wraps once.
    const std::u16string text = u"abcdefghijk";
    const std::u16string a = Cipher::Encode(text, u"qarvedlom");
    const std::u16string b = Cipher::Encode(text, u"xarvedlom");
    for (size_t i = 0; i < text.size(); ++i) {
        // True for characters 0 and 9, the only two that meet the first key letter, which is the
        // one letter that differs between the keys.
        const bool usesFirstLetter = i % 9 == 0;
        EXPECT_EQ(a.substr(2 * i, 2) != b.substr(2 * i, 2), usesFirstLetter) << "character " << i;
    }
}

TEST(XOREncryptionDecryptionTest, OddSymbolCountDropsTheIncompleteTail) {
    const std::u16string encoded = Cipher::Encode(u"abc", kKey);
    // Five of six symbols hold two whole characters and half of the third, which is dropped.
    EXPECT_EQ(Cipher::Decode(encoded.substr(0, 5), kKey), u"ab");
    EXPECT_EQ(Cipher::Decode(encoded + u"P", kKey), u"abc");
    EXPECT_EQ(Cipher::Decode(u"P", kKey), u"");
}

TEST(XOREncryptionDecryptionTest, AlteredTextDecodesToOtherTextWithoutError) {
    EXPECT_EQ(Cipher::Decode(u"!!~~ ", kKey).size(), 2u) << "symbols outside the alphabet read as nibble 0";
    std::u16string encoded = Cipher::Encode(u"250", kKey);
    // Moves the first symbol of the '5' four places on; the modulo of 64 keeps it off the last
    // symbol, which is tested separately.
    encoded[2] = Cipher::_b64[(Cipher::_b64.find(encoded[2]) + 4) % 64];
    EXPECT_NE(Cipher::Decode(encoded, kKey), u"250");
    // The phase is the position within a group of four symbols; the last symbol is tolerated in
    // phases 1 to 3.
    for (int phase = 1; phase < 4; ++phase) {
        std::u16string text(4, u'P');
        text[static_cast<size_t>(phase)] = kLastSymbol;
        EXPECT_NO_THROW(Cipher::Decode(text, kKey)) << "phase " << phase;
    }
}

TEST(XOREncryptionDecryptionTest, LastSymbolInPhaseZeroFailsToDecode) {
    EXPECT_THROW(Cipher::Decode(std::u16string(1, kLastSymbol) + u"P", kKey), std::out_of_range);
    // The fifth symbol is in phase 0 again. It throws although it is an incomplete tail, which for
    // other symbols is simply dropped.
    EXPECT_THROW(Cipher::Decode(u"PKCE" + std::u16string(1, kLastSymbol), kKey), std::out_of_range);
}

TEST(XOREncryptionDecryptionTest, CodeUnitsAboveAsciiFailDependingOnTheKeyLetter) {
    // 0x8F meets 'q' (0x71): 0x8F ^ 0x71 = 0xFE, plus 9 is past 8 binary digits; with 'a' it stays below.
    EXPECT_THROW(Cipher::Encode(u"\u008F", u"qqqqqqqqq"), std::out_of_range);
    // 0x8F ^ 0x61 = 0xEE, plus 9 is 0xF7, which still fits in 8 binary digits.
    EXPECT_EQ(Cipher::Decode(Cipher::Encode(u"\u008F", u"aaaaaaaaa"), u"aaaaaaaaa"), u"\u008F");
    // A code unit of 0x100 keeps its ninth bit whatever the key letter, as those lie below 0x80.
    EXPECT_THROW(Cipher::Encode(u"ok\u0100", kKey), std::out_of_range);
}

TEST(XOREncryptionDecryptionTest, EmptyKeyIsRefused) {
    EXPECT_THROW(Cipher::Encode(u"a", u""), std::invalid_argument);
    EXPECT_THROW(Cipher::Decode(u"PK", u""), std::invalid_argument);
    // With no text no key letter is needed, so an empty key passes here.
    EXPECT_EQ(Cipher::Encode(u"", u""), u"");
}

TEST(XOREncryptionDecryptionTest, BinToDecParsesBaseTwo) {
    EXPECT_EQ(Cipher::BinToDec(u"0"), 0);
    EXPECT_EQ(Cipher::BinToDec(u"0000"), 0);
    EXPECT_EQ(Cipher::BinToDec(u"1010"), 10);
    EXPECT_EQ(Cipher::BinToDec(u"11111111"), 255);
    // Thirty-two ones fill the whole int and read as two's complement, hence -1 and not an error.
    EXPECT_EQ(Cipher::BinToDec(u"11111111111111111111111111111111"), -1);
    for (const char16_t* bad : {u"", u"102", u"1 0", u"111111111111111111111111111111111"}) {
        EXPECT_THROW(Cipher::BinToDec(bad), std::invalid_argument);
    }
}

}  // namespace
}  // namespace game_test
