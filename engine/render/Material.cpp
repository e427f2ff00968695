/*
 * Stores properties in three separate maps by kind, so one name may hold a colour, a float and a
 * texture at once. Getters fall back to a default without inserting, which keeps HasProperty() a
 * record of what was set.
 */
#include "engine/render/Material.h"

namespace engine {

// "_Color" is stored from the start, so HasProperty reports it on a new material, unlike
// "_MainTex".
Material::Material(std::string materialName) : name(std::move(materialName)) { colors_["_Color"] = Color::white; }

bool Material::HasProperty(std::string_view property) const {
    return colors_.contains(property) || floats_.contains(property) || textures_.contains(property);
}

Color Material::GetColor(std::string_view property) const {
    const auto found = colors_.find(property);
    return found != colors_.end() ? found->second : Color::white;
}

void Material::SetColor(std::string_view property, const Color& value) {
    colors_.insert_or_assign(std::string(property), value);
}

float Material::GetFloat(std::string_view property) const {
    const auto found = floats_.find(property);
    return found != floats_.end() ? found->second : 0.0f;
}

void Material::SetFloat(std::string_view property, float value) {
    floats_.insert_or_assign(std::string(property), value);
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
    const auto found = textures_.find(property);
    return found != textures_.end() ? found->second : nullptr;
}

// Setting null still stores an entry: HasProperty turns true though GetTexture returns null.
void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
    textures_.insert_or_assign(std::string(property), std::move(texture));
}

std::string Material::ToString() const { return name + " (Material)"; }

}  // namespace engine
