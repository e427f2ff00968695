#pragma once
#include <string>

namespace game {

// Front-end A's typed values, each stored twice: a value copy and a control copy under their own enciphered
// names and texts. A value is present only when both copies exist and decipher to the same text; anything else
// (a copy edited, deleted or never written, or text the cipher cannot read) loads as the caller's default.
// Text forms use the invariant culture, so a value reads back the same whatever the device's culture.
class SaveHelper {
public:
    // A value the cipher refuses is logged and nothing is written, so the pair stored before stays intact.
    static void SaveString(const std::string& key, const std::string& value);
    static void SaveInt(const std::string& key, int value);
    static void SaveFloat(const std::string& key, float value);
    static void SaveBool(const std::string& key, bool value);

    static bool HasKey(const std::string& key);
    static std::string LoadString(const std::string& key, const std::string& defaultValue);
    static int LoadInt(const std::string& key, int defaultValue);
    static float LoadFloat(const std::string& key, float defaultValue);
    static bool LoadBool(const std::string& key, bool defaultValue);

    // Every entry of the preference store, front-end B's included.
    static void DeleteAllKeys();
    static void WriteToDisc();
};

}  // namespace game
