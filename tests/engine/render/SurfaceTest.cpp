/*
 * Checks materials, textures, debug lines and render settings through the state a renderer would
 * read, without drawing. Plain material and texture tests need no engine runtime. The others use
 * RenderFixture, because they need scene objects, frames to step or a restart. Common themes are
 * who owns a value (shared or copied material, settings of one runtime) and when a change counts:
 * a texture's version rises on Apply, and a debug line goes when its frame or duration ends.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Debug.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/render/RenderFixture.h"

namespace engine_test {
namespace {

using engine::Behaviour;
using engine::Color;
using engine::Color32;
using engine::Debug;
using engine::GameObject;
using engine::LogCapture;
using engine::LogLevel;
using engine::Material;
using engine::MeshRenderer;
using engine::RenderSettings;
using engine::RenderWorld;
using engine::Texture2D;
using engine::TextureWrapMode;
using engine::Vector3;
namespace detail = engine::detail;

TEST(MaterialTest, NamedPropertiesAndTheirDefaults) {
    Material paint("Paint");
    EXPECT_EQ(paint.color(), Color::white);
    EXPECT_TRUE(paint.HasProperty("_Color"));
    // A property that was not set can still be read: the texture comes back null and the float 0,
    // without an error.
    EXPECT_FALSE(paint.HasProperty("_DetailAlbedoMap"));
    EXPECT_EQ(paint.GetTexture("_DetailAlbedoMap"), nullptr);
    EXPECT_EQ(paint.GetFloat("_Glossiness"), 0.0f);

    auto detail = std::make_shared<Texture2D>(2, 2);
    paint.SetTexture("_DetailAlbedoMap", detail);
    paint.SetColor(Color::red);
    paint.SetFloat("_Glossiness", 0.3f);
    EXPECT_EQ(paint.GetTexture("_DetailAlbedoMap"), detail);
    // SetColor without a name writes the same property as "_Color".
    EXPECT_EQ(paint.GetColor("_Color"), Color::red);
    EXPECT_FLOAT_EQ(paint.GetFloat("_Glossiness"), 0.3f);
    EXPECT_EQ(paint.ToString(), "Paint (Material)");
}

class RendererMaterialTest : public RenderFixture {};

TEST_F(RendererMaterialTest, OwnMaterialsAreCopiedOnceSoSharedOnesStayPut) {
    auto shared = std::make_shared<Material>("Body");
    MeshRenderer* a = MakeBox("a", {});
    MeshRenderer* b = MakeBox("b", {});
    a->SetSharedMaterials({shared, nullptr});
    b->SetSharedMaterial(shared);

    // The first materials() call copies each filled slot, adds " (Instance)" to the copy's name
    // and stores the copies in the renderer. The empty second slot stays null and keeps its place.
    const auto own = a->materials();
    ASSERT_EQ(own.size(), 2u);
    EXPECT_NE(own[0], shared);
    EXPECT_EQ(own[0]->name, "Body (Instance)");
    EXPECT_EQ(own[1], nullptr);
    EXPECT_EQ(a->materials()[0], own[0]) << "copied only on the first access";
    own[0]->SetColor(Color::blue);
    EXPECT_EQ(shared->color(), Color::white);
    // The other renderer still holds the original, so recolouring a's copy cannot reach it.
    EXPECT_EQ(b->sharedMaterial(), shared);
    EXPECT_EQ(a->sharedMaterial(), own[0]);
}

TEST(Texture2DTest, PixelsRoundTripAndSizeMismatchIsRefused) {
    Texture2D texture(3, 2);
    EXPECT_EQ(texture.GetPixels32().size(), 6u);
    std::vector<Color32> pixels(6, Color32(10, 20, 30, 255));
    // Index 5 is row 1, column 2 in an image three wide (1 · 3 + 2), which is why GetPixel(2, 1)
    // reads it below.
    pixels[5] = Color32(1, 2, 3, 4);
    texture.SetPixels32(pixels);
    EXPECT_EQ(texture.GetPixels32(), pixels);
    EXPECT_EQ(Color32(texture.GetPixel(2, 1)), Color32(1, 2, 3, 4)) << "row by row from the bottom-left";

    LogCapture logs;
    // A 3 × 2 image needs six pixels. Five are refused as a whole with one error, so the old
    // content stays.
    texture.SetPixels32(std::vector<Color32>(5));
    EXPECT_EQ(logs.Count(LogLevel::Error), 1u);
    EXPECT_EQ(texture.GetPixels32(), pixels);
}

TEST(Texture2DTest, OutsideTheImageWrapModeDecidesAndWritesAreIgnored) {
    Texture2D texture(2, 2);
    texture.SetPixel(0, 0, Color::red);
    texture.SetPixel(1, 0, Color::green);
    // Writes do not follow the wrap mode: if they did, (5, 5) would land on (1, 1) and the next
    // one, (-1, 0), on (1, 0).
    texture.SetPixel(5, 5, Color::blue);
    texture.SetPixel(-1, 0, Color::blue);
    // With a width of 2, x = 2 wraps to column 0 (red) and x = -1 to column 1 (green).
    EXPECT_EQ(texture.GetPixel(2, 0), Color::red) << "repeat wraps";
    EXPECT_EQ(texture.GetPixel(-1, 0), Color::green);
    texture.wrapMode = TextureWrapMode::Clamp;
    // Clamping takes the nearest column instead: 7 becomes 1 (green) and -4 becomes 0 (red).
    EXPECT_EQ(texture.GetPixel(7, 0), Color::green);
    EXPECT_EQ(texture.GetPixel(-4, 0), Color::red);
    for (const auto& p : texture.GetPixels32()) EXPECT_NE(p, Color32(Color::blue));
}

TEST(Texture2DTest, OnlyApplyTellsTheRendererToUpload) {
    Texture2D texture(4, 4);
    const auto version = texture.version();
    texture.SetPixel(1, 1, Color::white);
    texture.SetPixels32(std::vector<Color32>(16));
    // Pixel writes alone leave the version as it was, so many edits can be gathered into one
    // upload by a single Apply.
    EXPECT_EQ(texture.version(), version);
    texture.Apply();
    EXPECT_GT(texture.version(), version);
}

class DebugLineTest : public RenderFixture {};

// Records the lines the renderer would see after each frame.
TEST_F(DebugLineTest, LinesLastTheirFrameOrTheirDuration) {
    struct Drawer : Behaviour {
        bool draw = true;
        void Update() override {
            if (draw) Debug::DrawRay({0, 0, 0}, {0, 2, 0}, Color::red);
        }
    };
    // The drawer adds one red line in each Update until its flag is cleared.
    auto* drawer = GameObject::Create("drawer")->AddComponent<Drawer>();
    runtime.Step();
    auto& world = RenderWorld::Current();
    ASSERT_EQ(world.debugLines().size(), 1u);
    EXPECT_EQ(world.debugLines()[0].end, Vector3(0, 2, 0));
    runtime.Step(3);
    EXPECT_EQ(world.debugLines().size(), 1u) << "one a frame, not piling up";

    drawer->draw = false;
    // The duration of 0.1 s outlasts the single step that follows, and the 0.2 s stepped after
    // that ends it.
    Debug::DrawLine({0, 0, 0}, {1, 0, 0}, Color::green, 0.1f);
    runtime.Step();
    ASSERT_EQ(world.debugLines().size(), 1u) << "the frame's own line is gone, the timed one stays";
    EXPECT_EQ(world.debugLines()[0].color, Color::green);
    runtime.StepSeconds(0.2f);
    EXPECT_TRUE(world.debugLines().empty());
}

TEST_F(DebugLineTest, RenderSettingsBelongToTheirRuntime) {
    RenderSettings::Current().fog = true;
    RenderSettings::Current().skybox = std::make_shared<Material>("Sky");
    // The settings are fetched through Current() again after the restart, since they belong to the
    // runtime that was replaced.
    runtime.Restart();
    EXPECT_FALSE(RenderSettings::Current().fog);
    EXPECT_EQ(RenderSettings::Current().skybox, nullptr);
}

}  // namespace
}  // namespace engine_test
