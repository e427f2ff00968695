#pragma once

namespace engine {

// What a clip does at its end. Default takes the clip's own mode (and Once when the clip says Default too).
enum class WrapMode { Default, Once, Loop, PingPong, ClampForever };

}  // namespace engine
