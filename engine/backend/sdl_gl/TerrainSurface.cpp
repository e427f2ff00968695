/*
 * Turns a heightmap into patches of ground triangles at several levels of detail and hands them to
 * the GPU. Upload calls ShapeOf, which samples the heights into one Grid, measures for each patch
 * how far its levels stray from that grid, and then lets LevelBuilder write vertices and index
 * lists. Measuring finishes for all patches before building starts, because the depth of a skirt
 * depends on the errors of the neighbours. MakeGrid, CoarseHeight and LevelBuilder split a cell
 * along the same diagonal, so the measured error belongs to the triangles that are drawn.
 */
#include "engine/backend/sdl_gl/TerrainSurface.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/TerrainData.h"
#include "engine/math/Mathf.h"

namespace engine::window {
namespace {

const Color32 kGrass(92, 128, 56, 255);
const Color32 kRock(115, 103, 86, 255);
// Added below the deepest crack a skirt has to fill.
constexpr float kSkirtMargin = 0.5f;

// The drawn samples: every `step`-th heightmap sample and the last, as positions in the terrain's frame, with
// the smooth normals of the triangles they make.
struct Grid {
    // Samples along one side. The grid is square, so both vectors hold count * count entries, row
    // after row along z.
    int count = 0;
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;

    std::size_t index(int x, int z) const {
        return static_cast<std::size_t>(z) * static_cast<std::size_t>(count) + static_cast<std::size_t>(x);
    }
    const Vector3& at(int x, int z) const { return positions[index(x, z)]; }
    float height(int x, int z) const { return at(x, z).y; }
};

// Face normal of a ground triangle, turned up and weighted by its area.
Vector3 UpFace(const Vector3& a, const Vector3& b, const Vector3& c) {
    // The cross product is twice the triangle's area long; left unnormalized, it gives large
    // triangles more say in the vertex normals MakeGrid sums. The flip makes the result
    // independent of the corner order.
    const Vector3 face = Vector3::Cross(b - a, c - a);
    return face.y < 0.0f ? -face : face;
}

// Resolution 10 with step 4 keeps samples 0, 4, 8 and 9: the last cell may be narrower, but the
// ground still reaches the terrain's full size. `step` must be positive or the sampling loop would
// not end; ShapeOf raises it to at least 1.
Grid MakeGrid(const TerrainData& data, int step) {
    const int resolution = data.heightmapResolution();
    std::vector<int> samples;
    for (int i = 0; i < resolution - 1; i += step) samples.push_back(i);
    samples.push_back(resolution - 1);
    Grid grid;
    grid.count = static_cast<int>(samples.size());
    const Vector3 size = data.size();
    // Positions divide by the heightmap's last sample, not the grid's, so a coarser step does not
    // move the ground. The lower bound of 1 avoids dividing by zero.
    const float last = static_cast<float>(std::max(resolution - 1, 1));
    for (int z : samples)
        for (int x : samples) grid.positions.push_back({x / last * size.x, data.GetHeight(x, z), z / last * size.z});
    grid.normals.assign(grid.positions.size(), Vector3::zero);
    const auto index = [&](int x, int z) { return grid.index(x, z); };
    // Each cell splits along its diagonal from (x, z) to (x + 1, z + 1).
    for (int z = 0; z + 1 < grid.count; ++z)
        for (int x = 0; x + 1 < grid.count; ++x) {
            const std::size_t a = index(x, z), b = index(x, z + 1), c = index(x + 1, z + 1), d = index(x + 1, z);
            for (const auto& [p, q, r] : {std::array{a, b, c}, std::array{a, c, d}}) {
                const Vector3 face = UpFace(grid.positions[p], grid.positions[q], grid.positions[r]);
                grid.normals[p] += face;
                grid.normals[q] += face;
                grid.normals[r] += face;
            }
        }
    // Normalizing waits until every cell has added its faces, since a vertex inside the grid
    // gathers from up to six triangles.
    for (Vector3& n : grid.normals) n.Normalize();
    return grid;
}

// The grid samples that a level keeps from `first` to `last`: every `stride`-th and the last.
std::vector<int> LevelSamples(int first, int last, int stride) {
    // From 0 to 10 with stride 4 this gives 0, 4, 8, 10. Both ends are kept at every stride, so
    // all levels of a patch cover the same square and meet its neighbours on the same border line.
    std::vector<int> samples;
    for (int i = first; i < last; i += stride) samples.push_back(i);
    samples.push_back(last);
    return samples;
}

// Height of the level's triangle over a grid sample, in the cell (x0, z0)-(x1, z1) split as the grid's are.
float CoarseHeight(const Grid& grid, int x0, int z0, int x1, int z1, int x, int z) {
    // Position inside the cell as fractions from 0 to 1. The cell must have some width and depth,
    // which LevelSamples ensures as long as `first` is below `last`.
    const float fx = static_cast<float>(x - x0) / static_cast<float>(x1 - x0);
    const float fz = static_cast<float>(z - z0) / static_cast<float>(z1 - z0);
    const float h00 = grid.height(x0, z0), h01 = grid.height(x0, z1);
    const float h10 = grid.height(x1, z0), h11 = grid.height(x1, z1);
    // On or above the diagonal the triangle is (x0, z0), (x0, z1), (x1, z1); below it the third
    // corner is (x1, z0). With h11 = 2 and the other heights 0, the middle of the cell gives 1 by
    // either formula, so the two triangles meet without a step.
    if (fz >= fx) return h00 + fz * (h01 - h00) + fx * (h11 - h01);
    return h00 + fx * (h10 - h00) + fz * (h11 - h10);
}

// Largest vertical distance between a level's triangles and the grid samples they cover. Cells
// include their borders, so samples on shared edges are tested more than once, which does not
// change a maximum. At stride 1 every sample is a cell corner and the error is zero but for
// rounding.
float LevelError(const Grid& grid, const std::vector<int>& xs, const std::vector<int>& zs) {
    float error = 0.0f;
    for (std::size_t j = 0; j + 1 < zs.size(); ++j)
        for (std::size_t i = 0; i + 1 < xs.size(); ++i)
            for (int z = zs[j]; z <= zs[j + 1]; ++z)
                for (int x = xs[i]; x <= xs[i + 1]; ++x) {
                    const float coarse = CoarseHeight(grid, xs[i], zs[j], xs[i + 1], zs[j + 1], x, z);
                    error = std::max(error, std::fabs(grid.height(x, z) - coarse));
                }
    return error;
}

// Builds a patch's levels into its arrays: per level the ground, then a skirt down each side.
class LevelBuilder {
public:
    // Both arguments are held by reference and must outlive the builder.
    LevelBuilder(const Grid& grid, MeshArrays& arrays) : grid_(grid), arrays_(arrays) {}

    // Appends five submeshes, the ground and four skirts, so levels have to be added from 0 upward
    // for GroundMesh and SkirtMesh to find them: the west skirt of level 1 is submesh 5 + 1 + 2 =
    // 8. Every level gets vertices of its own; a full patch has 33 * 33 ground vertices at level 0
    // and 3 * 3 at level 4.
    void Add(const std::vector<int>& xs, const std::vector<int>& zs, float skirtDepth) {
        indices_ = &arrays_.subMeshes.emplace_back();
        const int first = static_cast<int>(arrays_.positions.size());
        const auto across = xs.size();
        for (int z : zs)
            for (int x : xs) Vertex(x, z, 0.0f);
        // Ground vertex by column and row of this level, offset by the vertices that earlier
        // levels have already put in the shared arrays.
        const auto at = [&](std::size_t i, std::size_t j) { return first + static_cast<int>(j * across + i); };
        for (std::size_t j = 0; j + 1 < zs.size(); ++j)
            for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
                const int a = at(i, j), b = at(i, j + 1), c = at(i + 1, j + 1), d = at(i + 1, j);
                Triangle(a, b, c, Vector3::up);
                Triangle(a, c, d, Vector3::up);
            }
        // All ground triangles must be in before this point, because Skirt redirects indices_ to a
        // submesh of its own.
        const std::size_t lastX = xs.size() - 1, lastZ = zs.size() - 1;
        // In Side order.
        Skirt(
            xs, [&](std::size_t i) { return std::pair(xs[i], zs.front()); }, [&](std::size_t i) { return at(i, 0); },
            Vector3::back, skirtDepth);
        Skirt(
            xs, [&](std::size_t i) { return std::pair(xs[i], zs.back()); }, [&](std::size_t i) { return at(i, lastZ); },
            Vector3::forward, skirtDepth);
        Skirt(
            zs, [&](std::size_t j) { return std::pair(xs.front(), zs[j]); }, [&](std::size_t j) { return at(0, j); },
            Vector3::left, skirtDepth);
        Skirt(
            zs, [&](std::size_t j) { return std::pair(xs.back(), zs[j]); }, [&](std::size_t j) { return at(lastX, j); },
            Vector3::right, skirtDepth);
    }

private:
    // `x` and `z` are grid indices at every level, so normal, colour and texture coordinates do
    // not shift when the level changes. A dropped vertex keeps those of the ground above it, which
    // lets a skirt blend in with the edge it hangs from.
    int Vertex(int x, int z, float drop) {
        const Vector3& normal = grid_.normals[grid_.index(x, z)];
        arrays_.positions.push_back(grid_.at(x, z) - Vector3::up * drop);
        arrays_.normals.push_back(normal);
        const auto last = static_cast<float>(std::max(grid_.count - 1, 1));
        arrays_.uvs.push_back({static_cast<float>(x) / last, static_cast<float>(z) / last});
        arrays_.colors.push_back(TerrainSurface::ColorFor(normal));
        return static_cast<int>(arrays_.positions.size()) - 1;
    }

    // Wound so that the face looks along `outward`, as every mesh the engine builds is.
    void Triangle(int a, int b, int c, const Vector3& outward) {
        const std::vector<Vector3>& p = arrays_.positions;
        const auto ua = static_cast<std::size_t>(a), ub = static_cast<std::size_t>(b), uc = static_cast<std::size_t>(c);
        // Swapping two corners reverses the face. This lets callers pass corners in whatever order
        // is handy, as Skirt does for four walls that look in different directions.
        if (Vector3::Dot(Vector3::Cross(p[ub] - p[ua], p[uc] - p[ua]), outward) < 0.0f) std::swap(b, c);
        indices_->insert(indices_->end(), {a, b, c});
    }

    // A wall hanging `depth` below the edge through `samples`; `point(i)` is the grid sample of edge vertex i
    // and `top(i)` its ground vertex.
    template <class Point, class Top>
    void Skirt(const std::vector<int>& samples, Point point, Top top, const Vector3& outward, float depth) {
        indices_ = &arrays_.subMeshes.emplace_back();
        // Bottom vertex of the step before; the first sample has none, so walls start at the
        // second. Each pair of samples then gives two triangles between the ground edge and its
        // lowered copy.
        int previous = -1;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const auto [x, z] = point(i);
            const int bottom = Vertex(x, z, depth);
            if (i > 0) {
                Triangle(top(i - 1), top(i), bottom, outward);
                Triangle(top(i - 1), bottom, previous, outward);
            }
            previous = bottom;
        }
    }

    const Grid& grid_;
    MeshArrays& arrays_;
    std::vector<int>* indices_ = nullptr;
};

}  // namespace

Color32 TerrainSurface::ColorFor(const Vector3& normal) {
    // Flat ground up to about 25°, bare rock from about 45°.
    const float steepness = Mathf::InverseLerp(0.9f, 0.7f, normal.y);
    // The blend runs on the upward part of the unit normal: 0.8, a slope of about 37°, lies
    // halfway between 0.9 and 0.7 and gets an even mix.
    return Color32::Lerp(kGrass, kRock, steepness);
}

// The patches come out row by row along z, and their position in the result is the index that
// `neighbours` refers to. A heightmap with fewer than two samples a side has no cell to draw and
// gives an empty list.
std::vector<TerrainSurface::Shape> TerrainSurface::ShapeOf(const TerrainData& data, int step) {
    std::vector<Shape> shapes;
    if (data.heightmapResolution() < 2) return shapes;
    const Grid grid = MakeGrid(data, std::max(step, 1));
    const int last = grid.count - 1;
    struct Span {
        int x0, x1, z0, z1;
    };
    std::vector<Span> spans;
    // Neighbouring patches share their border samples: with 40 cells a side the spans are 0 to 32
    // and 32 to 40. The strides 1 to 16 all divide 32, so only a cut-off patch at the far border
    // ends in an uneven cell.
    for (int z0 = 0; z0 < last; z0 += kPatchCells)
        for (int x0 = 0; x0 < last; x0 += kPatchCells)
            spans.push_back({x0, std::min(x0 + kPatchCells, last), z0, std::min(z0 + kPatchCells, last)});

    // Patches per row, rounded up: 40 cells give (40 + 31) / 32 = 2. It has to agree with the
    // loops above, since the neighbour indices are computed from it.
    const int across = (last + kPatchCells - 1) / kPatchCells;
    for (std::size_t n = 0; n < spans.size(); ++n) {
        Shape& shape = shapes.emplace_back();
        const Span& span = spans[n];
        for (int level = 0; level < kLevels; ++level) {
            const int stride = 1 << level;
            shape.error[static_cast<std::size_t>(level)] =
                LevelError(grid, LevelSamples(span.x0, span.x1, stride), LevelSamples(span.z0, span.z1, stride));
        }
        const int px = static_cast<int>(n) % across, pz = static_cast<int>(n) / across;
        const auto index = [&](int x, int z) {
            return x < 0 || z < 0 || x >= across || z >= across ? -1 : z * across + x;
        };
        // In the order of Side: south, north, west, east.
        shape.neighbours = {index(px, pz - 1), index(px, pz + 1), index(px - 1, pz), index(px + 1, pz)};
    }
    for (std::size_t n = 0; n < spans.size(); ++n) {
        const Span& span = spans[n];
        Shape& shape = shapes[n];
        // A crack is at most this level's error plus a neighbour's at its coarsest.
        float neighbourError = 0.0f;
        for (const int neighbour : shape.neighbours)
            if (neighbour >= 0)
                neighbourError = std::max(neighbourError, shapes[static_cast<std::size_t>(neighbour)].error.back());
        LevelBuilder builder(grid, shape.arrays);
        for (int level = 0; level < kLevels; ++level) {
            const int stride = 1 << level;
            // Both edges may leave the finest surface in opposite directions, so their errors add
            // up. Errors of 0.3 here and 0.8 next door give a skirt 1.6 deep, margin included.
            const float depth = shape.error[static_cast<std::size_t>(level)] + neighbourError + kSkirtMargin;
            builder.Add(LevelSamples(span.x0, span.x1, stride), LevelSamples(span.z0, span.z1, stride), depth);
        }
        // The box spans the finest samples. Coarser levels use a subset of them, so their ground
        // lies inside it too.
        Vector3 lo = grid.at(span.x0, span.z0), hi = lo;
        for (int z = span.z0; z <= span.z1; ++z)
            for (int x = span.x0; x <= span.x1; ++x) {
                lo = Vector3::Min(lo, grid.at(x, z));
                hi = Vector3::Max(hi, grid.at(x, z));
            }
        // The skirts hang below; the box holds the ground, which is what can be seen.
        shape.bounds.SetMinMax(lo, hi);
    }
    return shapes;
}

// Climbs one level at a time and stops before the first that is too coarse. With errors 0, 0.02,
// 0.05, 0.2, 0.9 and 10 pixels per metre, levels 1 and 2 are off by 0.2 and 0.5 pixels and level 3
// by 2, so the result is 2. Level 0 is the answer when no other fits.
int TerrainSurface::LevelFor(const std::array<float, kLevels>& error, float pixelsPerMetre) {
    std::size_t level = 0;
    while (level + 1 < error.size() && error[level + 1] * pixelsPerMetre <= kMaxPixelError) ++level;
    return static_cast<int>(level);
}

// Replaces all earlier patches, and their meshes go with them. The patches keep the order of the
// shapes, so the neighbour indices stay valid.
void TerrainSurface::Upload(const TerrainData& data, int step) {
    patches_.clear();
    for (Shape& shape : ShapeOf(data, step)) {
        Patch& patch = patches_.emplace_back();
        patch.bounds = shape.bounds;
        patch.error = shape.error;
        patch.neighbours = shape.neighbours;
        patch.mesh = std::make_unique<GpuMesh>();
        patch.mesh->Upload(shape.arrays);
    }
}

}  // namespace engine::window
