#pragma once
#include <string>
#include <string_view>

namespace engine::window {

// Texts may carry rich-text tags (<b>, <i>, <color=…>, <size=…> and their ends); the window draws one font in
// one colour per text, so it shows them without the tags.
class RichText {
public:
    static std::string Plain(std::string_view text);
};

}  // namespace engine::window
