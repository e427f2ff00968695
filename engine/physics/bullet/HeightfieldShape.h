#pragma once
// Only for the physics module's sources and tests.
#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <optional>
#include <vector>

namespace engine::detail {

// Bullet's heightfield of float samples (y up, heights 0..1 before scaling) with two savings that leave the
// simulation as it was:
// - it first looks whether any cell under a box reaches the box's height range, so a body riding above the
//   ground costs no walk over the triangles around it;
// - its internal-edge table, which takes far longer to build whole than the rest of a track, is filled a block
//   of cells at a time when a contact first touches the block. An entry is the one a whole build would make.
class HeightfieldShape : public btHeightfieldTerrainShape {
public:
    // Cells a side of the blocks the edge table is filled by.
    static constexpr int kEdgeBlock = 8;

    // `heights` (resolution² samples, row by row) must outlive the shape.
    HeightfieldShape(int resolution, const float* heights);

    void processAllTriangles(btTriangleCallback* callback, const btVector3& aabbMin,
                             const btVector3& aabbMax) const override;

    // False only when no triangle of the cells Bullet walks for the box overlaps the box's height range.
    bool MayTouch(const btVector3& aabbMin, const btVector3& aabbMax) const;
    // Makes sure the edge table holds the entry of the triangle Bullet names by that part and index.
    void PrepareEdges(int partId, int triangleIndex) const;

    // What a ray walk over the samples needs to place a vertex as Bullet's getVertex does.
    const float* samples() const { return m_heightfieldDataFloat; }
    int resolution() const { return m_heightStickWidth; }
    const btVector3& localOrigin() const { return m_localOrigin; }

private:
    struct Span {
        float low, high;
    };
    // A range of cells: columns [x0, x1), rows [z0, z1).
    struct Cells {
        int x0, x1, z0, z1;
    };

    void WalkBlock(btTriangleCallback* callback, const Cells& block) const;

    int cells_;
    std::vector<Span> spans_;  // each cell's lowest and highest sample, row by row
    int blocks_;               // blocks a side
    // Filled lazily from a const shape, as the contacts of one world's step reach it.
    mutable btTriangleInfoMap edges_;
    mutable std::vector<bool> blockBuilt_;
    mutable std::optional<Cells> pendingBlock_;  // the block the running edge build walks
};

}  // namespace engine::detail
