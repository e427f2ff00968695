#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace engine {

bool MeshRenderer::TryGetBounds(Bounds& bounds) const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh() || filter->sharedMesh()->vertexCount() == 0) return false;
    const Bounds local = filter->sharedMesh()->bounds();
    const Matrix4x4& toWorld = transform()->localToWorldMatrix();
    // The box of the transformed box: the centre moves, the extents spread over the absolute axes.
    const Vector3 centre = toWorld.MultiplyPoint3x4(local.center);
    Vector3 extents;
    for (int row = 0; row < 3; ++row)
        extents[row] = Mathf::Abs(toWorld(row, 0)) * local.extents.x + Mathf::Abs(toWorld(row, 1)) * local.extents.y +
                       Mathf::Abs(toWorld(row, 2)) * local.extents.z;
    bounds.center = centre;
    bounds.extents = extents;
    return true;
}

}  // namespace engine
