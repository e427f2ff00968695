#pragma once
#include <cstdint>
#include <memory>

#include "engine/render/Renderer.h"

namespace engine {

class Mesh;
class MeshFilter;
class Transform;

// Draws the mesh of the MeshFilter on its object, one material per submesh (the last one repeats).
class MeshRenderer : public Renderer {
public:
    bool TryGetBounds(Bounds& bounds) const override;

private:
    // The visibility pass asks every frame: the filter is looked up again only when the object's components
    // changed, the box only when the mesh or the pose did.
    struct BoundsCache {
        std::uint64_t componentsStamp = 0;
        const MeshFilter* filter = nullptr;
        bool filterKnown = false;
        std::weak_ptr<const Mesh> mesh;
        const Mesh* meshAddress = nullptr;
        std::uint64_t meshVersion = 0;
        const Transform* transform = nullptr;
        std::uint64_t poseStamp = 0;
        Bounds bounds;
        bool boundsKnown = false;
    };
    const MeshFilter* Filter() const;

    mutable BoundsCache cache_;
};

}  // namespace engine
