/*
 * Builds the level-select scene in code: camera, back-key navigation, canvas, level grid, page
 * arrows, picture carousel and loading panel. The LevelSelector component is the hub. It is
 * created before the grid because each level button adds itself to the selector's list and
 * captures a pointer to it; the arrows and the loading panel are handed over once they exist. From
 * then on presses on levels and arrows go to the selector, which holds what it needs to change the
 * page's look. The carousel stands apart from it and works through ScrollViewController and
 * MoreGames.
 */
#include "content/frontb/FrontBSelectLevelScene.h"

#include <string>

#include "content/CrossPromotion.h"
#include "content/ui/Style.h"
#include "content/ui/Widgets.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "game/menus/LevelSelector.h"
#include "game/menus/SceneNavigation.h"
#include "game/menus/ScrollViewController.h"
#include "game/services/MoreGames.h"
#include "game/shared/SceneNames.h"

namespace content::frontb {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
namespace w = content::widgets;

const Color kBackground{0.12f, 0.15f, 0.13f, 1.0f};
constexpr Color kBar = style::kFrontBBar;
constexpr Color kGrey = style::kFrontBGrey;
constexpr Color kOpen = style::kPrimary;
const Color kLocked{0.3f, 0.3f, 0.3f, 1.0f};
// Together with kButtonStep this fixes the grid: five columns 160 apart, two rows, so the holder
// in BuildSelectLevelScene measures 800 by 320. Change them together.
constexpr int kColumns = 5;
constexpr Vector2 kButtonSize{130.0f, 130.0f};
constexpr float kButtonStep = 160.0f;
// The width is also the distance between neighbouring pictures, so moving the strip by one width
// brings exactly one picture into view.
constexpr Vector2 kBannerSize{892.0f, 200.0f};

// Builds the button for place i of the page, counted from 0 along the top row and then the bottom
// one, and hooks it up to the selector. The order of calls matters: the button is appended to
// selector.levelButtons, so calling with i = 0, 1, 2 and so on keeps an entry's index equal to its
// place on the page.
GameObject* LevelButton(GameObject& grid, int i, game::LevelSelector& selector) {
    const int column = i % kColumns;
    const int row = i / kColumns;
    // Subtracting half of (kColumns - 1) centres the row: columns 0 to 4 land at x = -320, -160,
    // 0, 160 and 320.
    const float x = (static_cast<float>(column) - (kColumns - 1) * 0.5f) * kButtonStep;
    // Only two rows are provided for: row 0 lies at +80 and any later row at -80, so i = 7 (column
    // 2, row 1) sits at (0, -80), and an eleventh button would cover the sixth.
    const float y = row == 0 ? kButtonStep * 0.5f : -kButtonStep * 0.5f;
    engine::Image* face = w::Picture(grid, "Level" + std::to_string(i), {w::kCenter, {x, y}, kButtonSize}, Color::white,
                                     engine::SpriteShape::RoundedRectangle);
    // The face is what the pointer hits, so it has to accept raycasts for the button to be
    // pressed.
    face->raycastTarget = true;
    GameObject* object = face->gameObject();
    auto* button = object->AddComponent<engine::Button>();
    button->targetGraphic = face;
    w::Label(*object, "Text", std::to_string(i + 1), {w::kCenter, {}, kButtonSize}, 54);
    // The lock mark: a padlock's body and shackle.
    GameObject* lock = w::Rect(*object, "Lock", {w::kCenter, {}, kButtonSize});
    w::Picture(*lock, "Shackle", {w::kCenter, {0.0f, 18.0f}, {40.0f, 44.0f}}, {0.85f, 0.85f, 0.85f, 1.0f},
               engine::SpriteShape::Ellipse);
    w::Picture(*lock, "Body", {w::kCenter, {0.0f, -10.0f}, {62.0f, 48.0f}}, {0.85f, 0.85f, 0.85f, 1.0f},
               engine::SpriteShape::RoundedRectangle);
    game::LevelSelector* s = &selector;
    engine::Button* self = button;
    // The button passes itself, not its index, so the selector works out which level was meant.
    // The captured pointers are plain ones: the selector has to live as long as the buttons, which
    // holds while both belong to this scene.
    button->onClick.AddListener([s, self] { s->LevelClick(*self); });
    selector.levelButtons.emplace_back(button);
    return object;
}

// Builds a window one picture wide over a strip of three. The mask on the banner cuts off whatever
// lies outside the window, and the controller gets the strip as its content to move. The dots hang
// from the canvas, not from the banner, because the mask would cut them off there.
void BuildCarousel(GameObject& canvas) {
    // Centred on its holder, so the strip's local x is measured from the middle of the view.
    GameObject* holder = w::Rect(canvas, "Banner", {w::kBottom, {0.0f, 16.0f}, kBannerSize});
    GameObject* banner = w::Rect(*holder, "Carousel", {w::kCenter, {}, kBannerSize});
    banner->AddComponent<engine::RectMask2D>();
    // The whole banner opens the cross-promotion pop-up, whichever picture is on show.
    auto* open = banner->AddComponent<engine::Button>();
    open->onClick.AddListener([] {
        // Without a MoreGames instance a tap does nothing.
        if (game::MoreGames* games = game::MoreGames::Instance()) games->ShowLocalAd();
    });
    GameObject* strip = w::Rect(*banner, "Content", {w::kCenter, {}, kBannerSize});
    auto* carousel = banner->AddComponent<game::ScrollViewController>();
    carousel->content = strip->transform();
    for (int i = 0; i < 3; ++i) {
        GameObject* picture =
            w::Rect(*strip, "Picture" + std::to_string(i),
                    {w::kCenter, {(static_cast<float>(i) - 1.0f) * kBannerSize.x, 0.0f}, kBannerSize});
        // The pictures lie at x = -892, 0 and 892, so with the strip at 0 the middle one is on
        // show.
        auto* image = picture->AddComponent<engine::RawImage>();
        image->texture = CrossPromotionPicture(i);
        // The pictures take the pointer on behalf of the button on their parent, which is given no
        // graphic of its own.
        image->raycastTarget = true;
        if (i == 0) open->targetGraphic = image;
    }
    // A mid-grey pill behind the dots, so both the black one of the page on show and the white ones stand out.
    GameObject* dots = w::Picture(canvas, "Dots", {w::kBottom, {0.0f, 224.0f}, {110.0f, 28.0f}},
                                  {0.5f, 0.52f, 0.5f, 1.0f}, engine::SpriteShape::RoundedRectangle)
                           ->gameObject();
    // The controller has three separate dot fields; this array of pointers lets the loop fill them
    // in order, dot i for picture i.
    engine::Ref<engine::Image>* slots[] = {&carousel->dot1, &carousel->dot2, &carousel->dot3};
    for (int i = 0; i < 3; ++i)
        *slots[i] = w::Picture(*dots, "Dot" + std::to_string(i),
                               {w::kCenter, {(static_cast<float>(i) - 1.0f) * 30.0f, 0.0f}, {18.0f, 18.0f}},
                               Color::white, engine::SpriteShape::Ellipse);
}

}  // namespace

// Creates the objects straight into the current scene and returns nothing; later code finds them
// by name or through the components' references.
void BuildSelectLevelScene() {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    auto* lens = camera->AddComponent<engine::Camera>();
    lens->clearFlags = engine::CameraClearFlags::SolidColor;
    lens->backgroundColor = kBackground;
    camera->AddComponent<engine::AudioListener>();
    auto* navigation = GameObject::Create("SceneNavigation")->AddComponent<game::SceneNavigation>();
    navigation->isLevelSelect = true;

    GameObject* canvas = w::ScreenCanvas("Canvas");
    auto* root = canvas->GetComponent<engine::Canvas>();
    // Positions and sizes below are in units of this 1280 by 720 layout, not in screen pixels.
    root->SetReferenceResolution({1280.0f, 720.0f});
    root->SetMatchWidthOrHeight(1.0f);
    GameObject* selectorObj = GameObject::Create("LevelSelector");
    auto* selector = selectorObj->AddComponent<game::LevelSelector>();
    // Two faces for the same buttons, grey for locked and coloured for open. The selector holds
    // both, so that it can swap them as the page or the progress changes.
    selector->lokot = engine::Sprite::Create("level locked", kLocked, engine::SpriteShape::RoundedRectangle);
    selector->button = engine::Sprite::Create("level open", kOpen, engine::SpriteShape::RoundedRectangle);

    // Anchored to both top corners, so the bar spans the full width at any aspect ratio and
    // reaches 84 units down.
    GameObject* bar = w::Band(*canvas, "TopBar", {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -84.0f}, {0.0f, 0.0f});
    w::Paint(*bar, kBar);
    // Back to the garage, as the back key goes.
    w::Button(
        *bar, "Back", "Back", {w::kLeft, {16.0f, 0.0f}, {150.0f, 62.0f}}, kGrey,
        [] { engine::SceneManager::LoadScene(game::scene_names::kFrontBGarage); }, 28);
    w::Label(*bar, "Title", "SELECT LEVEL", {w::kCenter, {}, {500.0f, 70.0f}}, 46);

    GameObject* grid = w::Rect(*canvas, "Levels", {w::kCenter, {0.0f, 70.0f}, {800.0f, 320.0f}});
    for (int i = 0; i < game::LevelSelector::kPageSize; ++i) LevelButton(*grid, i, *selector);
    game::LevelSelector* s = selector;
    // The arrows are centred 430 units out and are 70 wide, so their inner edge is at 395, just
    // clear of the outermost level buttons, which end at 320 + 65 = 385.
    selector->leftArrow =
        w::Button(
            *canvas, "Left", "<", {w::kCenter, {-430.0f, 70.0f}, {70.0f, 140.0f}}, kGrey, [s] { s->LeftClick(); }, 54)
            ->gameObject();
    selector->rightArrow =
        w::Button(
            *canvas, "Right", ">", {w::kCenter, {430.0f, 70.0f}, {70.0f, 140.0f}}, kGrey, [s] { s->RightClick(); }, 54)
            ->gameObject();
    BuildCarousel(*canvas);
    // Added after everything else on the canvas and filling it, so that it covers the whole page
    // once shown. It starts inactive, and the selector keeps the reference to switch it on.
    GameObject* loading = w::Fill(*canvas, "Loading");
    w::Paint(*loading, {0.05f, 0.05f, 0.07f, 1.0f});
    w::Label(*loading, "Text", "Loading...", {w::kCenter, {}, {500.0f, 80.0f}}, 44);
    loading->SetActive(false);
    selector->loading = loading;
}

}  // namespace content::frontb
