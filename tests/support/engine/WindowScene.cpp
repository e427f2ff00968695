/*
 * Builds a fixed scene that uses the renderer, the canvas UI, the immediate-mode GUI and the toast
 * queue together. Register hands the builder to SceneManager, and Build creates the world first,
 * then a second camera that draws into a texture, and then the UI that shows this texture. Sizes,
 * places and colours are constants or come from plain formulas, with no random input, so every
 * build lays out the same content. A platform must be installed before Build runs, because the
 * toast goes into its queue.
 */
#include "tests/support/engine/WindowScene.h"

#include <cmath>
#include <memory>
#include <vector>

#include "engine/assets/MeshBuilder.h"
#include "engine/assets/TerrainData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/gui/Gui.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ToastQueue.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Terrain.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine_test {
namespace {

using namespace engine;

// 65 samples a side leave 64 gaps, about 1.56 units each over the terrain's 100.
constexpr int kTerrainResolution = 65;
const Vector3 kTerrainSize{100.0f, 8.0f, 100.0f};

std::shared_ptr<TerrainData> Hills() {
    auto data = std::make_shared<TerrainData>();
    data->name = "Hills";
    data->SetHeightmapResolution(kTerrainResolution);
    data->SetSize(kTerrainSize);
    std::vector<float> heights;
    // Rows run along z with x changing fastest, 65 × 65 = 4225 values in all. Sine times cosine
    // stays within -1..1, so each height lies between 0.15 and 0.45.
    for (int z = 0; z < kTerrainResolution; ++z)
        for (int x = 0; x < kTerrainResolution; ++x)
            heights.push_back(0.3f + 0.15f * std::sin(x * 0.2f) * std::cos(z * 0.15f));
    data->SetHeights(0, 0, kTerrainResolution, heights);
    return data;
}

// A two-metre box resting on the terrain at (x, z).
void AddBox(const char* name, const TerrainData& ground, float x, float z, const Color& color) {
    GameObject* box = GameObject::Create(name);
    // The height lookup takes fractions of the terrain size, so x = 46 and z = 12 become 0.46 and
    // 0.12. This matches world positions only while the terrain stays at the origin. The added 1
    // is half the box's height, as the position is its centre.
    const float y = ground.GetInterpolatedHeight(x / kTerrainSize.x, z / kTerrainSize.z) + 1.0f;
    box->transform()->SetPosition({x, y, z});
    box->transform()->SetEulerAngles({0.0f, 30.0f, 0.0f});
    box->AddComponent<MeshFilter>()->SetSharedMesh(MeshBuilder::Box({2.0f, 2.0f, 2.0f}));
    auto material = std::make_shared<Material>(std::string(name) + " Paint");
    material->SetColor(color);
    box->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
}

// Uses one point for both anchors and the pivot, so position is the offset from a corner of the
// parent to the same corner of the widget. Offsets from a right or top edge must therefore be
// negative to stay inside.
RectTransform* AddWidget(const char* name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size) {
    GameObject* widget = GameObject::Create(name);
    auto* rect = widget->AddComponent<RectTransform>();
    rect->SetParent(parent, false);
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(anchor);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

Text* AddLabel(Transform* parent, const char* name, const char* text, int size, const Color& color) {
    RectTransform* rect = AddWidget(name, parent, {0.5f, 0.5f}, Vector2::zero, Vector2::zero);
    // Stretching the anchors over the whole parent makes the zero size delta mean "as large as the
    // parent"; with the single anchor point from AddWidget the label would have no area to centre
    // its text in.
    rect->SetAnchors(Vector2::zero, Vector2::one);
    auto* label = rect->gameObject()->AddComponent<Text>();
    label->text = text;
    label->fontSize = size;
    label->color = color;
    label->alignment = TextAnchor::MiddleCenter;
    return label;
}

// The debug-tool side: an immediate-mode box with a label in it.
class GuiPanel : public Behaviour {
protected:
    void OnGUI() override {
        Gui::Box(WindowScene::kGuiBox, "");
        // Placed relative to kGuiBox, 10 in from its left and top edges, so the text follows when
        // the box is moved.
        Gui::Label(Rect(WindowScene::kGuiBox.x + 10, WindowScene::kGuiBox.y + 10, 280, 30), WindowScene::kGuiText);
    }
};

void BuildWorld() {
    auto sky = std::make_shared<Material>("Sky");
    // Colours and names taken from WindowScene's constants can be looked up by other code;
    // changing one here alone would break that link.
    sky->SetColor("_TopColor", WindowScene::kSkyTop);
    sky->SetColor("_HorizonColor", WindowScene::kSkyHorizon);
    sky->SetColor("_GroundColor", Color(0.35f, 0.33f, 0.3f));
    RenderSettings::Current().skybox = sky;
    RenderSettings::Current().ambientLight = Color(0.35f, 0.35f, 0.4f);

    GameObject* camera = GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->AddComponent<Camera>();
    // Looks along +z from just outside the terrain's edge, tilted 12 degrees down. The boxes at z
    // = 12 and 14 are 18 and 20 units ahead, and their x positions of 46, 51 and 56 put them 4 to
    // the left, 1 to the right and 6 to the right of the view's middle.
    camera->transform()->SetPosition({50.0f, 9.0f, -6.0f});
    camera->transform()->SetEulerAngles({12.0f, 0.0f, 0.0f});

    GameObject* sun = GameObject::Create("Sun");
    auto* light = sun->AddComponent<Light>();
    light->type = LightType::Directional;
    light->intensity = 1.0f;
    sun->transform()->SetEulerAngles({50.0f, -30.0f, 0.0f});

    // The terrain and the boxes share this one height map, so the boxes rest on the surface that
    // is drawn.
    const std::shared_ptr<TerrainData> hills = Hills();
    GameObject* terrain = GameObject::Create(WindowScene::kTerrain);
    terrain->AddComponent<Terrain>()->terrainData = hills;

    AddBox(WindowScene::kRedBox, *hills, 46.0f, 12.0f, Color(0.85f, 0.12f, 0.1f));
    AddBox("YellowBox", *hills, 51.0f, 14.0f, Color(0.95f, 0.8f, 0.1f));
    AddBox("BlueBox", *hills, 56.0f, 12.0f, Color(0.15f, 0.3f, 0.9f));
}

std::shared_ptr<RenderTexture> BuildPictureCamera() {
    // Has the same 256 × 144 size as the Picture widget in BuildUi; keep the two in step, or the
    // picture is scaled.
    auto picture = std::make_shared<RenderTexture>(256, 144);
    GameObject* object = GameObject::Create("Picture Camera");
    auto* camera = object->AddComponent<Camera>();
    // Clears to a plain colour instead of the skybox that BuildWorld set.
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = WindowScene::kPictureBackground;
    camera->targetTexture = picture;
    camera->depth = -1.0f;
    // Looks up into the empty sky, so the picture is its clear colour.
    object->transform()->SetPosition({50.0f, 50.0f, 50.0f});
    object->transform()->SetEulerAngles({-80.0f, 0.0f, 0.0f});
    return picture;
}

void BuildUi(const std::shared_ptr<RenderTexture>& picture) {
    GameObject* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<Canvas>();
    Transform* canvas = canvasObject->transform();

    // On a canvas of 1280 × 720 this covers x 24..444 and y 624..696, measured from the bottom
    // left.
    RectTransform* panel = AddWidget("TitlePanel", canvas, {0.0f, 1.0f}, {24.0f, -24.0f}, {420.0f, 72.0f});
    panel->gameObject()->AddComponent<Image>()->color = WindowScene::kPanel;
    AddLabel(panel, "Title", "Offroad Trucks", 44, Color::white);

    // Anchored at the bottom right: on the same canvas it covers x 1028..1248 and y 32..112.
    RectTransform* button = AddWidget("PlayButton", canvas, {1.0f, 0.0f}, {-32.0f, 32.0f}, {220.0f, 80.0f});
    button->gameObject()->AddComponent<Image>()->color = WindowScene::kButtonColor;
    button->gameObject()->AddComponent<Button>();
    AddLabel(button, "Label", "Play", 36, Color::black);

    // Covers x 1000..1256 and y 552..696 there, well clear of the title panel and of the button
    // below it.
    RectTransform* frame = AddWidget("Picture", canvas, {1.0f, 1.0f}, {-24.0f, -24.0f}, {256.0f, 144.0f});
    frame->gameObject()->AddComponent<RawImage>()->texture = picture;

    GameObject::Create("Gui")->AddComponent<GuiPanel>();
    // The toast belongs to the platform's queue, not to the scene, so each build adds another one.
    Platform::toasts().Add(WindowScene::kToastText, ToastQueue::kLongSeconds);
}

}  // namespace

// Only stores the builder under the scene's name. A new Runtime needs this again, which
// TestRuntime::AddSetup takes care of when it is given this function.
void WindowScene::Register() { SceneManager::Register(kName, &WindowScene::Build); }

void WindowScene::Build() {
    BuildWorld();
    // The camera has to come first, as its texture is what the UI's picture shows; the RawImage
    // and the camera then share ownership of it.
    BuildUi(BuildPictureCamera());
}

}  // namespace engine_test
