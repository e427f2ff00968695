/*
 * Shapes the terrain under a level from its road and builds the coloured mesh that is drawn for
 * it. MakeShape finds the square that holds the road, notes for each height sample how far the
 * nearest road point is and how high, and blends from that height into the hills. BuildLevelGround
 * turns the result into TerrainData first and a mesh second, since Surface reads the finished
 * terrain, and keeps both per level. Positions are in metres; heights are stored as fractions of
 * kMaxHeight.
 */
#include "content/frontb/LevelGround.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "content/frontb/FrontBLevels.h"
#include "content/tracks/TrackGround.h"
#include "engine/assets/Mesh.h"
#include "engine/assets/MeshBuilder.h"
#include "engine/assets/TerrainData.h"
#include "engine/math/Mathf.h"
#include "game/level/GameSelectScene.h"

namespace content::frontb {
namespace {

using engine::Mathf;
using engine::Vector3;

constexpr float kMargin = 60.0f;
constexpr float kCellTarget = 2.5f;
// Heights are stored from 0 to 1 of this range, with kBaseHeight as the zero line: a height of 0
// becomes 12 / 60 = 0.2. That leaves room for 12 m below the line and 48 m above; beyond that the
// ground is cut off flat.
constexpr float kMaxHeight = 60.0f;
constexpr float kBaseHeight = 12.0f;
// Up to 7 m from the road's middle the ground keeps the road's height; from there to kShoulder it
// blends, and past 24 m the road has no influence.
constexpr float kRoadHalfWidth = 7.0f;
constexpr float kShoulder = 24.0f;
constexpr float kSampleStep = 1.0f;
// Every second height sample: fine enough for the eye, a quarter of the vertices.
constexpr int kSurfaceStep = 2;

// Ground by level kind (ordinary, desert, snow), and bare rock from about 25° to 45°.
const engine::Color kGroundColors[] = {{0.36f, 0.5f, 0.22f}, {0.86f, 0.72f, 0.48f}, {0.85f, 0.87f, 0.91f}};
const engine::Color kRockColors[] = {{0.45f, 0.4f, 0.34f}, {0.7f, 0.52f, 0.36f}, {0.55f, 0.56f, 0.6f}};

// Builds the drawn mesh and tints each vertex by its slope. There is one colour per normal, in the
// mesh's own vertex order. The level's kind indexes both colour tables, so a new kind needs an
// entry in each.
std::shared_ptr<engine::Mesh> Surface(const engine::TerrainData& data, int levelIndex) {
    std::shared_ptr<engine::Mesh> mesh = engine::MeshBuilder::Heightfield(data, kSurfaceStep);
    const auto kind = static_cast<std::size_t>(game::GameSelectScene::LevelKind(levelIndex));
    std::vector<engine::Color32> colors;
    colors.reserve(mesh->normals().size());
    // The normal's y is 1 on level ground and falls as it steepens. The bounds are given high to
    // low on purpose: 0.9 gives pure ground, 0.7 pure rock and 0.8 an even mix.
    for (const Vector3& normal : mesh->normals())
        colors.emplace_back(
            engine::Color::Lerp(kGroundColors[kind], kRockColors[kind], Mathf::InverseLerp(0.9f, 0.7f, normal.y)));
    mesh->SetColors32(colors);
    return mesh;
}

struct Shape {
    Vector3 origin;
    float size = 0.0f;
    int resolution = 0;
    std::vector<float> heights;
};

float Hills(const BLevel& level, float x, float z) {
    const float phase = 1.3f * static_cast<float>(level.groundSeed);
    const float rolling = 0.55f * std::sin(x / 53.0f + phase) * std::cos(z / 47.0f - phase) +
                          0.3f * std::sin((x - z) / 29.0f + 2.0f * phase) +
                          0.15f * std::sin(x / 13.0f) * std::sin(z / 11.0f);
    return level.hills * rolling;
}

// Returns the smallest 2^n + 1 samples, from 33 up, whose cells are no wider than kCellTarget. For
// a size of 400 m: 33, 65 and 129 samples cover only 80, 160 and 320 m, so it returns 257, with
// cells of about 1.56 m. The even number of cells also lets kSurfaceStep end exactly on the far
// edge.
int ResolutionFor(float size) {
    int resolution = 33;
    while (static_cast<float>(resolution - 1) * kCellTarget < size) resolution = (resolution - 1) * 2 + 1;
    return resolution;
}

// Works in three passes: bounds of the road, nearest road point per sample, then the blended
// heights. The road needs at least one waypoint, or the bounds keep their starting values.
Shape MakeShape(const BLevel& level) {
    Vector3 low{1e9f, 0.0f, 1e9f};
    Vector3 high{-1e9f, 0.0f, -1e9f};
    for (const Vector3& p : level.road.Waypoints()) {
        low = {std::min(low.x, p.x), 0.0f, std::min(low.z, p.z)};
        high = {std::max(high.x, p.x), 0.0f, std::max(high.z, p.z)};
    }
    Shape shape;
    // The terrain is square, so the longer side decides. The origin sits at the low corner, which
    // leaves any spare width on the high side of the shorter axis.
    shape.size = std::max(high.x - low.x, high.z - low.z) + 2.0f * kMargin;
    shape.resolution = ResolutionFor(shape.size);
    shape.origin = {low.x - kMargin, 0.0f, low.z - kMargin};
    const float cell = shape.size / static_cast<float>(shape.resolution - 1);
    const auto width = static_cast<std::size_t>(shape.resolution);
    const std::size_t count = width * width;

    // Each cell takes the road height of the nearest road sample within the shoulder.
    std::vector<float> nearest(count, kShoulder);
    std::vector<float> roadHeight(count, 0.0f);
    // Only samples within this many cells of a road point are visited; with cells of 1.56 m that
    // is 16 each way.
    const int reach = static_cast<int>(std::ceil(kShoulder / cell));
    for (float s = 0.0f; s <= level.length(); s += kSampleStep) {
        const Vector3 p = level.road.PointAt(s);
        const float rise = RoadRise(level, s);
        const int cx = static_cast<int>(std::lround((p.x - shape.origin.x) / cell));
        const int cz = static_cast<int>(std::lround((p.z - shape.origin.z) / cell));
        for (int z = std::max(0, cz - reach); z <= std::min(shape.resolution - 1, cz + reach); ++z)
            for (int x = std::max(0, cx - reach); x <= std::min(shape.resolution - 1, cx + reach); ++x) {
                const float dx = shape.origin.x + static_cast<float>(x) * cell - p.x;
                const float dz = shape.origin.z + static_cast<float>(z) * cell - p.z;
                const float d = std::sqrt(dx * dx + dz * dz);
                const std::size_t i = static_cast<std::size_t>(z) * width + static_cast<std::size_t>(x);
                // Where two stretches of road run close together, the nearer one sets the height;
                // on a tie the earlier one keeps it.
                if (d >= nearest[i]) continue;
                nearest[i] = d;
                roadHeight[i] = rise;
            }
    }
    shape.heights.resize(count);
    for (int z = 0; z < shape.resolution; ++z)
        for (int x = 0; x < shape.resolution; ++x) {
            const std::size_t i = static_cast<std::size_t>(z) * width + static_cast<std::size_t>(x);
            const float wx = shape.origin.x + static_cast<float>(x) * cell;
            const float wz = shape.origin.z + static_cast<float>(z) * cell;
            // 0 on the road, 1 from the shoulder outwards, with a soft start and end; at 15.5 m,
            // halfway, it is 0.5.
            const float beside =
                Mathf::SmoothStep(0.0f, 1.0f, Mathf::InverseLerp(kRoadHalfWidth, kShoulder, nearest[i]));
            // Away from the road the ground settles at the road's mean rise and takes on the hills.
            const float height = Mathf::Lerp(roadHeight[i], level.rise, beside) + Hills(level, wx, wz) * beside;
            shape.heights[i] = Mathf::Clamp01((kBaseHeight + height) / kMaxHeight);
        }
    return shape;
}

}  // namespace

// The terrain's samples count from its own corner, so the world position is shifted by the origin
// first.
float LevelGround::HeightAt(float x, float z) const {
    return origin.y + GroundHeight(*data, x - origin.x, z - origin.z);
}

// Returns the stored ground if the level was built before; copies share the same terrain and mesh,
// so a change made through one shows in all. The index must be valid for Levels(), as it is not
// checked here.
LevelGround BuildLevelGround(int levelIndex) {
    static std::map<int, LevelGround> built;
    if (auto found = built.find(levelIndex); found != built.end()) return found->second;
    const Shape shape = MakeShape(Levels()[static_cast<std::size_t>(levelIndex)]);
    auto data = std::make_shared<engine::TerrainData>();
    data->name = "Level" + std::to_string(levelIndex) + "Ground";
    data->SetHeightmapResolution(shape.resolution);
    data->SetSize({shape.size, kMaxHeight, shape.size});
    data->SetHeights(0, 0, shape.resolution, shape.heights);
    return built.emplace(levelIndex, LevelGround{data, shape.origin, Surface(*data, levelIndex)}).first->second;
}

}  // namespace content::frontb
