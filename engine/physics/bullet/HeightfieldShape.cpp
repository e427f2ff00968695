#include "engine/physics/bullet/HeightfieldShape.h"

#include <BulletCollision/CollisionDispatch/btConvexConcaveCollisionAlgorithm.h>
#include <LinearMath/btAabbUtil2.h>
#include <algorithm>
#include <cmath>

#include "engine/physics/bullet/BoxTerrainAlgorithm.h"
#include "engine/physics/bullet/BulletMath.h"

namespace engine::detail {
namespace {

// Bullet walks the cells from the box's ends rounded to the nearest grid line, one more on each side; the ends
// are widened a little, as Bullet reaches them with other rounding.
constexpr float kCoverCells = 1.0f;
constexpr float kRounding = 1e-3f;

bool Positive(const btVector3& v) { return v.x() > 0.0f && v.y() > 0.0f && v.z() > 0.0f && IsFinite(v); }

// The narrow phase of a convex shape against the field: its callback drops every triangle outside its box first.
const btConvexTriangleCallback* NarrowPhase(const btTriangleCallback* callback) {
    return typeid(*callback) == typeid(btConvexTriangleCallback)
               ? static_cast<const btConvexTriangleCallback*>(callback)
               : nullptr;
}

// The first of the cells [0, count) whose far edge reaches `min`, from a guess near it; edges rise with the index.
template <class Edge>
int FirstReaching(const Edge& edge, int guess, int count, float min) {
    int i = guess;
    while (i > 0 && !(edge(i) < min)) --i;
    while (i < count && edge(i + 1) < min) ++i;
    return i;
}

// One past the last of the cells [0, count) whose near edge is not beyond `max`.
template <class Edge>
int EndNotBeyond(const Edge& edge, int guess, int count, float max) {
    int i = guess;
    while (i > 0 && edge(i - 1) > max) --i;
    while (i < count && !(edge(i) > max)) ++i;
    return i;
}

std::size_t Slot(int row, int column, int perRow) {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(perRow) + static_cast<std::size_t>(column);
}

// Passes on only the triangles of one block; Bullet names a triangle by part 2 × column (+1 for the cell's
// second) and index row.
class BlockFilter : public btTriangleCallback {
public:
    BlockFilter(btTriangleCallback& next, int x0, int x1, int z0, int z1)
        : next_(next), x0_(x0), x1_(x1), z0_(z0), z1_(z1) {}

    void processTriangle(btVector3* triangle, int partId, int triangleIndex) override {
        const int column = partId / 2;
        if (column >= x0_ && column < x1_ && triangleIndex >= z0_ && triangleIndex < z1_)
            next_.processTriangle(triangle, partId, triangleIndex);
    }

private:
    btTriangleCallback& next_;
    int x0_, x1_, z0_, z1_;
};

// Passes on only the triangles that meet a box.
class BoxFilter : public btTriangleCallback {
public:
    BoxFilter(btTriangleCallback& next, const btVector3& min, const btVector3& max)
        : next_(next), min_(min), max_(max) {}

    void processTriangle(btVector3* triangle, int partId, int triangleIndex) override {
        if (TestTriangleAgainstAabb2(triangle, min_, max_)) next_.processTriangle(triangle, partId, triangleIndex);
    }

private:
    btTriangleCallback& next_;
    const btVector3& min_;
    const btVector3& max_;
};

}  // namespace

HeightfieldShape::HeightfieldShape(int resolution, const float* heights, std::shared_ptr<TerrainEdges> edges)
    : btHeightfieldTerrainShape(resolution, resolution, heights, 0.0f, 1.0f, 1, false),
      heights_(heights),
      cells_(std::max(resolution - 1, 0)),
      blocks_((cells_ + kEdgeBlock - 1) / kEdgeBlock),
      edges_(edges ? std::move(edges) : std::make_shared<TerrainEdges>()) {
    spans_.resize(Slot(cells_, 0, cells_));
    for (int j = 0; j < cells_; ++j)
        for (int x = 0; x < cells_; ++x) {
            const float* row = heights + Slot(j, x, resolution);
            const float* next = row + resolution;
            spans_[Slot(j, x, cells_)] = {std::min({row[0], row[1], next[0], next[1]}),
                                          std::max({row[0], row[1], next[0], next[1]})};
        }
    if (edges_->built.size() != Slot(blocks_, 0, blocks_)) {
        edges_->table.clear();
        edges_->built.assign(Slot(blocks_, 0, blocks_), false);
    }
    setTriangleInfoMap(&edges_->table);
}

bool HeightfieldShape::MayTouch(const btVector3& aabbMin, const btVector3& aabbMax) const {
    const btVector3& scale = getLocalScaling();
    if (cells_ < 1 || !IsFinite(aabbMin) || !IsFinite(aabbMax) || !(scale.x() > 0.0f) || !(scale.y() > 0.0f) ||
        !(scale.z() > 0.0f))
        return true;
    const float half = static_cast<float>(cells_) * 0.5f;
    const float last = static_cast<float>(cells_);
    // Bullet clamps a box to the field first, so one beside it still walks the border cells.
    const auto from = [&](float v, float s) {
        return static_cast<int>(std::clamp(std::floor(v / s + half - kRounding) - kCoverCells, 0.0f, last - 1.0f));
    };
    const auto to = [&](float v, float s) {
        return static_cast<int>(std::clamp(std::floor(v / s + half + kRounding) + kCoverCells + 1.0f, 1.0f, last));
    };
    const int x0 = from(aabbMin.x(), scale.x()), x1 = to(aabbMax.x(), scale.x());
    const int j0 = from(aabbMin.z(), scale.z()), j1 = to(aabbMax.z(), scale.z());
    // A vertex's height as Bullet's getVertex makes it; the map is monotonic, so a cell's span maps to its
    // triangles' bounds exactly.
    const float origin = m_localOrigin.y();
    for (int j = j0; j < j1; ++j)
        for (int x = x0; x < x1; ++x) {
            const Span& s = spans_[Slot(j, x, cells_)];
            if (!((s.low - origin) * scale.y() > aabbMax.y()) && !((s.high - origin) * scale.y() < aabbMin.y()))
                return true;
        }
    return false;
}

void HeightfieldShape::processAllTriangles(btTriangleCallback* callback, const btVector3& aabbMin,
                                           const btVector3& aabbMax) const {
    if (pendingBlock_) {
        // The outer walk of an edge build: only the block's triangles get entries, each from its neighbours
        // found by the ordinary walks that follow.
        const Cells block = *pendingBlock_;
        pendingBlock_.reset();
        WalkBlock(callback, block);
        return;
    }
    if (const btConvexTriangleCallback* narrow = NarrowPhase(callback);
        narrow && narrow->getAabbMin() == aabbMin && narrow->getAabbMax() == aabbMax) {
        if (!boxContact_) {
            ProcessTrianglesInBox(callback, aabbMin, aabbMax);
            return;
        }
        // The early test's threshold: the manifold's breaking distance and the narrow phase's reach.
        const BoxBesideTriangles box(
            *boxContact_->box, *boxContact_->boxPose, *boxContact_->terrainPose,
            boxContact_->closestPointDistance + narrow->m_manifoldPtr->getContactBreakingThreshold());
        ProcessTrianglesInBox(callback, aabbMin, aabbMax, &box);
        return;
    }
    if (MayTouch(aabbMin, aabbMax)) btHeightfieldTerrainShape::processAllTriangles(callback, aabbMin, aabbMax);
}

void HeightfieldShape::ProcessTrianglesInBox(btTriangleCallback* callback, const btVector3& aabbMin,
                                             const btVector3& aabbMax, const BoxBesideTriangles* box) const {
    if (const std::optional<Cells> cells = TouchingCells(aabbMin, aabbMax)) {
        WalkTouching(*callback, *cells, aabbMin, aabbMax, box);
        return;
    }
    BoxFilter filter(*callback, aabbMin, aabbMax);
    btHeightfieldTerrainShape::processAllTriangles(&filter, aabbMin, aabbMax);
}

float HeightfieldShape::VertexX(int x) const {
    return ((-m_width / btScalar(2.0)) + static_cast<btScalar>(x)) * m_localScaling.x();
}

float HeightfieldShape::VertexY(float height) const { return (height - m_localOrigin.y()) * m_localScaling.y(); }

float HeightfieldShape::VertexZ(int z) const {
    return ((-m_length / btScalar(2.0)) + static_cast<btScalar>(z)) * m_localScaling.z();
}

std::optional<HeightfieldShape::Cells> HeightfieldShape::TouchingCells(const btVector3& aabbMin,
                                                                       const btVector3& aabbMax) const {
    // Bullet's walk covers a cell more than the box on each side, so every cell the box reaches is in it.
    if (cells_ < 1 || m_upAxis != 1 || m_flipQuadEdges || m_useDiamondSubdivision || m_useZigzagSubdivision ||
        m_flipTriangleWinding || !IsFinite(aabbMin) || !IsFinite(aabbMax) || !Positive(m_localScaling))
        return std::nullopt;
    const float half = static_cast<float>(cells_) * 0.5f;
    const float last = static_cast<float>(cells_);
    const auto guess = [&](float v, float s) {
        return static_cast<int>(std::clamp(std::floor(v / s + half), 0.0f, last));
    };
    const auto x = [this](int i) { return VertexX(i); };
    const auto z = [this](int i) { return VertexZ(i); };
    const float sx = m_localScaling.x(), sz = m_localScaling.z();
    return Cells{FirstReaching(x, guess(aabbMin.x(), sx), cells_, aabbMin.x()),
                 EndNotBeyond(x, guess(aabbMax.x(), sx), cells_, aabbMax.x()),
                 FirstReaching(z, guess(aabbMin.z(), sz), cells_, aabbMin.z()),
                 EndNotBeyond(z, guess(aabbMax.z(), sz), cells_, aabbMax.z())};
}

// Bullet's order and vertices: cell by cell, row by row; in a cell the triangle (x, z) (x, z+1) (x+1, z), then
// (x+1, z) (x, z+1) (x+1, z+1). A cell's triangles span it whole in x and z, so only their heights are tested.
void HeightfieldShape::WalkTouching(btTriangleCallback& callback, const Cells& cells, const btVector3& aabbMin,
                                    const btVector3& aabbMax, const BoxBesideTriangles* box) const {
    const int perRow = cells_ + 1;
    btVector3 t[3];
    const auto outside = [&](float a, float b, float c) {
        return btMin(btMin(a, b), c) > aabbMax.y() || btMax(btMax(a, b), c) < aabbMin.y();
    };
    const auto pass = [&](int part, int row) {
        if (!box || !box->Separated(t)) callback.processTriangle(t, part, row);
    };
    for (int j = cells.z0; j < cells.z1; ++j) {
        const float z0 = VertexZ(j), z1 = VertexZ(j + 1);
        for (int x = cells.x0; x < cells.x1; ++x) {
            const Span& span = spans_[Slot(j, x, cells_)];
            if (VertexY(span.low) > aabbMax.y() || VertexY(span.high) < aabbMin.y()) continue;
            const float* row = heights_ + Slot(j, x, perRow);
            const float y00 = VertexY(row[0]), y10 = VertexY(row[1]);
            const float y01 = VertexY(row[perRow]), y11 = VertexY(row[perRow + 1]);
            const float x0 = VertexX(x), x1 = VertexX(x + 1);
            if (!outside(y00, y01, y10)) {
                t[0].setValue(x0, y00, z0);
                t[1].setValue(x0, y01, z1);
                t[2].setValue(x1, y10, z0);
                pass(2 * x, j);
            }
            if (!outside(y10, y01, y11)) {
                t[0].setValue(x1, y10, z0);
                t[1].setValue(x0, y01, z1);
                t[2].setValue(x1, y11, z1);
                pass(2 * x + 1, j);
            }
        }
    }
}

void HeightfieldShape::WalkBlock(btTriangleCallback* callback, const Cells& block) const {
    const btVector3& scale = getLocalScaling();
    const float half = static_cast<float>(cells_) * 0.5f;
    const auto at = [half](int cell, float s) { return (static_cast<float>(cell) - half) * s; };
    const btVector3 min(at(block.x0, scale.x()), -BT_LARGE_FLOAT, at(block.z0, scale.z()));
    const btVector3 max(at(block.x1, scale.x()), BT_LARGE_FLOAT, at(block.z1, scale.z()));
    BlockFilter filter(*callback, block.x0, block.x1, block.z0, block.z1);
    btHeightfieldTerrainShape::processAllTriangles(&filter, min, max);
}

void HeightfieldShape::PrepareEdges(int partId, int triangleIndex) const {
    const int column = partId / 2;
    if (partId < 0 || triangleIndex < 0 || column >= cells_ || triangleIndex >= cells_) return;
    const int bx = column / kEdgeBlock, bz = triangleIndex / kEdgeBlock;
    const std::size_t slot = Slot(bz, bx, blocks_);
    if (edges_->built[slot]) return;
    edges_->built[slot] = true;
    pendingBlock_ = Cells{bx * kEdgeBlock, std::min((bx + 1) * kEdgeBlock, cells_), bz * kEdgeBlock,
                          std::min((bz + 1) * kEdgeBlock, cells_)};
    // Bullet's build adds to the table it is given; the shape is not changed in any other way.
    auto& self = const_cast<HeightfieldShape&>(*this);
    self.setTriangleInfoMap(nullptr);
    btGenerateInternalEdgeInfo(&self, &edges_->table);
    self.setTriangleInfoMap(&edges_->table);
    pendingBlock_.reset();
}

}  // namespace engine::detail
