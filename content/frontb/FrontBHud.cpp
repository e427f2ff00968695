/*
 * Builds the whole in-game canvas in code and wires it to two controllers that share one object.
 * BuildGameCanvas creates the canvas and the controllers first, because the driving HUD, the tap
 * screens and the result screens are then built around references to them. The builders store what
 * they make in the controllers' fields, which is how the controllers reach it later; in the other
 * direction, button callbacks carry a raw controller pointer and call its click methods. Nothing
 * here decides when a screen shows: the full-screen panels start inactive and the driving HUD
 * starts active.
 */
#include "content/frontb/FrontBHud.h"

#include <functional>
#include <string>
#include <string_view>

#include "content/frontb/FrontBPaths.h"
#include "content/frontb/TimeLimits.h"
#include "content/ui/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ActionButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/level/HUDController.h"
#include "game/persistence/SaveController.h"
#include "game/vehicle/kit/KitActions.h"
#include "game/vehicle/kit/SteeringWheel.h"
#include "game/vehicle/kit/VarnMobileController.h"

namespace content::frontb {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
namespace w = content::widgets;

constexpr float kReferenceHeight = 720.0f;
constexpr engine::Vector2 kClockSize{200.0f, 64.0f};
constexpr engine::Vector2 kTopButtonSize{104.0f, 64.0f};
constexpr float kTopButtonStep = 120.0f;
const Color kDim{0.0f, 0.0f, 0.0f, 0.55f};
const Color kBox{0.1f, 0.12f, 0.14f, 0.95f};
const Color kBlue{0.18f, 0.45f, 0.78f, 1.0f};
const Color kGreen{0.2f, 0.62f, 0.25f, 1.0f};
const Color kRed{0.78f, 0.2f, 0.16f, 1.0f};
const Color kGrey{0.3f, 0.32f, 0.35f, 0.9f};
const Color kGas{0.2f, 0.65f, 0.25f, 0.85f};
const Color kBrake{0.78f, 0.2f, 0.15f, 0.85f};
const Color kWheel{0.12f, 0.12f, 0.13f, 0.8f};
const Color kGold{1.0f, 0.82f, 0.2f, 1.0f};
const Vector2 kButtonSize{220.0f, 70.0f};
constexpr const char* kLevelHint = "Steer with the wheel, hold GAS to drive, pass every checkpoint to the finish";
constexpr const char* kFreeRideHint = "Free ride: no finish, no time limit; each lit checkpoint brings a new truck";

// The panel stretches over the whole canvas and starts inactive, so it stays unseen until
// something activates the returned object. Without dim it gets no Image of its own and leaves the
// view behind it as bright as before, as on PreCrash.
GameObject* Screen(GameObject& canvas, const char* name, bool dim) {
    GameObject* screen = w::Fill(canvas, name);
    if (dim) screen->AddComponent<engine::Image>()->color = kDim;
    screen->SetActive(false);
    return screen;
}

// Returns the box, so callers place their content relative to it. The title takes the top 94 units
// (24 of margin and 70 of height) and content has to stay below that: in the 460-high pause box
// the title ends at y = 136 from the centre, and Resume reaches up to 98.
GameObject* Box(GameObject& screen, Vector2 size, const std::string& title, const Color& titleColor) {
    GameObject* box =
        w::Picture(screen, "Box", {w::kCenter, {}, size}, kBox, engine::SpriteShape::RoundedRectangle)->gameObject();
    w::Label(*box, "Title", title, {w::kTop, {0.0f, -24.0f}, {size.x, 70.0f}}, 48, engine::TextAnchor::MiddleCenter,
             titleColor);
    return box;
}

// A row of buttons across the bottom of a box.
GameObject* ButtonRow(GameObject& box, float width) {
    return w::Rect(box, "Buttons", {w::kBottom, {0.0f, 28.0f}, {width, kButtonSize.y}});
}

void RowButton(GameObject& row, const char* name, const char* caption, int slot, int slots, const Color& color,
               std::function<void()> onClick) {
    const float step = kButtonSize.x + 20.0f;
    // Slots are spread evenly about the row's centre, 240 units apart: two slots give x = -120 and
    // 120, three give -240, 0 and 240. Three buttons therefore span 700 units, which the 760-wide
    // row of the finished screen holds.
    const float x = (static_cast<float>(slot) - static_cast<float>(slots - 1) * 0.5f) * step;
    w::Button(row, name, caption, {w::kCenter, {x, 0.0f}, kButtonSize}, color, std::move(onClick), 28);
}

// Held down it holds its action, as the action's key does, and the touch controller drives on it.
void HoldButton(GameObject& parent, const char* name, const char* caption, const w::Place& place, const Color& color,
                std::string_view action) {
    engine::Image* face = w::Picture(parent, name, place, color, engine::SpriteShape::RoundedRectangle);
    // The press has to land on this image, so raycasts are switched on explicitly; the
    // ActionButton on the same object ties it to the action.
    face->raycastTarget = true;
    face->gameObject()->AddComponent<engine::ActionButton>()->action = action;
    w::Label(*face->gameObject(), "Text", caption, {w::kCenter, {}, place.size}, 34);
}

// A wheel with a rim, a hub and three spokes, so its turn shows.
game::SteeringWheel* Wheel(GameObject& parent, const char* name, const w::Place& place, bool spokesOnly) {
    // spokesOnly changes just the rim's colour, to a pale see-through one; the hub, spokes and top
    // mark are built alike for both wheels.
    engine::Image* rim = w::Picture(parent, name, place, spokesOnly ? Color{0.9f, 0.9f, 0.9f, 0.55f} : kWheel,
                                    engine::SpriteShape::Ellipse);
    // Only the rim takes touches. The parts laid over it switch raycasts off, so a drag that
    // begins on the hub or a spoke still reaches the object that holds the SteeringWheel.
    rim->raycastTarget = true;
    GameObject* object = rim->gameObject();
    // It turns about its centre.
    auto* rect = static_cast<engine::RectTransform*>(object->transform());
    rect->SetPivot(w::kCenter);
    // Moving the pivot from the corner to the centre would shift the wheel by half its size, so
    // the position makes up for it: {40, 30} with a size of 270 becomes {175, 165}. Adding both
    // halves is right only for a place anchored at the bottom left; another anchor needs other
    // signs.
    rect->SetAnchoredPosition(place.position + place.size * 0.5f);
    // The parts are fractions of the width alone, so the place must be square. At 270 the hub is
    // 194.4 across and the level spoke 210.6 long.
    const float size = place.size.x;
    w::Picture(*object, "Inner", {w::kCenter, {}, {size * 0.72f, size * 0.72f}}, Color{0.0f, 0.0f, 0.0f, 0.35f},
               engine::SpriteShape::Ellipse)
        ->raycastTarget = false;
    w::Picture(*object, "Spoke", {w::kCenter, {}, {size * 0.78f, size * 0.09f}}, kGrey)->raycastTarget = false;
    w::Picture(*object, "SpokeDown", {w::kCenter, {0.0f, -size * 0.2f}, {size * 0.09f, size * 0.4f}}, kGrey)
        ->raycastTarget = false;
    w::Picture(*object, "Top", {w::kTop, {0.0f, -size * 0.02f}, {size * 0.08f, size * 0.12f}}, kGold)->raycastTarget =
        false;
    auto* wheel = object->AddComponent<game::SteeringWheel>();
    wheel->UI_Element = rim;
    return wheel;
}

void BuildControls(GameObject& hudObj, game::HUDController& hud, game::VarnMobileController& touch) {
    GameObject* ui = w::Fill(hudObj, "UI");
    // Both wheels share this place and would overlap if active together, so the inside one starts
    // hidden. The touch controller gets both as SteeringWheel, while the HUD controller gets the
    // outside one as an object and the inside one as its Image.
    const w::Place wheelPlace{w::kBottomLeft, {40.0f, 30.0f}, {270.0f, 270.0f}};
    touch.steering_wheel = Wheel(*ui, "SteeringWheelOutside", wheelPlace, false);
    game::SteeringWheel* inside = Wheel(*ui, "SteeringWheelInside", wheelPlace, true);
    touch.steering_wheel_inside = inside;
    inside->gameObject()->SetActive(false);
    hud.SteeringWheelOutside = touch.steering_wheel->gameObject();
    hud.SteeringWheelInside = inside->gameObject()->GetComponent<engine::Image>();

    // The pedals and the gear button interlock in the corner. Gas covers 40 to 190 units from the
    // right edge and brake 210 to 360; brake ends 170 above the bottom, and the gear button runs
    // from 190 to 250, level with the top of gas. Resizing one means moving the others.
    HoldButton(*ui, "Gas", "GAS", {w::kBottomRight, {-40.0f, 40.0f}, {150.0f, 210.0f}}, kGas, game::kit_actions::kGas);
    HoldButton(*ui, "Brake", "BRAKE", {w::kBottomRight, {-210.0f, 40.0f}, {150.0f, 130.0f}}, kBrake,
               game::kit_actions::kBrake);
    game::VarnMobileController* target = &touch;
    // D and R occupy the same spot, so only D is shown at first. Their callbacks keep a plain
    // pointer, so the touch controller must live as long as the buttons.
    touch.gearD = w::Button(
                      *ui, "GearD", "D", {w::kBottomRight, {-210.0f, 190.0f}, {150.0f, 60.0f}}, kBlue,
                      [target] { target->GearDClick(); }, 30)
                      ->gameObject();
    touch.gearR = w::Button(
                      *ui, "GearR", "R", {w::kBottomRight, {-210.0f, 190.0f}, {150.0f, 60.0f}}, kRed,
                      [target] { target->GearRClick(); }, 30)
                      ->gameObject();
    touch.gearR->SetActive(false);
}

void BuildDrivingHud(GameObject& canvas, game::HUDController& hud, game::VarnMobileController& touch) {
    GameObject* hudObj = w::Fill(canvas, "HUD");
    // The controls are built under this object too, so switching it off hides clock, health bar,
    // buttons, wheels and pedals together.
    hud.hudObj = hudObj;
    // The clock and the three top buttons share the top row, and at 4:3 there is just room for both.
    w::Picture(*hudObj, "ClockBack", {w::kTop, {0.0f, -14.0f}, kClockSize}, kDim, engine::SpriteShape::RoundedRectangle)
        ->raycastTarget = false;
    hud.ShowTimeObj = w::Label(*hudObj, "Clock", "", {w::kTop, {0.0f, -14.0f}, kClockSize}, 44);
    hud.hp = w::ValueSlider(*hudObj, "HP", {w::kTopLeft, {30.0f, -30.0f}, {300.0f, 36.0f}}, 1.0f);
    // The bar only displays a value, so it must not answer to a drag.
    hud.hp->SetInteractable(false);

    GameObject* buttons = w::Rect(*hudObj, "Buttons", {w::kTopRight, {-20.0f, -14.0f}, {400.0f, 70.0f}});
    // Names, captions and actions are matched by index. Another button needs an entry in all three
    // arrays, a higher loop bound and a new offset in place of 2 - i.
    const char* names[] = {"Reset", "Camera", "Pause"};
    const char* captions[] = {"Lift", "View", "II"};
    game::HUDController* target = &hud;
    const std::function<void()> actions[] = {[target] { target->ResetTruck(); }, [target] { target->CameraSwitch(); },
                                             [target] { target->ShowPauseScreen(); }};
    for (int i = 0; i < 3; ++i) {
        // Indices 0, 1 and 2 give x = -240, -120 and 0, so Pause sits at the row's right end. At
        // 4:3 the canvas is 960 wide: the clock ends at 580 and Reset begins at 940 - 240 - 104 =
        // 596, leaving 16 units. A step of 130 would already overlap the clock.
        engine::Button* button = w::Button(
            *buttons, names[i], captions[i],
            {w::kRight, {-kTopButtonStep * static_cast<float>(2 - i), 0.0f}, kTopButtonSize}, kGrey, actions[i], 28);
        hud.hud_buttons.emplace_back(button->gameObject());
    }
    BuildControls(*hudObj, hud, touch);
}

void BuildTapScreens(GameObject& canvas, game::HUDController& hud) {
    GameObject* loading = Screen(canvas, "TapToStartLoading", true);
    w::Label(*loading, "Text", "Loading…", {w::kCenter, {}, {600.0f, 100.0f}}, 56);
    hud.taptostartLoadingScreen = loading;

    GameObject* tap = Screen(canvas, "TapToStart", false);
    game::HUDController* target = &hud;
    // The oversized face catches a tap anywhere: 4000 units cover a canvas 720 high on screens up
    // to about 5.5 times as wide as they are high.
    engine::Button* button = w::Button(*tap, "Tap", "", {w::kCenter, {}, {4000.0f, 4000.0f}}, Color{0, 0, 0, 0.35f},
                                       [target] { target->TappedToStart(); });
    button->GetComponent<engine::Image>()->sprite = nullptr;
    w::Label(*tap, "Text", "Tap to start", {w::kCenter, {0.0f, 40.0f}, {800.0f, 110.0f}}, 72);
    // The mode is read once, while the canvas is being built, so it must be settled before
    // BuildGameCanvas runs; a later change leaves this text as it is.
    w::Label(*tap, "Hint", game::SaveController::IsFreeMode() ? kFreeRideHint : kLevelHint,
             {w::kCenter, {0.0f, -50.0f}, {1100.0f, 60.0f}}, 28);
    hud.taptostartScreen = tap;
}

void BuildResultScreens(GameObject& canvas, game::HUDController& hud) {
    game::HUDController* target = &hud;
    // Each button gets its own copy of these lambdas, and they hold the pointer by value, so they
    // stay usable after this function returns for as long as the HUDController exists.
    const auto restart = [target] { target->RestartLevelClick(); };
    const auto levels = [target] { target->MainMenuClick(); };

    GameObject* pause = Screen(canvas, "Pause", true);
    GameObject* pauseBox = Box(*pause, {600.0f, 460.0f}, "Paused", Color::white);
    w::Button(
        *pauseBox, "Resume", "Resume", {w::kCenter, {0.0f, 60.0f}, {320.0f, 76.0f}}, kGreen,
        [target] { target->ResumeClick(); }, 32);
    w::Button(*pauseBox, "Restart", "Restart", {w::kCenter, {0.0f, -36.0f}, {320.0f, 76.0f}}, kBlue, restart, 32);
    w::Button(*pauseBox, "Levels", "Levels", {w::kCenter, {0.0f, -132.0f}, {320.0f, 76.0f}}, kGrey, levels, 32);
    hud.PauseScreen = pause;

    GameObject* preCrash = Screen(canvas, "PreCrash", false);
    w::Label(*preCrash, "Text", "Careful!", {w::kCenter, {0.0f, 160.0f}, {600.0f, 100.0f}}, 64,
             engine::TextAnchor::MiddleCenter, kGold);
    hud.PreCrashScreen = preCrash;

    GameObject* crash = Screen(canvas, "Crash", true);
    GameObject* crashBox = Box(*crash, {760.0f, 440.0f}, "Level failed", Color{1.0f, 0.45f, 0.35f, 1.0f});
    hud.GameTimeObj_failed = w::Label(*crashBox, "Time", "00:00", {w::kCenter, {0.0f, 40.0f}, {600.0f, 70.0f}}, 44);
    GameObject* crashButtons = ButtonRow(*crashBox, 700.0f);
    RowButton(*crashButtons, "Restart", "Restart", 0, 2, kBlue, restart);
    RowButton(*crashButtons, "Levels", "Levels", 1, 2, kGrey, levels);
    // The buttons are switched off separately from their screen: activating CrashScreen alone
    // shows the box without them until CrashAnniu is activated too. The finished screen does the
    // same through LevelFishAnniu.
    crashButtons->SetActive(false);
    hud.CrashScreen = crash;
    hud.CrashAnniu = crashButtons;

    GameObject* finished = Screen(canvas, "Finished", true);
    GameObject* finishedBox = Box(*finished, {820.0f, 480.0f}, "Level complete!", kGold);
    hud.ShowRewardCoin = w::Label(*finishedBox, "Reward", "+0", {w::kCenter, {0.0f, 70.0f}, {600.0f, 80.0f}}, 60,
                                  engine::TextAnchor::MiddleCenter, kGold);
    hud.GameTimeObj = w::Label(*finishedBox, "Time", "00:00", {w::kCenter, {0.0f, -10.0f}, {600.0f, 60.0f}}, 40);
    GameObject* finishedButtons = ButtonRow(*finishedBox, 760.0f);
    RowButton(*finishedButtons, "Next", "Next", 0, 3, kGreen, [target] { target->NextLevelClick(); });
    RowButton(*finishedButtons, "Restart", "Restart", 1, 3, kBlue, restart);
    RowButton(*finishedButtons, "Levels", "Levels", 2, 3, kGrey, levels);
    finishedButtons->SetActive(false);
    hud.LevelFinishedScreen = finished;
    hud.LevelFishAnniu = finishedButtons;

    GameObject* gameFinished = Screen(canvas, "GameFinished", true);
    GameObject* gameBox = Box(*gameFinished, {860.0f, 420.0f}, "Every level driven!", kGold);
    w::Label(*gameBox, "Text", "You have finished the game.", {w::kCenter, {0.0f, 20.0f}, {700.0f, 60.0f}}, 34);
    // No controller field refers to this row, so it is left active and appears together with its
    // screen.
    GameObject* gameButtons = ButtonRow(*gameBox, 700.0f);
    RowButton(*gameButtons, "Restart", "Restart", 0, 2, kBlue, restart);
    RowButton(*gameButtons, "Levels", "Levels", 1, 2, kGrey, levels);
    hud.GameFinishedScreen = gameFinished;
}

}  // namespace

Hud BuildGameCanvas() {
    GameObject* canvas = GameObject::Create(frontb_paths::kHud);
    auto* root = canvas->AddComponent<engine::Canvas>();
    // Together with the match value of 1 this scales by height alone: the canvas is 720 units high
    // on any screen, and its width follows the aspect ratio, 1280 at 16:9 and 960 at 4:3.
    root->SetReferenceResolution({kReferenceHeight * 16.0f / 9.0f, kReferenceHeight});
    root->SetMatchWidthOrHeight(1.0f);
    // The controllers sit beside the HUD and the screens, not inside them, so hiding any of those
    // leaves the controllers' own object active.
    GameObject* holder = w::Rect(*canvas, game::HUDController::kObjectName, {});
    auto* hud = holder->AddComponent<game::HUDController>();
    auto* touch = holder->AddComponent<game::VarnMobileController>();
    hud->varn_mobile_controller = touch;
    hud->tongGuanShiJian_Truck = TruckTimeLimits();
    hud->tongGuanShiJian_Bus = BusTimeLimits();
    BuildDrivingHud(*canvas, *hud, *touch);
    BuildTapScreens(*canvas, *hud);
    BuildResultScreens(*canvas, *hud);
    return {hud, touch};
}

}  // namespace content::frontb
