/*
 * Writes detail-map properties to the listed materials, skipping empty slots. Applying and
 * deleting touch the two textures, while randomizing touches only the two offsets, so the offsets
 * survive a change of maps.
 */
#include "game/level/props/OffroadDetailMapApplier.h"

#include "engine/math/Random.h"

namespace game {

void OffroadDetailMapApplier::ApplyDetailMaps() {
    for (const auto& material : materials) {
        if (!material) continue;
        // An unset map is passed on as null, the same value DeleteDetailMaps writes.
        material->SetTexture(kDetailAlbedoMap, DiffuseMap);
        material->SetTexture(kDetailNormalMap, NormalMap);
    }
}

void OffroadDetailMapApplier::DeleteDetailMaps() {
    for (const auto& material : materials) {
        if (!material) continue;
        material->SetTexture(kDetailAlbedoMap, nullptr);
        material->SetTexture(kDetailNormalMap, nullptr);
    }
}

void OffroadDetailMapApplier::RandomizeDetailMaps() {
    for (const auto& material : materials) {
        if (!material) continue;
        // Each material draws its own pair of offsets.
        material->SetFloat(kDetailAlbedoOffsetX, engine::Random::Range(0.0f, 1.0f));
        material->SetFloat(kDetailAlbedoOffsetY, engine::Random::Range(0.0f, 1.0f));
    }
}

}  // namespace game
