#pragma once

namespace engine {
class GameObject;
}

namespace content {

// Front-end A's sound owner with its music, engine, pick-up, count-up, tick and buy sources and their clips.
engine::GameObject* CreateAudioManagerObject();

}  // namespace content
