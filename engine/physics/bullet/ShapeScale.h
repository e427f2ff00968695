#pragma once
// Scale helpers for building collider shapes; only for the physics module's sources.
#include <algorithm>
#include <cmath>

#include "engine/math/Vector3.h"

namespace engine::detail {

inline Vector3 AbsScale(const Vector3& s) { return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}; }
inline float MaxAbs(const Vector3& s) { return std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}); }

}  // namespace engine::detail
