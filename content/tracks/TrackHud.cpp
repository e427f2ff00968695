/*
 * Builds the whole canvas of a track: a black fade, the HUD, and the pause, continue and finish
 * menus. The GameHandler is added to the canvas before them, because the buttons call it and the
 * finish menu stores its star objects in it. Driving input goes another way: the hold buttons
 * carry action names, and an InputSystem sits on their parent. Small helpers wrap the widgets
 * functions with the HUD's own defaults, and the builders place everything with them at fixed
 * offsets. Objects have fixed names, so rename one only together with the code that looks it up.
 */
#include "content/tracks/TrackHud.h"

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "content/ui/Style.h"
#include "content/ui/Widgets.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/ActionButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/level/GameHandler.h"
#include "game/menus/ui/CanvasFit.h"
#include "game/shared/SceneNames.h"
#include "game/vehicle/truck/InputSystem.h"
#include "game/vehicle/truck/TruckActions.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using widgets::kBottomLeft;
using widgets::kBottomRight;
using widgets::kCenter;
using widgets::kLeft;
using widgets::kTop;
using widgets::kTopLeft;
using widgets::kTopRight;
using widgets::Place;

// The offsets and sizes below are in units of a canvas this high, so its top edge is 360 above the
// centre.
constexpr float kReferenceHeight = 720.0f;

// The cast is unchecked, so the object must have been made as a UI object with a RectTransform.
engine::RectTransform* Rect(GameObject& object) { return static_cast<engine::RectTransform*>(object.transform()); }

// HUD pictures are decoration unless asked to take pointer hits.
engine::Image* AddImage(GameObject& object, const Color& color, std::shared_ptr<engine::Sprite> sprite = nullptr,
                        bool raycastTarget = false) {
    engine::Image* image = widgets::Paint(object, color, std::move(sprite));
    // Set on each call, so whatever Paint chose does not matter: a picture takes pointer hits only
    // when the caller asks for it.
    image->raycastTarget = raycastTarget;
    return image;
}

// HUD texts run past their box rather than wrap, so a long count stays on one line.
engine::Text* Label(GameObject& parent, const std::string& name, const std::string& text, int fontSize,
                    const Place& place, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                    const Color& color = style::kHudText) {
    engine::Text* label = widgets::Label(parent, name, text, place, fontSize, alignment, color);
    label->horizontalOverflow = engine::Text::HorizontalOverflow::Overflow;
    return label;
}

// The click action is moved into the button and runs long after this call, so it must not hold
// references to a builder's local variables.
engine::Button* MakeButton(GameObject& parent, const std::string& name, const std::string& caption, const Place& place,
                           std::function<void()> onClick, const Color& color = style::kHudButton) {
    return widgets::PlainButton(parent, name, caption, place, color,
                                widgets::ScaledShape(engine::SpriteShape::RoundedRectangle), std::move(onClick),
                                style::kHudButtonSize);
}

// A driving button: held down it holds its action, as the action's keys do, and the InputSystem drives on it.
void HoldButton(GameObject& parent, const std::string& name, const std::string& caption, const Place& place,
                const Color& color, std::string_view action) {
    GameObject* object = widgets::Rect(parent, name, place);
    // The picture is what the pointer hits, hence the true here. With AddImage's default the
    // button could not be pressed.
    AddImage(*object, color, widgets::ScaledShape(engine::SpriteShape::Ellipse), true);
    object->AddComponent<engine::ActionButton>()->action = action;
    Label(*object, "Text", caption, style::kHudHoldButtonSize, {kCenter, {0.0f, 0.0f}, place.size});
}

// A five-pointed star, white on transparent, for the finish menu's stars.
std::shared_ptr<engine::Sprite> StarSprite() {
    // Drawn on the first call and then shared by all the stars, which get their colours from their
    // images.
    static const std::shared_ptr<engine::Sprite> sprite = [] {
        constexpr int kSize = 64;
        constexpr int kPoints = 10;
        auto texture = std::make_shared<engine::Texture2D>(kSize, kSize);
        std::array<Vector2, kPoints> corners;
        for (int i = 0; i < kPoints; ++i) {
            // Even corners are tips at radius 32 and odd ones are notches at about 13.4. They lie
            // 36 degrees apart from straight up, so the first tip is at x 32, y 64.
            const float radius = (i % 2 == 0 ? 0.5f : 0.21f) * kSize;
            const float angle = engine::Mathf::PI * 0.5f + engine::Mathf::PI * 2.0f * static_cast<float>(i) / kPoints;
            corners[static_cast<std::size_t>(i)] = {kSize * 0.5f + radius * std::cos(angle),
                                                    kSize * 0.5f + radius * std::sin(angle)};
        }
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                // Tests the middle of the pixel, which keeps the shape even on both sides.
                const Vector2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                bool inside = false;
                // Counts the star's edges to the right of the point: an odd number means that it
                // is inside. Starting j at the last corner includes the edge that closes the
                // outline.
                for (int i = 0, j = kPoints - 1; i < kPoints; j = i++) {
                    const Vector2& a = corners[static_cast<std::size_t>(i)];
                    const Vector2& b = corners[static_cast<std::size_t>(j)];
                    // The first test holds only when the edge's ends are on different sides of the
                    // point's height, so a level edge never gets to the division by b.y - a.y.
                    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
                        inside = !inside;
                }
                texture->SetPixel(x, y, inside ? Color::white : Color::clear);
            }
        // Pixel changes take effect on the texture with this call, so it comes after the loops.
        texture->Apply();
        return engine::Sprite::Create("Star", texture);
    }();
    return sprite;
}

void BuildFuelGauge(GameObject& hud) {
    // A place is an anchor, an offset and a size. The y axis points up, so an offset inwards from
    // the top edge is negative.
    GameObject* gauge = widgets::Rect(hud, "FuelGauge", {kTopLeft, {24.0f, -24.0f}, {400.0f, 64.0f}});
    AddImage(*widgets::Rect(*gauge, "FuelIcon", {kLeft, {0.0f, 0.0f}, {44.0f, 56.0f}}), style::kHudFuel,
             widgets::ScaledShape(engine::SpriteShape::RoundedRectangle));
    GameObject* bar = widgets::Rect(*gauge, "FuelSlider", {kLeft, {60.0f, 0.0f}, {250.0f, 28.0f}});
    AddImage(*bar, style::kHudGaugeTrack);
    GameObject* fill = widgets::Fill(*bar, "Fill");
    AddImage(*fill, style::kHudFuel);
    auto* slider = bar->AddComponent<engine::Slider>();
    // The slider serves as a gauge: the player cannot drag it, and without a transition it does
    // not take on a tint for being disabled.
    slider->SetInteractable(false);
    slider->transition = engine::Selectable::Transition::None;
    // The range and the fill come before the value. A slider keeps its value within its range, so
    // 100 has to be allowed before it is set, and the bar then starts out full.
    slider->SetMinValue(0.0f);
    slider->SetMaxValue(100.0f);
    slider->fillRect = Rect(*fill);
    slider->SetValue(100.0f);
    Label(*gauge, "FuelText", "100", 32, {kLeft, {320.0f, 0.0f}, {80.0f, 50.0f}}, engine::TextAnchor::MiddleLeft);
    AddImage(*widgets::Rect(*gauge, "LowFuelIndicator", {kLeft, {8.0f, -48.0f}, {28.0f, 28.0f}}), style::kHudWarning,
             widgets::ScaledShape(engine::SpriteShape::Ellipse));
}

// A dark rim keeps a HUD figure readable over the pale sky and the ground alike.
engine::Text* Rimmed(engine::Text* label) {
    // The label is returned at the end, so that a call can be wrapped round Label or used for its
    // result, as PickupLabel does.
    auto* rim = label->gameObject()->AddComponent<engine::Outline>();
    rim->effectColor = style::kHudLabelRim;
    rim->effectDistance = {2.0f, -2.0f};
    return label;
}

engine::Text* PickupLabel(GameObject& parent, const std::string& name, const std::string& text, const Color& color) {
    return Rimmed(
        Label(parent, name, text, 34, {kCenter, {0.0f, 0.0f}, {150.0f, 44.0f}}, engine::TextAnchor::MiddleLeft, color));
}

// The labels rise from here up to some 80 units below the top edge: clear of the coin counter and the buttons.
void BuildPickupLabels(GameObject& hud) {
    GameObject* labels = widgets::Rect(hud, "PickupLabels", {kTopRight, {-170.0f, -250.0f}, {10.0f, 10.0f}});
    // Names count from 1 up to and including kCoinLabelCount. All the labels start at the same
    // spot, on top of one another.
    for (int i = 1; i <= game::GameHandler::kCoinLabelCount; ++i) {
        engine::Text* text = PickupLabel(*labels, "PlusCoinsText" + std::to_string(i), "+25", style::kHudGold);
        // The coin is a child of its label and so moves along with it. Centred 95 to the left and
        // 34 wide, it ends 3 units short of the label's box, which begins at -75.
        AddImage(*widgets::Rect(*text->gameObject(), "PlusCoin" + std::to_string(i),
                                {kCenter, {-95.0f, 0.0f}, {34.0f, 34.0f}}),
                 style::kHudGold, widgets::ScaledShape(engine::SpriteShape::Ellipse));
    }
    engine::Text* fuel = PickupLabel(*labels, "PlusFuelText", "+18", style::kHudFuel);
    AddImage(*widgets::Rect(*fuel->gameObject(), "PlusFuelImage", {kCenter, {-95.0f, 0.0f}, {30.0f, 38.0f}}),
             style::kHudFuel, widgets::ScaledShape(engine::SpriteShape::RoundedRectangle));
}

void BuildControls(GameObject& hud) {
    GameObject* controls = widgets::Fill(hud, "Controls");
    auto* input = controls->AddComponent<game::InputSystem>();
    // The platform decides which input the truck listens to. The buttons below are built in either
    // case.
    input->controllType = engine::Application::isMobilePlatform() ? game::InputSystem::InputType::Mobile
                                                                  : game::InputSystem::InputType::Keyboard;
    const Vector2 steerSize{140.0f, 140.0f};
    namespace actions = game::truck_actions;
    HoldButton(*controls, "LeftButton", "<", {kBottomLeft, {30.0f, 30.0f}, steerSize}, style::kHudSteer,
               actions::kSteerLeft);
    HoldButton(*controls, "RightButton", ">", {kBottomLeft, {200.0f, 30.0f}, steerSize}, style::kHudSteer,
               actions::kSteerRight);
    // Offsets from the right edge go left. The gas button takes up 30 to 180 units from that edge
    // and this one starts at 210, which leaves the same gap of 30 as between the steering buttons.
    HoldButton(*controls, "BrakeButton", "BRAKE", {kBottomRight, {-210.0f, 30.0f}, steerSize}, style::kHudBrake,
               actions::kBrake);
    HoldButton(*controls, "GasButton", "GAS", {kBottomRight, {-30.0f, 30.0f}, {150.0f, 170.0f}}, style::kHudGas,
               actions::kThrottle);
}

void BuildHud(GameObject& canvas, game::GameHandler& handler) {
    GameObject* hud = widgets::Fill(canvas, "Mobile_OSD");
    BuildFuelGauge(*hud);
    Rimmed(Label(*hud, "Level_no_text", "Level 1", 30, {kTop, {0.0f, -18.0f}, {360.0f, 40.0f}}));
    Rimmed(Label(*hud, "TimerText", "0.0", 40, {kTop, {0.0f, -60.0f}, {300.0f, 50.0f}}));
    AddImage(*widgets::Rect(*hud, "CoinIcon", {kTopRight, {-300.0f, -30.0f}, {44.0f, 44.0f}}), style::kHudGold,
             widgets::ScaledShape(engine::SpriteShape::Ellipse));
    Rimmed(Label(*hud, "CurrentCollectedCoinsText", "0", 38, {kTopRight, {-120.0f, -26.0f}, {170.0f, 50.0f}},
                 engine::TextAnchor::MiddleLeft, style::kHudGold));
    // The click actions keep this plain pointer. It stays good as long as the canvas does, since
    // the handler is a component of the same canvas that holds the buttons.
    game::GameHandler* target = &handler;
    MakeButton(*hud, "PauseButton", "II", {kTopRight, {-24.0f, -24.0f}, {76.0f, 76.0f}},
               [target] { target->pausePressed(); });
    MakeButton(*hud, "HelpButton", "?", {kTopRight, {-24.0f, -116.0f}, {76.0f, 76.0f}},
               [target] { target->animateDownLabel(); });
    // Starts 720 above the centre, twice as far up as the top edge at 360, so it is out of sight
    // until it is moved down.
    Label(*hud, "Label_Tutorial", "Hold GAS to drive, steer with the arrows", 30,
          {kCenter, {0.0f, 720.0f}, {760.0f, 60.0f}});
    BuildPickupLabels(*hud);
    Label(*hud, "CountDownText", "3", 150, {kCenter, {0.0f, 40.0f}, {500.0f, 220.0f}}, engine::TextAnchor::MiddleCenter,
          style::kHudGold);
    BuildControls(*hud);
}

// Makes a shade over the whole canvas with a box in its middle. The shade takes pointer hits, so
// the HUD's buttons under it cannot be pressed while the menu is up.
GameObject* MenuBox(GameObject& canvas, const std::string& name, Vector2 size) {
    GameObject* menu = widgets::Fill(canvas, name);
    AddImage(*menu, style::kHudShade, nullptr, true);
    GameObject* box = widgets::Rect(*menu, "Box", {kCenter, {0.0f, 0.0f}, size});
    AddImage(*box, style::kHudBox, widgets::ScaledShape(engine::SpriteShape::RoundedRectangle), true);
    // The caller gets the inner box to fill. The named menu, shade included, is its parent, and
    // that is the one to show or hide.
    return box;
}

void BuildPauseMenu(GameObject& canvas, game::GameHandler* handler) {
    GameObject* box = MenuBox(canvas, "PauseMenu", {520.0f, 440.0f});
    Label(*box, "Title", "Paused", 52, {kCenter, {0.0f, 150.0f}, {400.0f, 70.0f}});
    // The buttons stand 95 apart and are 76 high, which leaves 19 between them. The lowest ends at
    // -178, inside the box's bottom edge at -220.
    const Vector2 size{320.0f, 76.0f};
    MakeButton(*box, "ResumeButton", "Resume", {kCenter, {0.0f, 50.0f}, size}, [handler] { handler->resumePressed(); });
    MakeButton(*box, "RestartButton", "Restart", {kCenter, {0.0f, -45.0f}, size},
               [handler] { handler->restartPressed(); });
    MakeButton(*box, "HomeButton", "Home", {kCenter, {0.0f, -140.0f}, size}, [handler] { handler->homePressed(); });
}

void BuildContinuePanel(GameObject& canvas, game::GameHandler* handler) {
    GameObject* box = MenuBox(canvas, "ContinuePanel", {640.0f, 360.0f});
    Label(*box, "Title", "Out of fuel!", 52, {kCenter, {0.0f, 110.0f}, {560.0f, 70.0f}});
    Label(*box, "Question", "Watch a video for half a tank?", 30, {kCenter, {0.0f, 30.0f}, {560.0f, 50.0f}});
    const Vector2 size{220.0f, 76.0f};
    // The two answers borrow the colours of the gas and brake buttons. At 130 either side of the
    // centre and 220 wide, they have 40 between them.
    MakeButton(
        *box, "YesButton", "Yes", {kCenter, {-130.0f, -90.0f}, size}, [handler] { handler->continueYesPressed(); },
        style::kHudGas);
    MakeButton(
        *box, "NoButton", "No", {kCenter, {130.0f, -90.0f}, size}, [handler] { handler->continueNoPressed(); },
        style::kHudBrake);
}

// Caption right-aligned and value left-aligned about the centre line, with a gap between them.
void ResultRow(GameObject& box, const std::string& caption, const std::string& valueName, float y) {
    constexpr float kHalfGap = 16.0f;
    // The caption's box is centred at -166 and 300 wide, so its text ends at -16. The value's box
    // is centred at 116 and 200 wide, so its text starts at 16. The object's name is made from the
    // caption, so captions in one box should differ.
    Label(box, caption + "Caption", caption, 32, {kCenter, {-150.0f - kHalfGap, y}, {300.0f, 44.0f}},
          engine::TextAnchor::MiddleRight);
    Label(box, valueName, "0", 36, {kCenter, {100.0f + kHalfGap, y}, {200.0f, 44.0f}}, engine::TextAnchor::MiddleLeft,
          style::kHudGold);
}

void BuildFinishMenu(GameObject& canvas, game::GameHandler& handler) {
    GameObject* box = MenuBox(canvas, "FinishMenu", {880.0f, 640.0f});
    Label(*box, "Finish_type_text", "Completed!", 60, {kCenter, {0.0f, 255.0f}, {700.0f, 80.0f}});
    for (int i = 0; i < game::GameHandler::kStarCount; ++i) {
        // Gives x offsets of -140, 0 and 140 for the first three stars. The row is centred only
        // with three, so another star count needs another start.
        const Place place{kCenter, {-140.0f + 140.0f * static_cast<float>(i), 160.0f}, {110.0f, 110.0f}};
        GameObject* empty = widgets::Rect(*box, "NoStar" + std::to_string(i + 1), place);
        AddImage(*empty, style::kHudStarOff, StarSprite());
        // The empty and the earned star share one place, and both start hidden, so that neither
        // shows before the result is known.
        empty->SetActive(false);
        GameObject* earned = widgets::Rect(*box, "Star" + std::to_string(i + 1), place);
        AddImage(*earned, style::kHudGold, StarSprite());
        earned->SetActive(false);
        // The handler's arrays count from 0 while the names count from 1, so entry 0 holds
        // "NoStar1" and "Star1".
        handler.noStars[static_cast<std::size_t>(i)] = empty;
        handler.stars[static_cast<std::size_t>(i)] = earned;
    }
    ResultRow(*box, "Coins", "CoinsCollectedTextValue", 70.0f);
    // The value's object name does not follow its caption here: look for "FuelBonusTextValue".
    ResultRow(*box, "Star bonus", "FuelBonusTextValue", 22.0f);
    ResultRow(*box, "Total", "TotalCoinsTextValue", -26.0f);
    Label(*box, "CurrentTimeText", "Time: 0.00", 34, {kCenter, {0.0f, -95.0f}, {600.0f, 44.0f}});
    Label(*box, "BestTimeText", "Best: 0.00", 30, {kCenter, {0.0f, -140.0f}, {600.0f, 40.0f}});
    game::GameHandler* target = &handler;
    // Buttons 230 wide at -260, 0 and 260 leave gaps of 30.
    const Vector2 size{230.0f, 80.0f};
    MakeButton(*box, "HomeButton", "Home", {kCenter, {-260.0f, -240.0f}, size}, [target] { target->homePressed(); });
    MakeButton(*box, "RestartButton", "Restart", {kCenter, {0.0f, -240.0f}, size},
               [target] { target->restartPressed(); });
    MakeButton(
        *box, "NextButton", "Next", {kCenter, {260.0f, -240.0f}, size}, [target] { target->nextPressed(); },
        style::kHudGas);
}

}  // namespace

game::GameHandler* BuildTrackCanvas() {
    GameObject* canvas = GameObject::Create(game::scene_names::kCanvas);
    auto* root = canvas->AddComponent<engine::Canvas>();
    // A 16:9 canvas: 720 * 16 / 9 gives a width of 1280.
    root->SetReferenceResolution({kReferenceHeight * 16.0f / 9.0f, kReferenceHeight});
    canvas->AddComponent<game::CanvasFit>();
    auto* handler = canvas->AddComponent<game::GameHandler>();

    // The fade darkens the scene only; the HUD and its countdown stay readable above it.
    AddImage(*widgets::Fill(*canvas, "FadeBackground"), Color::black);
    BuildHud(*canvas, *handler);
    // Later children are drawn over earlier ones, so the menus come after the HUD in order to
    // cover it.
    BuildPauseMenu(*canvas, handler);
    BuildContinuePanel(*canvas, handler);
    BuildFinishMenu(*canvas, *handler);
    return handler;
}

}  // namespace content
