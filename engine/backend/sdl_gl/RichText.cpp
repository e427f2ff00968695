/*
 * Strips a fixed set of tags in one pass, without checking that they pair up: "<b>Hi</b>
 * <color=red>x" becomes "Hi x".
 */
#include "engine/backend/sdl_gl/RichText.h"

#include <array>

namespace engine::window {
namespace {

constexpr std::array<std::string_view, 8> kTags = {"<b>",     "</b>",     "<i>",    "</i>",
                                                   "<color=", "</color>", "<size=", "</size>"};

}  // namespace

std::string RichText::Plain(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        bool skipped = false;
        for (std::string_view tag : kTags) {
            if (text.substr(at, tag.size()) != tag) continue;
            // Tags ending in "=" run to the next ">". If there is none, the "<" is kept as
            // ordinary text.
            const size_t close = tag.back() == '>' ? at + tag.size() - 1 : text.find('>', at);
            if (close == std::string_view::npos) break;
            at = close + 1;
            skipped = true;
            break;
        }
        if (!skipped) plain += text[at++];
    }
    return plain;
}

}  // namespace engine::window
