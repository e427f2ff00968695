/*
 * Builds sprites and keeps the shared name-to-sprite table behind Register, Find, Exists and
 * ClearRegistry. Create only returns a sprite; it can't be found by name until it is passed to
 * Register. The table holds shared ownership, so clearing it leaves sprites alive that others
 * still hold.
 */
#include "engine/ui/Sprite.h"

#include <map>

#include "engine/core/Log.h"

namespace engine {

namespace {
std::map<std::string, std::shared_ptr<Sprite>, std::less<>>& Registry() {
    // Built on first use, so registering during static initialisation works too.
    static std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites;
    return sprites;
}
}  // namespace

std::shared_ptr<Sprite> Sprite::Create(std::string name, Color color, SpriteShape shape) {
    auto sprite = std::make_shared<Sprite>(std::move(name));
    sprite->color = color;
    sprite->shape = shape;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::string name, std::shared_ptr<Texture2D> texture, Rect textureRect) {
    auto sprite = std::make_shared<Sprite>(std::move(name));
    sprite->texture = std::move(texture);
    sprite->textureRect = textureRect;
    // A 64 by 32 region gives that natural size; an empty one keeps the default 100 by 100.
    if (textureRect.width > 0.0f && textureRect.height > 0.0f) sprite->size = textureRect.size();
    return sprite;
}

void Sprite::Register(std::shared_ptr<Sprite> sprite) {
    if (!sprite) {
        Log::Warning("Sprite::Register: no sprite given");
        return;
    }
    auto& sprites = Registry();
    if (sprites.contains(sprite->name)) Log::Warning("Sprite::Register: replacing the sprite \"" + sprite->name + "\"");
    // The key is a copy: renaming the sprite later doesn't move its entry.
    sprites[sprite->name] = std::move(sprite);
}

std::shared_ptr<Sprite> Sprite::Find(std::string_view name) {
    auto& sprites = Registry();
    const auto found = sprites.find(name);
    if (found == sprites.end()) {
        Log::Warning("Sprite not found: " + std::string(name));
        return nullptr;
    }
    return found->second;
}

bool Sprite::Exists(std::string_view name) { return Registry().contains(name); }

void Sprite::ClearRegistry() { Registry().clear(); }

}  // namespace engine
