/*
 * Builds the garage screen over the 3D garage and hands its widgets to the two components that run
 * it. BuildGaragePanel lays out the stats, arrows, truck buttons and buy box in one window and
 * stores the parts that change later in GarageManager or CarPropertyDisplay. Presses travel the
 * other way, through callbacks that call the manager with a truck index, a step left or right, or
 * a purchase. The manager, menu, canvas and truck models must already be in MenuPieces when it
 * runs. ConnectGarage comes later, once the level panel exists, because it stores a pointer to
 * that panel.
 */
#include "content/menu/GaragePanel.h"

#include <string>

#include "content/menu/GarageTrucks.h"
#include "content/trucks/TruckTuning.h"
#include "content/ui/Style.h"
#include "content/ui/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/menus/CarProperty.h"
#include "game/menus/CarPropertyDisplay.h"
#include "game/menus/GarageManager.h"
#include "game/menus/MenuManager.h"
#include "game/menus/ToggleEventTrigger.h"
#include "game/menus/ui/UiPanel.h"
#include "game/menus/widgets/UIButtonEvent.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector2;
using namespace widgets;

// Ten bars take 10 * 24 + 9 * 6 = 294 units of the 340-unit row, so a wider bar or gap has to stay
// within that.
constexpr Vector2 kBarSize{24.0f, 30.0f};
constexpr float kBarGap = 6.0f;
constexpr Vector2 kTruckButton{150.0f, 96.0f};
constexpr float kTruckGap = 12.0f;

template <class F>
std::function<void()> OnGarage(game::GarageManager* garage, F call) {
    // The Ref reads null once the manager is gone, so a late press does nothing. The call is kept
    // by copy and runs after the builder has returned, so it must not capture the builder's locals
    // by reference.
    return [ref = Ref<game::GarageManager>(garage), call] {
        if (ref) call(*ref);
    };
}

// Fills the caller's array from left to right, so an array index is also a place in the row: index
// 0 sits at x = 0 and index 3 at 3 * (24 + 6) = 90. The bars all start unlit; no truck's value is
// applied here.
void BuildBars(GameObject& stats, const char* name, const char* caption, float y,
               std::array<engine::Ref<engine::Image>, game::CarPropertyDisplay::kBarCount>& bars) {
    GameObject* group = Rect(stats, name, {kTop, {0.0f, y}, {340.0f, 80.0f}});
    Label(*group, "Label", caption, {kTopLeft, {0.0f, 0.0f}, {340.0f, 34.0f}}, style::kBodySize - 2,
          engine::TextAnchor::MiddleLeft, style::kDimText);
    GameObject* row = Rect(*group, "Bars", {kBottomLeft, {0.0f, 4.0f}, {340.0f, kBarSize.y}});
    for (int i = 0; i < game::CarPropertyDisplay::kBarCount; ++i) {
        engine::Image* bar = Picture(*row, "Bar" + std::to_string(i),
                                     {kLeft, {static_cast<float>(i) * (kBarSize.x + kBarGap), 0.0f}, kBarSize},
                                     game::CarPropertyDisplay::kUnlitBar, engine::SpriteShape::RoundedRectangle);
        bar->raycastTarget = false;
        bars[static_cast<std::size_t>(i)] = bar;
    }
}

// Each bar group is 80 units high, so the one at -24 ends at -104 and the next starts 12 units
// lower, at -116. Only the bars and the multiplier text go to the display; the captions stay as
// built.
void BuildStats(GameObject& window, game::CarPropertyDisplay& display) {
    engine::Image* box = Picture(window, "Stats", {kLeft, {40.0f, 20.0f}, {380.0f, 320.0f}}, style::kBar,
                                 engine::SpriteShape::RoundedRectangle);
    GameObject& stats = *box->gameObject();
    BuildBars(stats, "Power", "Power", -24.0f, display.power);
    BuildBars(stats, "Speed", "Top speed", -116.0f, display.speed);
    Label(stats, "MultiplierLabel", "Coin bonus", {kBottomLeft, {20.0f, 28.0f}, {220.0f, 50.0f}}, style::kBodySize - 2,
          engine::TextAnchor::MiddleLeft, style::kDimText);
    engine::Text* multiplier = Label(stats, "Multiplier", "1X", {kBottomRight, {-20.0f, 28.0f}, {120.0f, 50.0f}},
                                     style::kHeadingSize, engine::TextAnchor::MiddleRight, style::kGold);
    multiplier->fontStyle = engine::FontStyle::Bold;
    display.coinIncome = multiplier;
}

// The loop index is the truck's identity throughout: it picks the name from kTruckTunings, the
// bonus from kGarageTrucks and the argument of SelectCar. Reordering one table without the other
// would mix up the trucks.
void BuildTruckButtons(GameObject& window, game::GarageManager& garage) {
    // There is one gap fewer than there are buttons: five trucks give 5 * 150 + 4 * 12 = 798
    // units.
    const float width = kTruckCount * kTruckButton.x + (kTruckCount - 1) * kTruckGap;
    GameObject* strip = Rect(window, "Trucks", {kBottomLeft, {40.0f, 28.0f}, {width, kTruckButton.y}});
    auto* group = strip->AddComponent<engine::ToggleGroup>();
    // Lets the group be in a state where no truck button is on.
    group->allowSwitchOff = true;
    for (int i = 0; i < kTruckCount; ++i) {
        engine::Image* card =
            Picture(*strip, "Truck" + std::to_string(i),
                    {kLeft, {static_cast<float>(i) * (kTruckButton.x + kTruckGap), 0.0f}, kTruckButton}, style::kCard,
                    engine::SpriteShape::RoundedRectangle);
        // The card takes the press for the toggle; the highlight and the lock band drawn on it are
        // left out of raycasts.
        GameObject& button = *card->gameObject();
        engine::Image* highlight = Picture(button, "Highlight", {kBottom, {0.0f, 0.0f}, {kTruckButton.x, 8.0f}},
                                           style::kCardEdge, engine::SpriteShape::RoundedRectangle);
        highlight->raycastTarget = false;
        Label(button, "Label", kTruckTunings[static_cast<std::size_t>(i)].name, {kTop, {0.0f, -8.0f}, {140.0f, 40.0f}},
              style::kBodySize - 4);
        const GarageTruck& data = kGarageTrucks[static_cast<std::size_t>(i)];
        // Spans 14 to 46 units above the card's bottom, inside the 8 to 50 that the lock band
        // takes. Move or enlarge one and the other has to follow.
        Label(button, "Bonus", std::to_string(data.coinIncome) + "X coins", {kBottom, {0.0f, 14.0f}, {140.0f, 32.0f}},
              style::kSmallSize - 2, engine::TextAnchor::MiddleCenter, style::kGold);
        // Covers the bonus line while the truck is not owned.
        engine::Image* lock = Picture(button, "Lock", {kBottom, {0.0f, 8.0f}, {kTruckButton.x - 12.0f, 42.0f}},
                                      style::kLockBand, engine::SpriteShape::RoundedRectangle);
        lock->raycastTarget = false;
        Label(*lock->gameObject(), "Text", "LOCKED", {kCenter, {}, {140.0f, 36.0f}}, style::kSmallSize - 2,
              engine::TextAnchor::MiddleCenter, style::kDimText);

        auto* toggle = button.AddComponent<engine::Toggle>();
        toggle->graphic = highlight;
        toggle->SetGroup(group);
        KeepChosen(*toggle);
        auto* trigger = button.AddComponent<game::ToggleEventTrigger>();
        trigger->lockImage = lock->gameObject();
        // The index is captured by value because the callback runs after the loop has ended.
        trigger->onTrueValue.AddListener(OnGarage(&garage, [i](game::GarageManager& g) { g.SelectCar(i); }));
        // Both lists grow together, so entry i in each belongs to the same button. They are
        // appended to, never cleared here, so entry i is truck i only if the manager's lists start
        // empty.
        garage.carButtonList.emplace_back(trigger);
        garage.carButtonListToogle.emplace_back(toggle);
    }
}

// The box spans 140 to 300 units above the window's bottom, which leaves 16 units over the Next
// button, whose top is at 28 + 96 = 124. Buy passes no index, so the manager itself has to know
// which truck is meant.
void BuildBuyBox(GameObject& window, game::GarageManager& garage) {
    engine::Image* box = Picture(window, "Locked", {kBottomRight, {-40.0f, 140.0f}, {300.0f, 160.0f}}, style::kBar,
                                 engine::SpriteShape::RoundedRectangle);
    GameObject& locked = *box->gameObject();
    Label(locked, "PriceLabel", "Price", {kTopLeft, {20.0f, -12.0f}, {120.0f, 50.0f}}, style::kBodySize - 2,
          engine::TextAnchor::MiddleLeft, style::kDimText);
    Picture(locked, "Coin", {kTopRight, {-150.0f, -20.0f}, {34.0f, 34.0f}}, style::kGold, engine::SpriteShape::Ellipse)
        ->raycastTarget = false;
    engine::Text* price = Label(locked, "Price", "0", {kTopRight, {-16.0f, -12.0f}, {130.0f, 50.0f}},
                                style::kHeadingSize - 6, engine::TextAnchor::MiddleRight, style::kGold);
    price->fontStyle = engine::FontStyle::Bold;
    Button(locked, "Buy", "BUY", {kBottom, {0.0f, 16.0f}, {260.0f, 70.0f}}, style::kPositive,
           OnGarage(&garage, [](game::GarageManager& g) { g.BuyCarPressed(); }), style::kHeadingSize - 6);
    // The manager gets the whole box, so the price, coin and Buy button inside it show and hide
    // together.
    garage.carLockedPanel = box->gameObject();
    garage.priceText = price;
}

}  // namespace

void BuildGaragePanel(MenuPieces& pieces) {
    PanelPieces garagePanel = Panel(*pieces.panelRoot, "Garage", engine::Color::clear, false);
    pieces.garagePanel = garagePanel.panel;
    GameObject& window = *garagePanel.window;
    game::GarageManager& garage = *pieces.garage;
    game::MenuManager& menu = *pieces.menu;

    GameObject* bar = TopBar(window, style::kTopBarHeight);
    Button(
        *bar, "Back", "Back", {kLeft, {24.0f, 0.0f}, {170.0f, 62.0f}}, style::kNeutral,
        [ref = Ref<game::MenuManager>(&menu)] {
            if (ref) ref->CloseLastOpenedPanel();
        },
        style::kBodySize - 2);
    Label(*bar, "Title", "GARAGE", {kCenter, {}, {400.0f, 80.0f}}, style::kHeadingSize,
          engine::TextAnchor::MiddleCenter, style::kPrimary)
        ->fontStyle = engine::FontStyle::Bold;

    // The component is dereferenced at once, so the canvas must carry a CarPropertyDisplay before
    // this panel is built.
    BuildStats(window, *pieces.canvas->GetComponent<game::CarPropertyDisplay>());
    Button(window, "Left", "<", {kLeft, {450.0f, 30.0f}, {84.0f, 110.0f}}, style::kBar,
           OnGarage(&garage, [](game::GarageManager& g) { g.SelectCarL(); }), style::kTitleSize);
    Button(window, "Right", ">", {kRight, {-40.0f, 30.0f}, {84.0f, 110.0f}}, style::kBar,
           OnGarage(&garage, [](game::GarageManager& g) { g.SelectCarR(); }), style::kTitleSize);
    BuildTruckButtons(window, garage);
    BuildBuyBox(window, garage);
    // The callback is left empty because the press only opens a panel, and ConnectGarage binds
    // that.
    garage.nextButton = Button(window, "Next", "NEXT", {kBottomRight, {-40.0f, 28.0f}, {300.0f, 96.0f}},
                               style::kPrimary, {}, style::kHeadingSize + 2);

    // The child order of the truck holders becomes the index order of carProperties, so it has to
    // match the order of the truck buttons.
    const engine::Transform* trucks = pieces.trucks->transform();
    for (int i = 0; i < trucks->childCount(); ++i)
        garage.carProperties.emplace_back(trucks->GetChild(i)->GetComponent<game::CarProperty>());
    // Leaving the garage with a truck on show that is not owned puts the owned choice back.
    garagePanel.panel->OnCloseEvent.AddListener([ref = Ref<game::GarageManager>(&garage)](game::UiPanel*) {
        // Bound to the panel's close event and not to the Back button, so it does not depend on
        // how the panel is closed.
        if (ref) ref->SelectOwnedCar();
    });
}

void ConnectGarage(MenuPieces& pieces) {
    // Needs nextButton from BuildGaragePanel and levelPanel from BuildLevelSelectionPanel. Run it
    // once per menu, since each call adds another UIButtonEvent to the same button.
    auto* event = pieces.garage->nextButton->gameObject()->AddComponent<game::UIButtonEvent>();
    event->panelsToOpen.emplace_back(pieces.levelPanel);
}

}  // namespace content
