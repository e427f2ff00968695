#pragma once
#include <string>
#include <string_view>

namespace game {

// Reversible character cipher: each 16-bit code unit becomes two symbols of a 65-symbol alphabet, mixed with a
// repeating key. It detects nothing by itself; tampering is caught by comparing two copies under different keys.
// Failures throw std::out_of_range (a code unit the key cannot carry, or the alphabet's last symbol in phase 0)
// and std::invalid_argument (an empty key, a text that is not binary digits).
class XOREncryptionDecryption {
public:
    // A symbol's position is its value; enciphering uses only the first 64.
    static constexpr std::u16string_view _b64 = u"PKCEek-8JBcIyUDr9isQNnOz42G0FgL6HYpaum1Vlf5XwAdhMt_Sobv73WTxjZqR.";

    static std::u16string Encode(std::u16string_view data, std::u16string_view key);
    static std::u16string Decode(std::u16string_view data, std::u16string_view key);
    static int BinToDec(std::u16string_view binary);

private:
    static std::u16string DecToBinary(int value, int length);
    static std::u16string GetB64FromN(int n);
    static int GetNFromB64(char16_t n);
};

}  // namespace game
