/*
 * Holds a piece of text and its name, both set at construction; the accessors return references
 * that live as long as the asset.
 */
#pragma once
#include <string>

#include "engine/core/Object.h"

namespace engine {

// A text resource.
class TextAsset : public Object {
public:
    TextAsset(std::string name, std::string text) : name_(std::move(name)), text_(std::move(text)) {}

    const std::string& name() const { return name_; }
    const std::string& text() const { return text_; }

private:
    std::string name_;
    std::string text_;
};

}  // namespace engine
