/*
 * Enciphers text by way of a string of binary digits. Encode XORs each code unit with the next key
 * unit, adds the key length, writes the sum as eight digits and turns each group of four into a
 * symbol; Decode undoes these steps in reverse order. Two counters must run alike in both: `j`
 * walks the key once per code unit, `k` cycles through four phases once per symbol.
 */
#include "game/persistence/XOREncryptionDecryption.h"

#include <cstdint>
#include <stdexcept>

namespace game {
namespace {

constexpr int kUnitDigits = 8;
constexpr int kSymbolDigits = 4;
constexpr int kPhases = 4;
constexpr size_t kMaxBinaryDigits = 32;

// The key position is taken modulo the key's size, which must not be zero. Empty data never gets
// that far, so it passes with an empty key and gives an empty result.
void RequireKey(std::u16string_view data, std::u16string_view key) {
    if (key.empty() && !data.empty()) throw std::invalid_argument("cipher key is empty");
}

}  // namespace

std::u16string XOREncryptionDecryption::Encode(std::u16string_view data, std::u16string_view key) {
    RequireKey(data, key);
    const int keyLength = static_cast<int>(key.size());
    std::u16string bits;
    bits.reserve(data.size() * kUnitDigits);
    size_t j = 0;
    for (char16_t c : data) {
        // The sum must be at most 255. With a 9-unit key, 'A' (65) under 'q' (113) gives 48 + 9 =
        // 57, or 00111001.
        bits += DecToBinary(keyLength + (c ^ key[j]), kUnitDigits);
        j = (j + 1) % key.size();
    }
    std::u16string result;
    result.reserve(bits.size() / kSymbolDigits);
    int k = 0;
    for (size_t i = 0; i + kSymbolDigits <= bits.size(); i += kSymbolDigits) {
        const int n = BinToDec(std::u16string_view(bits).substr(i, kSymbolDigits));
        // The nibble picks a group of four symbols and the phase one within it, so the index is at
        // most 4 * 15 + 3 = 63. The nibbles 3 and 9 of 57 become 12 and 37, the symbols "ym".
        result += GetB64FromN(kPhases * n + k);
        k = (k + 1) % kPhases;
    }
    return result;
}

std::u16string XOREncryptionDecryption::Decode(std::u16string_view data, std::u16string_view key) {
    RequireKey(data, key);
    const int keyLength = static_cast<int>(key.size());
    std::u16string bits;
    bits.reserve(data.size() * kSymbolDigits);
    int k = 0;
    for (char16_t symbol : data) {
        // Truncates toward zero, so a symbol outside the alphabet (-1) reads as the nibble 0.
        const int d = (GetNFromB64(symbol) - k) / kPhases;
        bits += DecToBinary(d, kSymbolDigits);
        k = (k + 1) % kPhases;
    }
    std::u16string result;
    result.reserve(bits.size() / kUnitDigits);
    size_t j = 0;
    // Eight digits need two symbols; an odd last symbol is dropped.
    for (size_t i = 0; i + kUnitDigits <= bits.size(); i += kUnitDigits) {
        const int b = BinToDec(std::u16string_view(bits).substr(i, kUnitDigits));
        // The difference is negative when `b` is below the key length; the mask then keeps the low
        // 16 bits.
        result.push_back(static_cast<char16_t>(static_cast<std::uint32_t>((b - keyLength) ^ key[j]) & 0xFFFFu));
        j = (j + 1) % key.size();
    }
    return result;
}

int XOREncryptionDecryption::BinToDec(std::u16string_view binary) {
    if (binary.empty() || binary.size() > kMaxBinaryDigits) {
        throw std::invalid_argument("not a text of 1 to 32 binary digits");
    }
    std::uint32_t value = 0;
    for (char16_t c : binary) {
        if (c != u'0' && c != u'1') throw std::invalid_argument("not a binary digit");
        // Shifting unsigned keeps all 32 digits well defined; 32 ones come back as -1.
        value = (value << 1) | static_cast<std::uint32_t>(c - u'0');
    }
    return static_cast<int>(value);
}

// Pads with zeros on the left: 57 in 8 digits is 00111001. Values below zero count as 0, which
// Decode needs for an unknown symbol in phase 3, where (-1 - 3) / 4 is -1.
std::u16string XOREncryptionDecryption::DecToBinary(int value, int length) {
    std::u16string digits;
    for (auto v = static_cast<std::uint32_t>(value > 0 ? value : 0); v > 0; v >>= 1) {
        digits.insert(digits.begin(), static_cast<char16_t>(u'0' + (v & 1u)));
    }
    if (static_cast<int>(digits.size()) > length) {
        throw std::out_of_range(std::to_string(value) + " needs more than " + std::to_string(length) +
                                " binary digits");
    }
    return std::u16string(static_cast<size_t>(length) - digits.size(), u'0') + digits;
}

std::u16string XOREncryptionDecryption::GetB64FromN(int n) {
    return std::u16string(1, _b64.at(static_cast<size_t>(n)));
}

int XOREncryptionDecryption::GetNFromB64(char16_t n) {
    const size_t position = _b64.find(n);
    return position == std::u16string_view::npos ? -1 : static_cast<int>(position);
}

}  // namespace game
