#pragma once
#include <memory>

#include "engine/core/Component.h"

namespace engine {

class Mesh;

// Holds the mesh its object draws (and a mesh collider may take).
class MeshFilter : public Component {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    // This object's own mesh: the first access copies the shared mesh (or makes an empty one), so editing it
    // leaves other holders of the shared mesh alone.
    const std::shared_ptr<Mesh>& mesh();
    // Takes the mesh as this object's own (no copy on the next mesh()).
    void SetMesh(std::shared_ptr<Mesh> mesh);

private:
    std::shared_ptr<Mesh> mesh_;
    bool owned_ = false;
};

}  // namespace engine
