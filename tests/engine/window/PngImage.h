#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color32.h"
#include "engine/math/Rect.h"

namespace engine_test {

// A decoded PNG as RGB rows from the top, for checking screenshots.
struct PngImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;

    static std::optional<PngImage> Read(const std::string& path);

    // (x, y) in the engine's screen pixels: y up from the bottom-left.
    engine::Color32 At(int x, int y) const;
    // Pixels in a screen rectangle (y up) for which `match` holds.
    template <class Match>
    int Count(const engine::Rect& area, Match match) const {
        int count = 0;
        for (int y = static_cast<int>(area.yMin()); y < static_cast<int>(area.yMax()); ++y)
            for (int x = static_cast<int>(area.xMin()); x < static_cast<int>(area.xMax()); ++x)
                if (x >= 0 && y >= 0 && x < width && y < height && match(At(x, y))) ++count;
        return count;
    }
    int DistinctColors() const;
};

}  // namespace engine_test
