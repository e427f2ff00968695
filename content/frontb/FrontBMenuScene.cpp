/*
 * Puts together the main menu: a terrain backdrop with its camera and light, and over it a canvas
 * with the title, a Play button and a hidden exit dialog. BuildMenuScene creates the
 * SceneNavigation before the canvas, because the canvas binds Play to it and hands it the dialog
 * through ExitObject. The dialog's own two buttons call its ExitDialog component instead.
 */
#include "content/frontb/FrontBMenuScene.h"

#include "content/TovraSdkObject.h"
#include "content/frontb/FrontBPaths.h"
#include "content/frontb/LevelGround.h"
#include "content/ui/Widgets.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Terrain.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/CoverSetting.h"
#include "game/menus/ExitDialog.h"
#include "game/menus/HomeKey.h"
#include "game/menus/SceneNavigation.h"

namespace content::frontb {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
namespace w = content::widgets;

// A level index, so it must stay within 0 to 29 (kLevelCount - 1). Only that level's ground is
// used here.
constexpr int kBackdropLevel = 5;

void BuildBackdrop() {
    const LevelGround ground = BuildLevelGround(kBackdropLevel);
    GameObject* terrain = GameObject::Create("Terrain");
    terrain->transform()->SetPosition(ground.origin);
    terrain->AddComponent<engine::Terrain>()->terrainData = ground.data;
    GameObject* camera = GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    // Camera and terrain are both placed from the same LevelGround, so they keep matching when
    // kBackdropLevel changes.
    camera->transform()->SetPosition(ground.At({0.0f, 0.0f, -20.0f}, 14.0f));
    camera->transform()->SetEulerAngles({12.0f, 20.0f, 0.0f});
    camera->AddComponent<engine::Camera>()->farClipPlane = 1200.0f;
    camera->AddComponent<engine::AudioListener>();
    GameObject* sun = GameObject::Create("Directional Light");
    sun->transform()->SetEulerAngles({45.0f, -30.0f, 0.0f});
    auto* light = sun->AddComponent<engine::Light>();
    light->type = engine::LightType::Directional;
    light->intensity = 1.1f;
    // Ambient light belongs to the current render settings and not to an object, so it is written
    // there directly.
    engine::RenderSettings::Current().ambientLight = {0.5f, 0.5f, 0.55f, 1.0f};
}

void BuildCanvas(game::SceneNavigation& navigation) {
    GameObject* canvas = GameObject::Create("Canvas");
    auto* root = canvas->AddComponent<engine::Canvas>();
    root->SetReferenceResolution({1280.0f, 720.0f});
    // Scaling follows the height alone. At 4:3 the canvas is 960 units wide, which still holds the
    // 900-wide name.
    root->SetMatchWidthOrHeight(1.0f);
    GameObject* cover = w::Fill(*canvas, "Cover");
    auto* setting = cover->AddComponent<game::CoverSetting>();
    setting->Cover = cover->AddComponent<engine::Image>();
    setting->Cover->color = {0.0f, 0.0f, 0.0f, 0.25f};
    setting->Title = w::Picture(*cover, "Title", {w::kTop, {0.0f, -60.0f}, {820.0f, 200.0f}}, Color::white);
    // The name is centred on the title picture: the picture spans 60 to 260 units from the top and
    // the label 100 to 220, so both have their middle at 160. Move them together.
    w::Label(*cover, "Name", "OFF-ROAD CARGO", {w::kTop, {0.0f, -100.0f}, {900.0f, 120.0f}}, 80,
             engine::TextAnchor::MiddleCenter, {0.15f, 0.12f, 0.1f, 1.0f});
    game::SceneNavigation* target = &navigation;
    w::Button(
        *cover, "Play", "PLAY", {w::kBottom, {0.0f, 120.0f}, {320.0f, 100.0f}}, {0.2f, 0.62f, 0.25f, 1.0f},
        [target] { target->Play(); }, 48);

    GameObject* dialog = w::Fill(*canvas, "ExitDialog");
    dialog->AddComponent<engine::Image>()->color = {0.0f, 0.0f, 0.0f, 0.6f};
    auto* exit = dialog->AddComponent<game::ExitDialog>();
    GameObject* box = w::Picture(*dialog, "Box", {w::kCenter, {}, {620.0f, 320.0f}}, {0.1f, 0.12f, 0.14f, 0.95f},
                                 engine::SpriteShape::RoundedRectangle)
                          ->gameObject();
    w::Label(*box, "Question", "Leave the game?", {w::kTop, {0.0f, -40.0f}, {560.0f, 80.0f}}, 44);
    // Quit spans x = -260 to -20 and Cancel 20 to 260, which leaves 40 units between them inside
    // the 620-wide box.
    w::Button(
        *box, "Quit", "Quit", {w::kBottom, {-140.0f, 40.0f}, {240.0f, 80.0f}}, {0.78f, 0.2f, 0.16f, 1.0f},
        [exit] { exit->ExitGame(); }, 32);
    w::Button(
        *box, "Cancel", "Cancel", {w::kBottom, {140.0f, 40.0f}, {240.0f, 80.0f}}, {0.3f, 0.32f, 0.35f, 1.0f},
        [exit] { exit->Cancel(); }, 32);
    // The dialog is hidden once its content is complete. The navigation object keeps the pointer,
    // through which it can still reach the inactive dialog.
    dialog->SetActive(false);
    navigation.ExitObject = dialog;
}

}  // namespace

void BuildMenuScene() {
    engine::Object::Instantiate(engine::Resources::Load(frontb_paths::kVersionTemplate));
    GameObject::Create("HomeKey")->AddComponent<game::HomeKey>();
    CreateTovraSdkObject();
    BuildBackdrop();
    auto* navigation = GameObject::Create("SceneNavigation")->AddComponent<game::SceneNavigation>();
    navigation->isMenu = true;
    BuildCanvas(*navigation);
}

}  // namespace content::frontb
