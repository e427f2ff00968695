#pragma once

namespace game::cam_angles {

// The angle a, brought by whole turns into min … max as the kit's camera modes clamp it; past the band it takes
// the nearer limit. Ends for any input: a value or limit that is not finite is returned as it stands.
float ClampAngle(float a, float min, float max);

}  // namespace game::cam_angles
