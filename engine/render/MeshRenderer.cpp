/*
 * Supplies the world box that the visibility pass tests, recomputing it only when a stamp, version
 * or address shows that its inputs changed. Filter() caches the component lookup separately from
 * the box.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/assets/Mesh.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"

namespace engine {

const MeshFilter* MeshRenderer::Filter() const {
    const std::uint64_t stamp = gameObject()->componentsStamp();
    // filterKnown lets a missing filter be cached as well, so null is not looked up again until
    // the components change.
    if (!cache_.filterKnown || cache_.componentsStamp != stamp) {
        cache_.filter = GetComponent<MeshFilter>();
        cache_.componentsStamp = stamp;
        cache_.filterKnown = true;
    }
    return cache_.filter;
}

bool MeshRenderer::TryGetBounds(Bounds& bounds) const {
    const MeshFilter* filter = Filter();
    // Nothing to draw means no box: the caller's bounds stay untouched and the cache is kept.
    if (!filter || !filter->sharedMesh() || filter->sharedMesh()->vertexCount() == 0) return false;
    const std::shared_ptr<Mesh>& mesh = filter->sharedMesh();
    const Transform* pose = transform();
    const std::uint64_t poseStamp = pose->changeStamp();
    // The weak pointer tells a new mesh that took the address of a released one.
    const bool sameMesh =
        cache_.meshAddress == mesh.get() && !cache_.mesh.expired() && cache_.meshVersion == mesh->version();
    if (cache_.boundsKnown && sameMesh && cache_.transform == pose && cache_.poseStamp == poseStamp) {
        bounds = cache_.bounds;
        return true;
    }
    const Bounds local = mesh->bounds();
    const Matrix4x4& toWorld = pose->localToWorldMatrix();
    // The box of the transformed box: the centre moves, the extents spread over the absolute axes.
    const Vector3 centre = toWorld.MultiplyPoint3x4(local.center);
    Vector3 extents;
    // Absolute values stop negative axes from shrinking the box. Turned 90 degrees about Z,
    // extents (1, 2, 3) become (2, 1, 3).
    for (int row = 0; row < 3; ++row)
        extents[row] = Mathf::Abs(toWorld(row, 0)) * local.extents.x + Mathf::Abs(toWorld(row, 1)) * local.extents.y +
                       Mathf::Abs(toWorld(row, 2)) * local.extents.z;
    bounds.center = centre;
    bounds.extents = extents;
    // An edited mesh keeps its address, so only the version below needs refreshing; the weak
    // pointer does not keep the mesh alive.
    if (cache_.meshAddress != mesh.get() || cache_.mesh.expired()) {
        cache_.mesh = mesh;
        cache_.meshAddress = mesh.get();
    }
    cache_.meshVersion = mesh->version();
    cache_.transform = pose;
    cache_.poseStamp = poseStamp;
    cache_.bounds = bounds;
    cache_.boundsKnown = true;
    return true;
}

}  // namespace engine
