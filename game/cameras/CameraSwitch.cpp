/*
 * Start puts the main camera in the list's first slot; NextCamera then searches onward from the
 * current index and hands the first live entry to Select.
 */
#include "game/cameras/CameraSwitch.h"

#include <string>

#include "engine/core/Log.h"

namespace game {
namespace {

constexpr const char* kMainCamera = "Main Camera";

}  // namespace

void CameraSwitch::Start() {
    mainCamera = engine::GameObject::Find(kMainCamera);
    if (!mainCamera) {
        engine::Log::Warning(std::string("CameraSwitch found no \"") + kMainCamera + "\"; its list stays as it is");
        return;
    }
    // Replaces the first entry rather than inserting one, so an empty list stays empty.
    if (!cameras.empty()) cameras.front() = mainCamera;
}

void CameraSwitch::NextCamera() {
    const int count = static_cast<int>(cameras.size());
    // A camera destroyed since is passed over; with none left (or an empty list) nothing changes.
    for (int step = 0; step < count; ++step) {
        currentCamera = (currentCamera + 1) % count;
        if (cameras[static_cast<std::size_t>(currentCamera)]) {
            Select(currentCamera);
            return;
        }
    }
}

// The index must name a live entry. Switching all off first means a camera listed twice still ends
// up active.
void CameraSwitch::Select(int index) {
    for (const engine::Ref<engine::GameObject>& camera : cameras)
        if (camera) camera->SetActive(false);
    cameras[static_cast<std::size_t>(index)]->SetActive(true);
}

}  // namespace game
