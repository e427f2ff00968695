#pragma once
#include "engine/render/Renderer.h"

namespace engine {

// Draws the mesh of the MeshFilter on its object, one material per submesh (the last one repeats).
class MeshRenderer : public Renderer {
public:
    bool TryGetBounds(Bounds& bounds) const override;
};

}  // namespace engine
