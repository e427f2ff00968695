/*
 * Computes a track's heightmap from sums of sine waves with roads pressed into them. For each
 * level on the track, Road samples the route over the hills, evens out its heights and limits its
 * slope, and MarkRoad then notes the nearest sample in every grid cell close by. When all routes
 * are marked, CellHeight blends road and hills cell by cell. The finished heights are cached by
 * track number, and BuildTrackGround puts them into a new TerrainData on each call.
 */
#include "content/tracks/TrackGround.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "content/levels/LevelTable.h"
#include "engine/assets/TerrainData.h"
#include "engine/math/Mathf.h"

namespace content {
namespace {

using engine::Mathf;

constexpr int kResolution = 257;
// 257 points have 256 gaps between them, so one cell is 1024 / 256 = 4 metres.
constexpr float kCell = kTrackSize / static_cast<float>(kResolution - 1);
// Cells run row by row, x fastest.
constexpr std::size_t GridIndex(int x, int z) {
    // For example, x 3 and z 2 give 2 * 257 + 3 = 517.
    return static_cast<std::size_t>(z) * kResolution + static_cast<std::size_t>(x);
}
constexpr float kMaxHeight = 100.0f;
// The level the hills swing about. They reach at most 1.35 times their amplitude either way, so on
// track 5, with an amplitude of 28, they stay within about 38 of it and above zero. From track 6
// on, the lowest valleys could be cut off by the clamp in ShapeTrack.
constexpr float kBaseHeight = 40.0f;

constexpr float kHillsBase = 8.0f;
constexpr float kHillsPerTrack = 4.0f;
constexpr float kBumpsAmplitude = 0.2f;

constexpr float kSampleStep = 1.0f;
constexpr int kSmoothingReach = 15;  // samples on either side
constexpr int kSmoothingPasses = 2;
constexpr float kSlopeBaseDegrees = 8.0f;
constexpr float kSlopePerTrackDegrees = 2.0f;
constexpr float kFlatEnds = 14.0f;  // metres at the start and the finish

constexpr float kRoadHalfWidth = 6.0f;
constexpr float kShoulder = 20.0f;  // where the road has blended into the hills
constexpr float kWashboardWavelength = 9.0f;
constexpr float kRoughRamp = 5.0f;  // metres over which a rough stretch fades in and out

struct RoadSample {
    float x;
    float z;
    float distance;
    float height;
    float rough;
};

struct Cell {
    // Starting at the shoulder does two jobs: MarkRoad's "nearer than before" test turns away
    // samples farther off, and a cell that no road touched reads as plain hills in CellHeight.
    float distance = kShoulder;
    float roadHeight = 0.0f;
    float along = 0.0f;
    float rough = 0.0f;
};

// Depends on nothing but the track number and the position, so Road and CellHeight get the same
// hills at the same place. The track number also shifts the waves, which gives each track a
// different landscape.
float Hills(int trackNo, float x, float z) {
    const float amplitude = kHillsBase + kHillsPerTrack * static_cast<float>(trackNo);
    const float phase = 1.7f * static_cast<float>(trackNo);
    const float rolling = 0.6f * std::sin(x / 97.0f + phase) * std::cos(z / 83.0f - phase) +
                          0.4f * std::sin((x + z) * 0.7f / 61.0f + 2.0f * phase) +
                          0.35f * std::sin(x / 31.0f - phase) * std::sin(z / 37.0f + phase);
    const float bumps = kBumpsAmplitude * std::sin(x / 3.1f) * std::sin(z / 2.7f);
    return kBaseHeight + amplitude * rolling + bumps;
}

void Smooth(std::vector<RoadSample>& road) {
    const int count = static_cast<int>(road.size());
    for (int pass = 0; pass < kSmoothingPasses; ++pass) {
        // The averages go into a second list so that each one reads the heights from before this
        // pass, not neighbours already smoothed.
        std::vector<float> smoothed(road.size());
        for (int i = 0; i < count; ++i) {
            float sum = 0.0f;
            int n = 0;
            // The window shrinks at the ends of the road, and n counts what it really holds: 31
            // samples in the middle of a long road, but 16 at its first sample.
            for (int j = std::max(0, i - kSmoothingReach); j <= std::min(count - 1, i + kSmoothingReach); ++j, ++n)
                sum += road[static_cast<std::size_t>(j)].height;
            smoothed[static_cast<std::size_t>(i)] = sum / static_cast<float>(n);
        }
        for (int i = 0; i < count; ++i)
            road[static_cast<std::size_t>(i)].height = smoothed[static_cast<std::size_t>(i)];
    }
}

// Pulls each height to within maxRise of its neighbour's. With a maxRise of 1, heights of 0, 5, 0
// become 0, 1, 0. The road must hold at least one sample, since size() - 1 would wrap round on an
// empty one. Road provides one at distance 0.
void LimitSlope(std::vector<RoadSample>& road, float maxRise) {
    for (std::size_t i = 1; i < road.size(); ++i)
        road[i].height = Mathf::Clamp(road[i].height, road[i - 1].height - maxRise, road[i - 1].height + maxRise);
    for (std::size_t i = road.size() - 1; i-- > 0;)
        road[i].height = Mathf::Clamp(road[i].height, road[i + 1].height - maxRise, road[i + 1].height + maxRise);
}

void FlattenEnds(std::vector<RoadSample>& road) {
    const auto flat = static_cast<std::size_t>(kFlatEnds / kSampleStep);
    // Each end takes the height of the sample 14 places in. A road of 28 samples or fewer has no
    // room for two such ends and stays as it is.
    if (road.size() <= 2 * flat) return;
    const float first = road[flat].height;
    const float last = road[road.size() - 1 - flat].height;
    for (std::size_t i = 0; i < flat; ++i) {
        road[i].height = first;
        road[road.size() - 1 - i].height = last;
    }
}

float Roughness(const LevelDefinition& level, float distance) {
    const float length = level.routeLength();
    float amplitude = 0.0f;
    for (const RoughStretch& stretch : level.rough) {
        const float from = stretch.from * length;
        const float to = stretch.to * length;
        // The smaller of the two ramps counts, so a stretch rises from its start and falls towards
        // its end. For one from 100 to 150 metres, distance 102 gives 2 / 5 = 0.4 of the
        // amplitude, and places outside it give 0.
        const float fade = std::min(Mathf::InverseLerp(from, from + kRoughRamp, distance),
                                    Mathf::InverseLerp(to, to - kRoughRamp, distance));
        // Where stretches overlap, the strongest one counts; they do not add up.
        amplitude = std::max(amplitude, stretch.amplitude * fade);
    }
    return amplitude;
}

std::vector<RoadSample> Road(int trackNo, const LevelDefinition& level) {
    std::vector<RoadSample> road;
    const float length = level.routeLength();
    for (float s = 0.0f; s <= length; s += kSampleStep) {
        const engine::Vector3 p = level.PointAt(s);
        road.push_back({p.x, p.z, s, Hills(trackNo, p.x, p.z), Roughness(level, s)});
    }
    Smooth(road);
    // The limit grows with the track number: 8 degrees on track 1, which is about 0.14 metres of
    // rise per sample, and 12 degrees on track 3, about 0.21. It is applied after smoothing so
    // that it holds for the heights that are kept.
    const float slope = kSlopeBaseDegrees + kSlopePerTrackDegrees * static_cast<float>(trackNo - 1);
    LimitSlope(road, std::tan(slope * Mathf::Deg2Rad) * kSampleStep);
    FlattenEnds(road);
    LimitSlope(road, std::tan(slope * Mathf::Deg2Rad) * kSampleStep);
    return road;
}

// Each cell remembers the road sample nearest to it within the shoulder.
void MarkRoad(const std::vector<RoadSample>& road, std::vector<Cell>& cells) {
    // Five cells of 4 metres. Rounding the centre moves it by at most 2 metres, so a cell six
    // steps away is at least 22 metres off and beyond the shoulder anyway.
    const int reach = static_cast<int>(std::ceil(kShoulder / kCell));
    for (const RoadSample& sample : road) {
        const int cx = static_cast<int>(std::lround(sample.x / kCell));
        const int cz = static_cast<int>(std::lround(sample.z / kCell));
        // The bounds are cut to the grid, so a route may run close to the edge of the ground.
        for (int z = std::max(0, cz - reach); z <= std::min(kResolution - 1, cz + reach); ++z) {
            for (int x = std::max(0, cx - reach); x <= std::min(kResolution - 1, cx + reach); ++x) {
                const float dx = static_cast<float>(x) * kCell - sample.x;
                const float dz = static_cast<float>(z) * kCell - sample.z;
                const float d = std::sqrt(dx * dx + dz * dz);
                Cell& cell = cells[GridIndex(x, z)];
                // Several routes on one track share these cells. The nearest sample of any of them
                // wins, and on a tie the one marked first stays.
                if (d >= cell.distance) continue;
                cell = {d, sample.height, sample.distance, sample.rough};
            }
        }
    }
}

float CellHeight(int trackNo, int x, int z, const Cell& cell) {
    const float wx = static_cast<float>(x) * kCell;
    const float wz = static_cast<float>(z) * kCell;
    const float natural = Hills(trackNo, wx, wz);
    if (cell.distance >= kShoulder) return natural;
    // Weight of the road's height: 1 up to 6 metres from its middle, 0.5 at 13, and 0 at 20, where
    // it meets the hills without a step.
    const float onRoad =
        1.0f - Mathf::SmoothStep(0.0f, 1.0f, Mathf::InverseLerp(kRoadHalfWidth, kShoulder, cell.distance));
    // The wave runs along the route and repeats every 9 metres. It is added after the blending, so
    // smoothing and the slope limit do not flatten it.
    const float washboard = cell.distance < kRoadHalfWidth
                                ? cell.rough * std::sin(2.0f * Mathf::PI * cell.along / kWashboardWavelength)
                                : 0.0f;
    return Mathf::Lerp(natural, cell.roadHeight, onRoad) + washboard;
}

std::vector<float> ShapeTrack(int trackNo) {
    std::vector<Cell> cells(static_cast<std::size_t>(kResolution * kResolution));
    for (int level : LevelsOnTrack(trackNo)) MarkRoad(Road(trackNo, Levels()[static_cast<std::size_t>(level)]), cells);
    std::vector<float> heights(cells.size());
    for (int z = 0; z < kResolution; ++z)
        for (int x = 0; x < kResolution; ++x) {
            const std::size_t i = GridIndex(x, z);
            // The terrain takes heights as fractions of kMaxHeight, so 40 metres becomes 0.4.
            heights[i] = Mathf::Clamp01(CellHeight(trackNo, x, z, cells[i]) / kMaxHeight);
        }
    return heights;
}

const std::vector<float>& TrackHeights(int trackNo) {
    static std::map<int, std::vector<float>> shaped;
    // Shaping is the costly part, so it is done once per track number. A std::map keeps its
    // entries in place as others are added, so references returned earlier stay valid.
    auto found = shaped.find(trackNo);
    if (found == shaped.end()) found = shaped.emplace(trackNo, ShapeTrack(trackNo)).first;
    return found->second;
}

}  // namespace

std::shared_ptr<engine::TerrainData> BuildTrackGround(int trackNo) {
    auto data = std::make_shared<engine::TerrainData>();
    data->name = "Track" + std::to_string(trackNo) + "Ground";
    data->SetHeightmapResolution(kResolution);
    data->SetSize({kTrackSize, kMaxHeight, kTrackSize});
    data->SetHeights(0, 0, kResolution, TrackHeights(trackNo));
    return data;
}

float GroundHeight(const engine::TerrainData& ground, float x, float z) {
    // The lookup takes fractions of the ground's size. As the ground's corner is at the world
    // origin, x 512 on a ground 1024 wide is simply 0.5.
    return ground.GetInterpolatedHeight(x / ground.size().x, z / ground.size().z);
}

}  // namespace content
