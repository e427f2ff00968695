#include "content/frontb/TimeLimits.h"

namespace content::frontb {

// The test driver's time in the slowest truck × 1.5, rounded up to whole 5 s.
std::array<float, 30> TruckTimeLimits() {
    return {40, 45, 80, 55, 60, 65, 70, 65, 55, 50, 55, 60, 110, 70, 40,
            45, 60, 95, 60, 65, 70, 40, 95, 60, 55, 60, 65, 115, 40, 45};
}

// The same drives × 1.75: the bus edition's passengers take their time.
std::array<float, 30> BusTimeLimits() {
    return {50, 55, 95,  65, 70, 75, 85, 75,  65, 60, 65, 70, 125, 85, 50,
            55, 70, 110, 70, 80, 85, 50, 110, 70, 65, 70, 75, 135, 50, 55};
}

}  // namespace content::frontb
