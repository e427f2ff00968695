#pragma once
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine_test {

// The window's smoke scene "WindowSmoke": rolling terrain under a gradient sky, three lit boxes, a title text
// on a dark panel, a Play button, a picture-in-picture of a second camera's render texture, a Gui label and a
// toast. Tests sample its screenshot at the places these names point to.
class WindowScene {
public:
    static constexpr const char* kName = "WindowSmoke";
    static constexpr const char* kTitle = "Canvas/TitlePanel/Title";
    static constexpr const char* kTitlePanel = "Canvas/TitlePanel";
    static constexpr const char* kButton = "Canvas/PlayButton";
    static constexpr const char* kPicture = "Canvas/Picture";
    static constexpr const char* kRedBox = "RedBox";
    static constexpr const char* kTerrain = "Terrain";
    static constexpr const char* kGuiText = "Gui label";
    static constexpr const char* kToastText = "Toast message";
    // Gui pixels: from the top-left, y down.
    static constexpr engine::Rect kGuiBox{24.0f, 120.0f, 300.0f, 50.0f};

    static constexpr engine::Color kSkyTop{0.20f, 0.40f, 0.85f, 1.0f};
    static constexpr engine::Color kSkyHorizon{0.65f, 0.80f, 0.95f, 1.0f};
    static constexpr engine::Color kPanel{0.08f, 0.08f, 0.10f, 0.9f};
    static constexpr engine::Color kButtonColor{1.0f, 0.55f, 0.10f, 1.0f};
    static constexpr engine::Color kPictureBackground{0.85f, 0.20f, 0.75f, 1.0f};

    // Registers the scene with the current Runtime.
    static void Register();

private:
    static void Build();
};

}  // namespace engine_test
