/*
 * Turns text into its value copy or control copy and back by passing it to the cipher with one of
 * two keys held here. Both directions read the keys at the moment of the call, so a SetKeys
 * belongs before the first text is stored or read.
 */
#include "game/persistence/StringEncryptor.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/persistence/XOREncryptionDecryption.h"

namespace game {
namespace {

constexpr size_t kKeyLength = 9;

// Built on first use, so even a call during static initialisation finds the default keys.
StringEncryptor::CipherKeys& CurrentKeys() {
    static StringEncryptor::CipherKeys keys;
    return keys;
}

// An ASCII unit XORed with a lower-case letter stays below 128; adding the key length gives at
// most 127 + 9 = 136, which fits the cipher's eight binary digits.
bool IsValidKey(std::u16string_view key) {
    return key.size() == kKeyLength &&
           std::all_of(key.begin(), key.end(), [](char16_t c) { return c >= u'a' && c <= u'z'; });
}

}  // namespace

const StringEncryptor::CipherKeys& StringEncryptor::Keys() { return CurrentKeys(); }

bool StringEncryptor::SetKeys(const CipherKeys& keys) {
    if (!IsValidKey(keys.valueKey) || !IsValidKey(keys.controlKey) || keys.valueKey == keys.controlKey) {
        engine::Log::Error("StringEncryptor: keys refused; each must be 9 lower-case letters, the two different");
        return false;
    }
    // Both keys change together; after a refusal the former pair stays in force.
    CurrentKeys() = keys;
    return true;
}

std::u16string StringEncryptor::EncryptStr(std::u16string_view valueStr) {
    return XOREncryptionDecryption::Encode(valueStr, Keys().valueKey);
}

std::u16string StringEncryptor::EncryptStrControl(std::u16string_view valueStr) {
    return XOREncryptionDecryption::Encode(valueStr, Keys().controlKey);
}

std::u16string StringEncryptor::DecryptStr(std::u16string_view valueStr) {
    return XOREncryptionDecryption::Decode(valueStr, Keys().valueKey);
}

std::u16string StringEncryptor::DecryptStrControl(std::u16string_view valueStr) {
    return XOREncryptionDecryption::Decode(valueStr, Keys().controlKey);
}

}  // namespace game
