#pragma once
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// The preference file's text form: a JSON object of three sections, "int", "float" and "string", each mapping
// keys to values of its type. Floats that JSON cannot hold (NaN, infinities) go as names.
class PrefsCodec {
public:
    using Value = std::variant<int, float, std::string>;
    using Entries = std::map<std::string, Value>;

    // The entries of a file's text; each one that does not read is named in `dropped` and left out.
    struct Parsed {
        Entries entries;
        std::vector<std::string> dropped;
    };

    // Nothing (with the reason in `why`) when the text is not a JSON object at all.
    static std::optional<Parsed> Decode(const std::string& text, std::string& why);
    // Strings that are not UTF-8 are stored with replacement characters.
    static std::string Encode(const Entries& entries);
};

}  // namespace engine
