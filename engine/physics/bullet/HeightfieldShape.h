#pragma once
// Only for the physics module's sources and tests.
#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <memory>
#include <optional>
#include <typeinfo>
#include <vector>

#include "engine/physics/bullet/TerrainSamples.h"

namespace engine::detail {

// Bullet's heightfield of float samples (y up, heights 0..1 before scaling) with two savings that leave the
// simulation as it was:
// - it first looks whether any cell under a box reaches the box's height range, so a body riding above the
//   ground costs no walk over the triangles around it;
// - for the narrow phase of a convex shape it hands out only the triangles that the narrow phase's own box test
//   keeps, in the same order and bit for bit the same, without making the rest; for a box, it also leaves out
//   the triangles the narrow phase's next test is sure to drop (see BoxBesideTriangles);
// - its internal-edge table, which takes far longer to build whole than the rest of a track, is filled a block
//   of cells at a time when a contact first touches the block. An entry is the one a whole build would make.
class BoxBesideTriangles;

class HeightfieldShape final : public btHeightfieldTerrainShape {
public:
    // A box whose narrow phase against the shape is running.
    struct BoxContact {
        const btBoxShape* box;
        const btTransform* boxPose;
        const btTransform* terrainPose;
        float closestPointDistance;  // the narrow phase's reach beyond touching
    };

    // Cells a side of the blocks the edge table is filled by.
    static constexpr int kEdgeBlock = 8;

    // `heights` (resolution² samples, row by row) must outlive the shape. Shapes of the same samples and scaling
    // may share `edges`; without, the shape has a table of its own.
    HeightfieldShape(int resolution, const float* heights, std::shared_ptr<TerrainEdges> edges = nullptr);

    // The shape as one of these, or null; cheaper than a dynamic_cast on every pair and contact.
    static const HeightfieldShape* Of(const btCollisionShape* shape) {
        return shape->getShapeType() == TERRAIN_SHAPE_PROXYTYPE && typeid(*shape) == typeid(HeightfieldShape)
                   ? static_cast<const HeightfieldShape*>(shape)
                   : nullptr;
    }

    void processAllTriangles(btTriangleCallback* callback, const btVector3& aabbMin,
                             const btVector3& aabbMax) const override;

    // False only when no triangle of the cells Bullet walks for the box overlaps the box's height range.
    bool MayTouch(const btVector3& aabbMin, const btVector3& aabbMax) const;
    // Bullet's walk less every triangle outside the box, and less those beside `box` when one is given: the
    // triangles the narrow phase of a convex shape keeps.
    void ProcessTrianglesInBox(btTriangleCallback* callback, const btVector3& aabbMin, const btVector3& aabbMax,
                               const BoxBesideTriangles* box = nullptr) const;
    // Set by the box's narrow phase while it runs; null otherwise.
    void SetBoxContact(const BoxContact* contact) const { boxContact_ = contact; }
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
    // The cells whose triangles can meet the box in x and z; empty when the walk must be left to Bullet.
    std::optional<Cells> TouchingCells(const btVector3& aabbMin, const btVector3& aabbMax) const;
    void WalkTouching(btTriangleCallback& callback, const Cells& cells, const btVector3& aabbMin,
                      const btVector3& aabbMax, const BoxBesideTriangles* box) const;
    // A grid vertex as Bullet's getVertex makes it.
    float VertexX(int x) const;
    float VertexY(float height) const;
    float VertexZ(int z) const;

    const float* heights_;
    int cells_;
    std::vector<Span> spans_;  // each cell's lowest and highest sample, row by row
    int blocks_;               // blocks a side
    // Filled lazily from a const shape, as the contacts of the steps reach it.
    std::shared_ptr<TerrainEdges> edges_;
    mutable std::optional<Cells> pendingBlock_;  // the block the running edge build walks
    mutable const BoxContact* boxContact_ = nullptr;
};

}  // namespace engine::detail
