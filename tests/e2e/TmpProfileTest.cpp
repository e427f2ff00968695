/*
 * Prints a height profile for each level without asserting anything, sampling the ground every 2
 * units along the route.
 */
#include <gtest/gtest.h>
#include <cstdio>
#include <cmath>
#include "content/levels/LevelTable.h"
#include "content/tracks/TrackGround.h"
#include "engine/render/TerrainData.h"
#include "tests/support/HeadlessFixture.h"
TEST(TmpProfile, Print) {
  engine_test::TestRuntime game;
  for (int i = 0; i < content::kLevelCount; ++i) {
    const auto& l = content::Levels()[i];
    auto g = content::BuildTrackGround(l.trackNo);
    float prev = content::GroundHeight(*g, l.start.x, l.start.y), climb = 0, maxs = 0, lo=1e9, hi=-1e9;
    for (float s = 2; s < l.routeLength(); s += 2) {
      auto p = l.PointAt(s); float h = content::GroundHeight(*g, p.x, p.z);
      if (h > prev) { climb += h - prev; }
      // Dividing by the sample spacing of 2 turns a height change into a slope: a change of 1
      // gives 0.5, printed as about 26.6 degrees.
      maxs = std::max(maxs, std::fabs(h - prev) / 2); prev = h; lo=std::min(lo,h); hi=std::max(hi,h);
    }
    std::printf("level %2d len %.0f climb %.1f maxslope %.1f deg range %.1f..%.1f\n", i, l.routeLength(), climb, std::atan(maxs)*57.3, lo, hi);
  }
}
