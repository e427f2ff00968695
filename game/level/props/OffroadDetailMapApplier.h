#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace game {

// Sets, clears or shifts the detail maps of a list of materials (run from the scene's bindings).
class OffroadDetailMapApplier : public engine::Behaviour {
public:
    static constexpr const char* kDetailAlbedoMap = "_DetailAlbedoMap";
    static constexpr const char* kDetailNormalMap = "_DetailNormalMap";
    // The engine's materials keep one texture offset (the main texture's), so the detail map's offset is kept
    // as two float properties under these names.
    static constexpr const char* kDetailAlbedoOffsetX = "_DetailAlbedoMap_OffsetX";
    static constexpr const char* kDetailAlbedoOffsetY = "_DetailAlbedoMap_OffsetY";

    std::vector<std::shared_ptr<engine::Material>> materials;
    std::shared_ptr<engine::Texture> DiffuseMap;
    std::shared_ptr<engine::Texture> NormalMap;

    void ApplyDetailMaps();
    void DeleteDetailMaps();
    void RandomizeDetailMaps();
};

}  // namespace game
