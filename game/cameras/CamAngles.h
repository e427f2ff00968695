#pragma once

namespace game::cam_angles {

// The angle a, brought by whole turns into min … max as the kit's camera modes clamp it; past the band it takes
// the nearer limit. Ends for any input: limits that are not finite leave the angle, an angle that is not finite
// gives min.
float ClampAngle(float a, float min, float max);

}  // namespace game::cam_angles
