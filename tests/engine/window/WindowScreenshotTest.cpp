/*
 * Renders the scene to a PNG and samples it where each layer should be, then checks that unchanged
 * frames cost no uploads. Sample points come from the live scene, through UI rectangles or the
 * main camera's projection, and pixels are addressed with y up like engine screen coordinates.
 * Colours are compared by range or by channel difference, which leaves room for lighting and
 * blending. No frame may run between the shot and the lookups, or the positions could differ from
 * the picture.
 */
#include <filesystem>

#include "engine/assets/Mesh.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Terrain.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/window/PngImage.h"
#include "tests/engine/window/WindowFixture.h"

namespace engine_test {
namespace {

using engine::Color32;
using engine::Rect;
using engine::window::WindowApp;

class WindowScreenshotTest : public WindowFixture {
protected:
    // Takes the scene's screenshot the way `--screenshot PATH --after SECONDS` does.
    PngImage Shoot() {
        path = runtime.prefsDir() / "shot.png";
        engine::window::WindowOptions options = Options();
        options.screenshotPath = path.string();
        // At 1/30 second a frame this falls due after about 15 frames, well within the loop's 100.
        // The cap turns a shot that never finishes into a failure, not a hang.
        options.screenshotAfter = 0.5f;
        Open(options);
        WindowApp::Status status = WindowApp::Status::Running;
        for (int frame = 0; frame < 100 && status == WindowApp::Status::Running; ++frame) status = Step();
        EXPECT_EQ(status, WindowApp::Status::Finished) << app->failure();
        std::optional<PngImage> image = PngImage::Read(path.string());
        EXPECT_TRUE(image) << "no PNG at " << path;
        // A missing file gives an empty image. ASSERT can't be used in a function that returns a
        // value, so the caller has to check the size before it samples.
        return image.value_or(PngImage{});
    }

    // A missing object, or one without a RectTransform, gives an empty rectangle, so the pixel
    // counts made from it fail instead of crashing.
    static Rect ScreenRectOf(const char* objectPath) {
        const engine::GameObject* object = engine::GameObject::Find(objectPath);
        EXPECT_NE(object, nullptr) << objectPath;
        const auto* rect = object ? dynamic_cast<engine::RectTransform*>(object->transform()) : nullptr;
        return rect ? rect->screenRect() : Rect();
    }

    // Gives x and y in screen pixels with y up, which is what the image lookup takes.
    static engine::Vector3 OnScreen(const engine::Vector3& world) {
        return engine::Camera::main()->WorldToScreenPoint(world);
    }

    std::filesystem::path path;
};

// Bright and Dark leave a wide gap between them, so blended glyph edges and the orange of the
// button count as neither.
bool Bright(const Color32& c) { return c.r > 200 && c.g > 200 && c.b > 200; }
bool Dark(const Color32& c) { return c.r < 60 && c.g < 60 && c.b < 70; }

TEST_F(WindowScreenshotTest, ShowsSkyTerrainBoxesAndEveryTwoDimensionalLayer) {
    const PngImage image = Shoot();
    // Stops here if the shot failed. The fixed coordinates further down also rely on this size.
    ASSERT_EQ(image.width, 1280);
    ASSERT_EQ(image.height, 720);
    EXPECT_GT(image.DistinctColors(), 500) << "the picture is close to blank";

    // With y up, 700 of 720 is close to the top edge.
    const Color32 sky = image.At(640, 700);
    EXPECT_GT(sky.b, 180);
    // The channels are promoted to int before the addition, so adding 60 can't wrap around.
    EXPECT_GT(sky.b, sky.r + 60);

    const auto* terrain = engine::GameObject::Find(WindowScene::kTerrain)->GetComponent<engine::Terrain>();
    const engine::Vector3 ground(30.0f, 0.0f, 30.0f);
    // The height is sampled so that the point lies on the surface; with y left at 0 it could
    // project onto another spot.
    const engine::Vector3 groundPoint = OnScreen({ground.x, terrain->SampleHeight(ground), ground.z});
    const Color32 grass = image.At(static_cast<int>(groundPoint.x), static_cast<int>(groundPoint.y));
    EXPECT_GT(grass.g, grass.r) << "at " << groundPoint;
    EXPECT_GT(grass.g, grass.b + 30) << "at " << groundPoint;

    const engine::Vector3 box = OnScreen(engine::GameObject::Find(WindowScene::kRedBox)->transform()->position());
    const Color32 red = image.At(static_cast<int>(box.x), static_cast<int>(box.y));
    EXPECT_GT(red.r, red.g + 60);
    EXPECT_GT(red.r, red.b + 60);

    // White title glyphs on the dark panel: both show inside the text's rectangle.
    const Rect title = ScreenRectOf(WindowScene::kTitle);
    EXPECT_GT(image.Count(title, Bright), 300);
    EXPECT_GT(image.Count(title, Dark), 3000);

    const Rect button = ScreenRectOf(WindowScene::kButton);
    // Eight pixels in from the corner is inside the button but away from its label.
    const Color32 orange = image.At(static_cast<int>(button.x + 8), static_cast<int>(button.y + 8));
    EXPECT_GT(orange.r, 220);
    EXPECT_NEAR(orange.g, 140, 30);
    EXPECT_LT(orange.b, 60);
    EXPECT_GT(image.Count(button, Dark), 200) << "the button's label is missing";

    // The second camera's render texture, shown by a raw image.
    const engine::Vector2 picture = ScreenRectOf(WindowScene::kPicture).center();
    const Color32 magenta = image.At(static_cast<int>(picture.x), static_cast<int>(picture.y));
    EXPECT_GT(magenta.r, 180);
    EXPECT_LT(magenta.g, 90);
    EXPECT_GT(magenta.b, 150);

    const Rect& box2d = WindowScene::kGuiBox;
    // The Gui box counts y down from the top. Its bottom edge in image coordinates is height - y -
    // box height: a box at y 10 that is 30 high starts at 680.
    const Rect guiArea(box2d.x, image.height - box2d.y - box2d.height, box2d.width, box2d.height);
    EXPECT_GT(image.Count(guiArea, Bright), 20) << "the Gui label is missing";

    // The band is centred on the screen: 440 + 400 / 2 = 640.
    const Rect toastBand(440.0f, 60.0f, 400.0f, 110.0f);
    EXPECT_GT(image.Count(toastBand, Bright), 100) << "the toast is missing";
}

TEST_F(WindowScreenshotTest, SteadyFramesUploadNothingAndAnEditedMeshUploadsOnce) {
    // The first frames upload everything the scene needs, so the baseline is taken after them.
    Open();
    Step(2);
    const std::uint64_t settled = app->uploads();
    Step(3);
    EXPECT_EQ(app->uploads(), settled);

    auto* filter = engine::GameObject::Find(WindowScene::kRedBox)->GetComponent<engine::MeshFilter>();
    std::vector<engine::Vector3> vertices = filter->mesh()->vertices();
    for (engine::Vector3& v : vertices) v = v * 1.5f;
    filter->mesh()->SetVertices(vertices);
    // Three frames for one edit: uploading again on each frame would add 3 to the counter, not 1.
    Step(3);
    EXPECT_EQ(app->uploads(), settled + 1);
}

}  // namespace
}  // namespace engine_test
