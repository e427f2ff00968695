/*
 * Builds the garage: a stand with camera and light, a main canvas for choosing a truck and a mode,
 * and an overlay canvas for the gift dialogs. The builders create widgets and store them in the
 * fields of GarageController and Gift, while the buttons' lambdas call back into those same
 * components, so the components must exist before the widgets. "Cheku" and "ModeSelect" are two
 * pages under "XuanChe", and the SELECT button swaps the first for the second. Most lambdas hold
 * plain pointers to objects of this scene; the video callbacks hold Refs, because a video can
 * finish late.
 */
#include "content/frontb/FrontBGarageScene.h"

#include <functional>
#include <string>

#include "content/frontb/FrontBPaths.h"
#include "content/ui/Style.h"
#include "content/ui/Widgets.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/GarageController.h"
#include "game/menus/SceneNavigation.h"
#include "game/persistence/SaveController.h"
#include "game/services/Gift.h"
#include "game/services/MoreGames.h"
#include "game/services/TovraSdk.h"

namespace content::frontb {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
namespace w = content::widgets;

constexpr Color kBar = style::kFrontBBar;
const Color kBox{0.1f, 0.12f, 0.14f, 0.96f};
constexpr Color kDim = style::kDialogShade;
constexpr Color kGreen = style::kPositive;
const Color kBlue{0.18f, 0.45f, 0.78f, 1.0f};
constexpr Color kOrange = style::kPrimary;
constexpr Color kGrey = style::kFrontBGrey;
const Color kGold{1.0f, 0.82f, 0.2f, 1.0f};
const Color kPurple{0.55f, 0.3f, 0.7f, 1.0f};
// The buttons along the bottom stand above the band where the phone's toasts show ("Not enough coins!").
constexpr float kBottomRow = 150.0f;

// Both offers are video offers: an offer that paid at once could be claimed again and again for nothing.
constexpr const char* kGiftOffers =
    "heart<->Welcome gift<->Watch a video for a thank-you of 200 points<->200<->Watch<->video<->"
    "video<->Video gift<->Watch a short video for 100 points<->100<->Watch<->video";

void BuildStand() {
    GameObject* floor = GameObject::Create("Stand");
    // The slab is 0.5 thick and centred on its object, so at -0.25 its top surface lies exactly at
    // y = 0.
    floor->transform()->SetPosition({0.0f, -0.25f, 0.0f});
    floor->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::MeshBuilder::Box({40.0f, 0.5f, 40.0f}));
    auto material = std::make_shared<engine::Material>("Garage stand");
    material->SetColor({0.42f, 0.44f, 0.47f, 1.0f});
    floor->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
    GameObject* camera = GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->transform()->SetPosition({5.0f, 2.6f, -5.8f});
    // Has to follow SetPosition, since the rotation is worked out from where the camera stands at
    // this moment.
    camera->transform()->LookAt({0.0f, 1.0f, 0.0f});
    auto* lens = camera->AddComponent<engine::Camera>();
    // The background is a plain colour, so the garage doesn't depend on a skybox.
    lens->clearFlags = engine::CameraClearFlags::SolidColor;
    lens->backgroundColor = {0.16f, 0.18f, 0.21f, 1.0f};
    camera->AddComponent<engine::AudioListener>();
    GameObject* sun = GameObject::Create("Directional Light");
    sun->transform()->SetEulerAngles({50.0f, -40.0f, 0.0f});
    auto* light = sun->AddComponent<engine::Light>();
    light->type = engine::LightType::Directional;
    light->intensity = 1.1f;
    engine::RenderSettings::Current().ambientLight = {0.5f, 0.5f, 0.55f, 1.0f};
}

// Creates a canvas laid out for 1280 x 720 units; a canvas with a higher order is drawn in front
// of one with a lower order.
GameObject* Canvas(const char* name, int order) {
    GameObject* canvas = w::ScreenCanvas(name, order);
    auto* root = canvas->GetComponent<engine::Canvas>();
    root->SetReferenceResolution({1280.0f, 720.0f});
    // A match of 1 scales by height alone, so the screen is always 720 units tall and only the
    // width varies: 2400 x 1080 pixels gives a scale of 1.5 and 1600 units across. Widgets are
    // therefore anchored to the edges instead of being placed from the centre by large offsets.
    root->SetMatchWidthOrHeight(1.0f);
    return canvas;
}

// Fills the 84-unit bar at the top with the back button, title and points display, and hangs the
// gift and cross-promotion buttons below it. The points label goes to the garage controller, so
// its "0" is only a starting text.
void BuildTopBar(GameObject& canvas, game::GarageController& garage, game::SceneNavigation& navigation,
                 GameObject& gift) {
    GameObject* bar = w::Band(canvas, "TopBar", {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -84.0f}, {0.0f, 0.0f});
    w::Paint(*bar, kBar);
    game::SceneNavigation* nav = &navigation;
    w::Button(
        *bar, "Back", "Back", {w::kLeft, {16.0f, 0.0f}, {150.0f, 62.0f}}, kGrey, [nav] { nav->BackOnClick(); }, 28);
    w::Label(*bar, "Title", "GARAGE", {w::kCenter, {0.0f, 0.0f}, {320.0f, 70.0f}}, 46);
    GameObject* points = w::Picture(*bar, "Points", {w::kRight, {-16.0f, 0.0f}, {230.0f, 62.0f}}, kDim,
                                    engine::SpriteShape::RoundedRectangle)
                             ->gameObject();
    w::Label(*points, "Caption", "Points", {w::kLeft, {14.0f, 0.0f}, {90.0f, 60.0f}}, 22,
             engine::TextAnchor::MiddleLeft);
    garage.pointsText = w::Label(*points, "Value", "0", {w::kRight, {-14.0f, 0.0f}, {120.0f, 60.0f}}, 32,
                                 engine::TextAnchor::MiddleRight, kGold);
    GameObject* giftObj = &gift;
    // Below the bar, so the title keeps its room on a narrow screen.
    w::Button(
        canvas, "Gift", "Gift", {w::kTopRight, {-60.0f, -104.0f}, {150.0f, 58.0f}}, kPurple,
        [giftObj] { giftObj->GetComponent<game::Gift>()->ShowGiftsDialog(); }, 28);
    w::Button(
        canvas, "MoreGames", "More games", {w::kTopLeft, {60.0f, -104.0f}, {200.0f, 58.0f}}, kBlue,
        [] {
            // Looked up at the time of the click instead of being captured, so the button works
            // whenever the instance was created. If there is no instance, or it holds no object,
            // the click does nothing.
            game::MoreGames* games = game::MoreGames::Instance();
            if (games && games->moreGameObj) games->moreGameObj->SetActive(true);
        },
        26);
}

// Builds the page where the player steps through the trucks and buys, earns points or selects. The
// fields set on the controller here are its handles for showing prices and messages later, so a
// widget rebuilt or replaced elsewhere would have to be stored again.
void BuildChoice(GameObject& xuanChe, game::GarageController& garage) {
    GameObject* cheku = w::Fill(xuanChe, "Cheku");
    garage.cheku = cheku;
    garage.Gar_Left = w::Picture(*cheku, "GarLeft", {w::kLeft, {0.0f, -40.0f}, {40.0f, 520.0f}}, Color::white);
    garage.Gar_Right = w::Picture(*cheku, "GarRight", {w::kRight, {0.0f, -40.0f}, {40.0f, 520.0f}}, Color::white);
    game::GarageController* g = &garage;
    w::Button(
        *cheku, "Previous", "<", {w::kLeft, {60.0f, 0.0f}, {90.0f, 120.0f}}, kGrey, [g] { g->Previous(); }, 54);
    w::Button(
        *cheku, "Next", ">", {w::kRight, {-60.0f, 0.0f}, {90.0f, 120.0f}}, kGrey, [g] { g->Next(); }, 54);

    engine::Button* buy =
        w::Button(*cheku, "Buy", "", {w::kBottom, {0.0f, kBottomRow}, {300.0f, 84.0f}}, kOrange, [g] { g->Buy(); });
    // The button's built-in label is switched off, because the caption on the left and the price
    // on the right take its place.
    buy->gameObject()->transform()->Find("Text")->gameObject()->SetActive(false);
    w::Label(*buy->gameObject(), "Caption", "BUY", {w::kLeft, {20.0f, 0.0f}, {100.0f, 70.0f}}, 34);
    garage.priceText = w::Label(*buy->gameObject(), "Price", "", {w::kRight, {-20.0f, 0.0f}, {170.0f, 70.0f}}, 34,
                                engine::TextAnchor::MiddleRight, kGold);
    // The whole button object is stored, so hiding it also hides the caption and price that are
    // its children.
    garage.buyButton = buy->gameObject();
    garage.notEnoughMoney = w::Label(*cheku, "NotEnough", game::GarageController::kNotEnoughMoney,
                                     {w::kBottom, {0.0f, kBottomRow + 100.0f}, {500.0f, 50.0f}}, 32,
                                     engine::TextAnchor::MiddleCenter, {1.0f, 0.4f, 0.35f, 1.0f});
    // Only the text component is disabled and the object stays active, so showing the message
    // means enabling the component; activating the object would have no effect.
    garage.notEnoughMoney->SetEnabled(false);
    w::Button(
        *cheku, "WatchAd", "Video +500", {w::kBottomLeft, {60.0f, kBottomRow}, {240.0f, 84.0f}}, kPurple,
        [g] { g->WatchAd(); }, 30);
    w::Button(
        *cheku, "Choose", "SELECT", {w::kBottomRight, {-60.0f, kBottomRow}, {240.0f, 84.0f}}, kGreen,
        [g] {
            // A locked truck stops here: the page stays as it is and the mode choice can't be
            // reached with it.
            if (!game::GarageController::IsUnlocked(g->selected)) return;
            // The pages are swapped directly, with no scene change, so the selected truck stays as
            // it is for the buttons on the next page.
            g->cheku->SetActive(false);
            g->ModeSelect->SetActive(true);
        },
        36);
}

// Builds the second page, a shaded full-screen layer with a dialog for levels or free ride. Going
// back is handled by the navigation component, while both ways forward go through the garage
// controller.
void BuildModeSelect(GameObject& xuanChe, game::GarageController& garage, game::SceneNavigation& navigation) {
    GameObject* mode = w::Fill(xuanChe, "ModeSelect");
    w::Paint(*mode, kDim);
    garage.ModeSelect = mode;
    GameObject* box = w::Picture(*mode, "Box", {w::kCenter, {0.0f, -30.0f}, {640.0f, 360.0f}}, kBox,
                                 engine::SpriteShape::RoundedRectangle)
                          ->gameObject();
    w::Label(*box, "Title", "Choose a mode", {w::kTop, {0.0f, -24.0f}, {600.0f, 70.0f}}, 44);
    game::GarageController* g = &garage;
    w::Button(
        *box, "Levels", "LEVELS", {w::kCenter, {-150.0f, 10.0f}, {260.0f, 110.0f}}, kGreen, [g] { g->Play(); }, 38);
    // Free driving takes the truck on show, as the levels do.
    w::Button(
        *box, "FreeMode", "FREE RIDE", {w::kCenter, {150.0f, 10.0f}, {260.0f, 110.0f}}, kBlue,
        [g] {
            // The order matters: the choice is stored before the ride is started, so the ride
            // can't pick up a truck saved earlier.
            game::SaveController::SetSelectedVehicle(g->selected);
            g->freemode();
        },
        38);
    game::SceneNavigation* nav = &navigation;
    w::Button(
        *box, "Back", "Back", {w::kBottom, {0.0f, 26.0f}, {200.0f, 64.0f}}, kGrey,
        [nav] { nav->selectmodeBackOnClick(); }, 28);
    // Hidden only after it is complete; the SELECT button on the other page turns it on.
    mode->SetActive(false);
}

// Builds one offer card. The four Ref parameters are outputs: callers pass fields of Gift, and the
// card's widgets are written into them with empty texts, to be filled from the offer data.
void Offer(GameObject& box, const char* name, float x, engine::Ref<engine::Image>& icon,
           engine::Ref<engine::Text>& title, engine::Ref<engine::Text>& description, engine::Ref<engine::Text>& button,
           std::function<void()> onClick) {
    GameObject* card = w::Picture(box, name, {w::kCenter, {x, -20.0f}, {330.0f, 300.0f}}, {0.18f, 0.2f, 0.23f, 1.0f},
                                  engine::SpriteShape::RoundedRectangle)
                           ->gameObject();
    icon = w::Picture(*card, "Icon", {w::kTop, {0.0f, -16.0f}, {80.0f, 80.0f}}, Color::white,
                      engine::SpriteShape::Ellipse);
    title = w::Label(*card, "Title", "", {w::kTop, {0.0f, -100.0f}, {310.0f, 44.0f}}, 30);
    description = w::Label(*card, "Description", "", {w::kTop, {0.0f, -146.0f}, {300.0f, 64.0f}}, 20);
    engine::Button* claim =
        w::Button(*card, "Button", "", {w::kBottom, {0.0f, 16.0f}, {200.0f, 60.0f}}, kGreen, std::move(onClick), 28);
    // The label of the button is its "Text" child; it is stored in place of the button itself, so
    // that the caption can be set per offer.
    button = claim->gameObject()->transform()->Find("Text")->gameObject()->GetComponent<engine::Text>();
}

// Choosing a video offer sets its points aside; a video watched to the end pays them and shows the awarded panel.
std::function<void()> VideoOffer(game::Gift& gift, void (game::Gift::*choose)()) {
    const engine::Ref<game::Gift> offer(&gift);
    // The returned lambda owns copies of the Ref and the member pointer, so it stays valid after
    // this function returns. Passing the method as a parameter lets both cards share the same
    // sequence.
    return [offer, choose] {
        if (!offer) return;
        (offer.get()->*choose)();
        // The inner callback takes its own copy of the Ref and tests it again, because the garage
        // may have been left while the video was playing; in that case no call is made on the old
        // component.
        game::TovraSdk::ShowVideoAd([offer] {
            if (offer) offer->VideoRewarded();
        });
    };
}

// Builds the Gift component, its offers dialog and the "Points added!" note, and returns the
// object that carries the component. The dialog and note are attached to the canvas, not to that
// object, so hiding them leaves the component active.
GameObject* BuildGift(GameObject& canvas) {
    // Has no size, because it only carries the component and draws nothing itself.
    GameObject* root = w::Rect(canvas, "Gift", {w::kCenter, {}, {0.0f, 0.0f}});
    auto* gift = root->AddComponent<game::Gift>();
    gift->icon_video = engine::Sprite::Create("gift video", {0.55f, 0.3f, 0.7f, 1.0f}, engine::SpriteShape::Triangle);
    gift->icon_download = engine::Sprite::Create("gift download", kBlue, engine::SpriteShape::Rectangle);
    gift->icon_follow = engine::Sprite::Create("gift follow", kGreen, engine::SpriteShape::RoundedRectangle);
    gift->icon_heart = engine::Sprite::Create("gift heart", {0.9f, 0.25f, 0.35f, 1.0f}, engine::SpriteShape::Ellipse);

    GameObject* dialog = w::Fill(canvas, "GiftDialog");
    w::Paint(*dialog, kDim);
    gift->gift_dialog = dialog;
    GameObject* box =
        w::Picture(*dialog, "Box", {w::kCenter, {}, {760.0f, 460.0f}}, kBox, engine::SpriteShape::RoundedRectangle)
            ->gameObject();
    w::Label(*box, "Title", "Gifts", {w::kTop, {0.0f, -18.0f}, {600.0f, 60.0f}}, 44, engine::TextAnchor::MiddleCenter,
             kGold);
    game::Gift* g = gift;
    // The cards are 330 wide and centred at -180 and 180, so they span -345 to -15 and 15 to 345.
    // That leaves a gap of 30 between them and fits the 760-wide box, whose edges are at 380.
    Offer(*box, "Item1", -180.0f, gift->item1_icon, gift->item1_title, gift->item1_description, gift->item1_button,
          VideoOffer(*gift, &game::Gift::Item1Click));
    Offer(*box, "Item2", 180.0f, gift->item2_icon, gift->item2_title, gift->item2_description, gift->item2_button,
          VideoOffer(*gift, &game::Gift::Item2Click));
    w::Button(
        *box, "Close", "X", {w::kTopRight, {-14.0f, -14.0f}, {56.0f, 56.0f}}, kGrey, [g] { g->HideAllDialogs(); }, 28);

    GameObject* awarded = w::Fill(canvas, "Awarded");
    w::Paint(*awarded, kDim);
    gift->awarded_panel = awarded;
    GameObject* note =
        w::Picture(*awarded, "Box", {w::kCenter, {}, {480.0f, 240.0f}}, kBox, engine::SpriteShape::RoundedRectangle)
            ->gameObject();
    w::Label(*note, "Text", "Points added!", {w::kTop, {0.0f, -40.0f}, {440.0f, 70.0f}}, 40,
             engine::TextAnchor::MiddleCenter, kGold);
    w::Button(
        *note, "Ok", "OK", {w::kBottom, {0.0f, 26.0f}, {180.0f, 64.0f}}, kGreen, [g] { g->HideAwardedDialog(); }, 30);

    // The text holds two offers of six fields each, in the order icon, title, description, points,
    // button label and action. It is passed in only now, when the icons and the widgets of both
    // cards have been set.
    gift->SetData(kGiftOffers);
    // Both layers start hidden; they are switched off at the end, once everything in them is built
    // and wired.
    dialog->SetActive(false);
    awarded->SetActive(false);
    return root;
}

}  // namespace

void BuildGarageScene() {
    BuildStand();
    auto* navigation = GameObject::Create("SceneNavigation")->AddComponent<game::SceneNavigation>();
    navigation->isGarage = true;
    GameObject* garageObj = GameObject::Create("GarageController");
    // Created before the canvas, since each of the builders below writes its widgets into this
    // controller.
    auto* garage = garageObj->AddComponent<game::GarageController>();

    GameObject* canvas = Canvas("Canvas", 0);
    GameObject* xuanChe = w::Fill(*canvas, "XuanChe");
    garage->XuanChe = xuanChe;
    BuildChoice(*xuanChe, *garage);
    BuildModeSelect(*xuanChe, *garage, *navigation);
    GameObject* loading = w::Fill(*canvas, "Loading");
    w::Paint(*loading, {0.05f, 0.05f, 0.07f, 1.0f});
    w::Label(*loading, "Text", "Loading...", {w::kCenter, {}, {500.0f, 80.0f}}, 44);
    // The loading layer is opaque and covers the full canvas, so it must start off; the controller
    // gets it for use when a scene change begins.
    loading->SetActive(false);
    garage->Loading = loading;

    // Order 1 puts this canvas in front of the main one at 0, so an open gift dialog covers the
    // garage's widgets.
    GameObject* overlays = Canvas("Overlays", 1);
    // Built before the top bar, whose gift button needs the returned object to find the Gift
    // component on it.
    GameObject* gift = BuildGift(*overlays);
    BuildTopBar(*canvas, *garage, *navigation, *gift);
}

}  // namespace content::frontb
