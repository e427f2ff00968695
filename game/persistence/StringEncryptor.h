#pragma once
#include <string>
#include <string_view>

namespace game {

// Binds the cipher to the two keys of front-end A's store: the value copy and the control copy.
class StringEncryptor {
public:
    // Settings of the store. Text stored under other keys cannot be read back.
    struct CipherKeys {
        std::u16string valueKey = u"qarvedlom";
        std::u16string controlKey = u"tisnupeho";
    };

    static const CipherKeys& Keys();
    // Refused (false, logged) unless both keys are 9 lower-case ASCII letters and differ: shorter or other keys
    // would refuse plain ASCII text, and equal keys would make the control copy no check at all.
    static bool SetKeys(const CipherKeys& keys);

    static std::u16string EncryptStr(std::u16string_view valueStr);
    static std::u16string EncryptStrControl(std::u16string_view valueStr);
    static std::u16string DecryptStr(std::u16string_view valueStr);
    static std::u16string DecryptStrControl(std::u16string_view valueStr);
};

}  // namespace game
