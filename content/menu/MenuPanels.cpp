/*
 * Builds the coin counter, the main menu, the settings and the question dialogs, and gives
 * MenuManager the widgets it updates. Buttons either call the manager through a guarded reference
 * or open a panel through a UIButtonEvent. Since the builders store their panels and buttons in
 * MenuPieces, ConnectMainMenu can only run when the garage, settings and exit panels have all been
 * built. BuildQuestionPanels likewise needs the level manager in place, because the purchase
 * dialog takes its reference to it at that moment.
 */
#include "content/menu/MenuPanels.h"

#include <string>

#include "content/ui/Style.h"
#include "content/ui/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/platform/GameServicesClient.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/menus/LevelManager.h"
#include "game/menus/MenuManager.h"
#include "game/menus/PanelRotator.h"
#include "game/menus/ui/PanelManager.h"
#include "game/menus/ui/UiPanel.h"
#include "game/menus/widgets/ToggleSlider.h"
#include "game/menus/widgets/UIButtonEvent.h"
#include "game/persistence/SaveManager.h"
#include "game/services/KroGPGManager.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector2;
using namespace widgets;

constexpr Vector2 kColumnButton{340.0f, 66.0f};
constexpr Vector2 kPlayButton{340.0f, 96.0f};
constexpr float kColumnGap = 14.0f;
constexpr Vector2 kBoxSize{640.0f, 330.0f};
constexpr Vector2 kDialogButton{220.0f, 72.0f};

// The menu is rebuilt on every visit; bindings hold references that read null once it is gone.
template <class T, class F>
std::function<void()> On(T* target, F call) {
    // The reference is made when the button is built, so the target has to exist by then; a null
    // target gives a button that does nothing.
    return [ref = Ref<T>(target), call] {
        if (ref) call(*ref);
    };
}

// The panel pointers are copied into the event now, so a panel built afterwards would not be
// picked up.
void OpensPanels(engine::Button& button, std::initializer_list<game::UiPanel*> panels) {
    auto* event = button.gameObject()->AddComponent<game::UIButtonEvent>();
    for (game::UiPanel* panel : panels) event->panelsToOpen.emplace_back(panel);
}

// Gives the top of a button below Play, measured down from the column's top. Slot 0 is -(96 + 14)
// = -110 and each further slot is 80 lower, so slot 3 starts at -350 and ends at -416, within the
// 450-unit column.
float ColumnSlot(int slot) {
    return -(kPlayButton.y + kColumnGap + static_cast<float>(slot) * (kColumnButton.y + kColumnGap));
}

// Sign in and Sign out share slot 2, so only one of them should be visible at a time. The
// KroGPGManager gets both objects for that switch and lives on an object of its own, not in the
// column.
void BuildSignIn(GameObject& column) {
    auto* gpg = GameObject::Create("KroGPGManager")->AddComponent<game::KroGPGManager>();
    const Place slot{kTop, {0.0f, ColumnSlot(2)}, kColumnButton};
    // Goes straight to the platform and needs no manager. Nothing is switched here, as the press
    // only starts the sign-in.
    engine::Button* signIn = Button(column, "SignIn", "Sign in", slot, style::kSecondary,
                                    [] { engine::Platform::gameServices().Authenticate(); });
    engine::Button* signOut =
        Button(column, "SignOut", "Sign out", slot, style::kNeutral, On(gpg, [](game::KroGPGManager& m) {
                   // Signing out changes the buttons at once, right after the platform call. Both
                   // steps are skipped if the manager is gone.
                   engine::Platform::gameServices().SignOut();
                   m.setUIGoogleSignedIn(false);
               }));
    gpg->googleSignInButton = signIn->gameObject();
    gpg->googleSignOutButton = signOut->gameObject();
}

// The amount badge and the clock sit at the same corner offset, so they overlap if both are shown.
// The manager receives each of them separately, along with the button and its rotator.
void BuildVideoButton(GameObject& bar, game::MenuManager& menu) {
    engine::Button* video =
        Button(bar, "VideoButton", "Free coins", {kRight, {-470.0f, 0.0f}, {200.0f, 62.0f}}, style::kPositive,
               On(&menu, [](game::MenuManager& m) { m.WatchVideoPressed(); }), style::kSmallSize + 2);
    menu.videoButton = video;
    menu.videoButtonRotator = video->gameObject()->AddComponent<game::PanelRotator>();
    engine::Image* badge = Picture(*video->gameObject(), "Badge", {kTopRight, {10.0f, 14.0f}, {74.0f, 34.0f}},
                                   style::kGold, engine::SpriteShape::RoundedRectangle);
    badge->raycastTarget = false;
    // This is plain text, as is the 500 in the VideoReward dialog; neither is read from the actual
    // reward, so a change to it means editing both.
    Label(*badge->gameObject(), "Amount", "+500", {kCenter, {}, {74.0f, 34.0f}}, style::kSmallSize,
          engine::TextAnchor::MiddleCenter, engine::Color::black);
    menu.videoTimerGold = badge->gameObject();
    menu.videoTimerText =
        Label(*video->gameObject(), "Clock", "00:00", {kTopRight, {10.0f, 14.0f}, {90.0f, 34.0f}}, style::kSmallSize);
}

}  // namespace

// The counter hangs on the canvas and not on a panel, so closing or opening a panel does not take
// it away. It starts at 0, and the manager gets the text to write the balance into.
void BuildCoinsDisplay(MenuPieces& pieces) {
    engine::Image* box = Picture(*pieces.canvas, "Coins", {kTopRight, {-24.0f, -16.0f}, {220.0f, 60.0f}}, style::kCard,
                                 engine::SpriteShape::RoundedRectangle);
    box->raycastTarget = false;
    Picture(*box->gameObject(), "Icon", {kLeft, {12.0f, 0.0f}, {40.0f, 40.0f}}, style::kGold,
            engine::SpriteShape::Ellipse)
        ->raycastTarget = false;
    engine::Text* value = Label(*box->gameObject(), "Value", "0", {kRight, {-16.0f, 0.0f}, {150.0f, 56.0f}},
                                style::kHeadingSize - 4, engine::TextAnchor::MiddleRight, style::kGold);
    value->fontStyle = engine::FontStyle::Bold;
    pieces.menu->totalCoins = value;
}

void BuildMainMenuPanel(MenuPieces& pieces) {
    // The clear background leaves the 3D garage visible behind the menu.
    PanelPieces main = Panel(*pieces.panelRoot, "MainMenu", engine::Color::clear, false);
    // This is the only panel built here that sets the flag; the others wait for a button or a
    // manager to open them.
    main.panel->openOnAwake = true;
    pieces.mainMenu = main.panel;
    game::MenuManager& menu = *pieces.menu;

    GameObject* bar = TopBar(*main.window, style::kTopBarHeight);
    engine::Text* title = Label(*bar, "Title", "OFFROAD TRUCKS", {kLeft, {32.0f, 0.0f}, {560.0f, 80.0f}},
                                style::kTitleSize - 8, engine::TextAnchor::MiddleLeft, style::kPrimary);
    title->fontStyle = engine::FontStyle::Bold;
    // Settings spans 262 to 452 units from the bar's right edge and the video button 470 to 670,
    // which leaves 18 between them. The press does two things: it calls SettingsPressed here and
    // opens the panel bound in ConnectMainMenu.
    engine::Button* settings =
        Button(*bar, "Settings", "Settings", {kRight, {-262.0f, 0.0f}, {190.0f, 62.0f}}, style::kNeutral,
               On(&menu, [](game::MenuManager& m) { m.SettingsPressed(); }), style::kSmallSize + 2);
    // An empty rectangle that draws nothing; it gives the manager an object to hold in this field.
    pieces.menu->gameDataCloudPanelForIOS = Rect(*main.window, "CloudPanel", {kCenter, {}, {400.0f, 200.0f}});
    BuildVideoButton(*bar, menu);

    GameObject* column = Rect(*main.window, "Buttons", {kLeft, {40.0f, -30.0f}, {kPlayButton.x, 450.0f}});
    static_cast<engine::RectTransform*>(column->transform())->SetPivot({0.0f, 0.5f});
    // Play and Exit have no callback because all they do is open a panel, which ConnectMainMenu
    // binds.
    engine::Button* play =
        Button(*column, "Play", "PLAY", {kTop, {}, kPlayButton}, style::kPrimary, {}, style::kHeadingSize + 4);
    Button(*column, "Scores", "Leaderboard", {kTop, {0.0f, ColumnSlot(0)}, kColumnButton}, style::kSecondary,
           On(&menu, [](game::MenuManager& m) { m.ScoresPressed(); }));
    Button(*column, "Achievements", "Achievements", {kTop, {0.0f, ColumnSlot(1)}, kColumnButton}, style::kSecondary,
           On(&menu, [](game::MenuManager& m) { m.AchievementsPressed(); }));
    BuildSignIn(*column);
    engine::Button* exit =
        Button(*column, "Exit", "Exit", {kTop, {0.0f, ColumnSlot(3)}, kColumnButton}, style::kNeutral, {});
    engine::Image* hint = Picture(*main.window, "Hint", {kBottom, {0.0f, 18.0f}, {520.0f, 44.0f}}, style::kBar,
                                  engine::SpriteShape::RoundedRectangle);
    // Keeps the hint from catching a drag that starts on top of it.
    hint->raycastTarget = false;
    Label(*hint->gameObject(), "Text", "Drag to look round the garage", {kCenter, {}, {500.0f, 40.0f}},
          style::kSmallSize, engine::TextAnchor::MiddleCenter, style::kDimText);

    // Kept for ConnectMainMenu, since the panels these buttons open may not exist yet.
    pieces.playButton = play;
    pieces.settingsButton = settings;
    pieces.exitButton = exit;
}

// Run it once per menu: each call adds another UIButtonEvent to every one of the three buttons.
void ConnectMainMenu(MenuPieces& pieces) {
    OpensPanels(*pieces.playButton, {pieces.garagePanel});
    OpensPanels(*pieces.settingsButton, {pieces.settingsPanel});
    OpensPanels(*pieces.exitButton, {pieces.exitPanel});
}

// The switch starts on and the slider at 0.85 only as built-in defaults; both are handed to the
// manager, which can then set them. Changes take effect through the listeners straight away, while
// saving waits until the panel closes.
void BuildSettingsPanel(MenuPieces& pieces) {
    PanelPieces settings = Panel(*pieces.panelRoot, "Settings", style::kShade, true);
    pieces.settingsPanel = settings.panel;
    game::MenuManager& menu = *pieces.menu;
    engine::Image* box = Picture(*settings.window, "Box", {kCenter, {}, {600.0f, 420.0f}}, style::kBox,
                                 engine::SpriteShape::RoundedRectangle);
    GameObject& inside = *box->gameObject();
    Label(inside, "Title", "SETTINGS", {kTop, {0.0f, -24.0f}, {560.0f, 64.0f}}, style::kHeadingSize,
          engine::TextAnchor::MiddleCenter, style::kPrimary)
        ->fontStyle = engine::FontStyle::Bold;
    Label(inside, "MusicLabel", "Music", {kCenter, {-130.0f, 66.0f}, {220.0f, 56.0f}}, style::kBodySize,
          engine::TextAnchor::MiddleLeft);
    engine::Toggle* music = Switch(inside, "Music", {kCenter, {150.0f, 66.0f}, {120.0f, 56.0f}}, true);
    // The new state is ignored because MusicToggle takes no argument. Every change event therefore
    // counts as one flip, and an extra event would put the switch and the music out of step.
    music->onValueChanged.AddListener([ref = Ref<game::MenuManager>(&menu)](bool) {
        if (ref) ref->MusicToggle();
    });
    Label(inside, "EffectsLabel", "Effects", {kCenter, {-130.0f, -24.0f}, {220.0f, 56.0f}}, style::kBodySize,
          engine::TextAnchor::MiddleLeft);
    engine::Slider* effects = ValueSlider(inside, "Effects", {kCenter, {90.0f, -24.0f}, {250.0f, 44.0f}}, 0.85f);
    // Unlike the switch, the slider passes its value on, so a repeated event does no harm.
    effects->onValueChanged.AddListener([ref = Ref<game::MenuManager>(&menu)](float value) {
        if (ref) ref->SoundSliderChanged(value);
    });
    // Done only closes the panel; the close listener below does the rest, so that other ways of
    // closing get the same treatment.
    Button(inside, "Close", "Done", {kBottom, {0.0f, 30.0f}, kDialogButton}, style::kPrimary,
           On(&menu, [](game::MenuManager& m) { m.CloseLastOpenedPanel(); }));
    menu.musicToggle = music;
    menu.soundSlider = effects;

    // However the panel closes, the view may turn again and the settings are kept.
    settings.panel->OnCloseEvent.AddListener([ref = Ref<game::MenuManager>(&menu)](game::UiPanel*) {
        // Runs before the save, so anything the manager changes on closing is included. The save
        // stands outside the check and happens even if the manager is gone.
        if (ref) ref->SettingsClosePressed();
        game::SaveManager::SaveSettings();
    });
    // The switch's knob follows changes only; put it where the music state says when the panel shows.
    settings.panel->OnOpenEvent.AddListener([knob = Ref<game::ToggleSlider>(music->GetComponent<game::ToggleSlider>()),
                                             toggle = Ref<engine::Toggle>(music)](game::UiPanel*) {
        // Moves the knob by calling its handler directly. Going through the toggle would raise
        // onValueChanged and flip the music just by opening the panel.
        if (knob && toggle) knob->OnValueChanged(toggle->isOn());
    });
}

namespace {

// Describes one button for Dialog: name is the object's name and caption the text on it. Both are
// bare pointers, so pass string literals or text that outlives the call.
struct DialogButton {
    const char* name;
    const char* caption;
    engine::Color color;
    std::function<void()> onClick;
};

// Takes the buttons by value so that their callbacks can be moved out. It returns the panel and
// leaves opening it to the caller, and it adds no closing of its own, so each callback has to
// close the dialog if that is wanted.
game::UiPanel* Dialog(MenuPieces& pieces, const std::string& name, const std::string& message,
                      std::vector<DialogButton> buttons) {
    PanelPieces dialog = Panel(*pieces.panelRoot, name, style::kShade, true);
    engine::Image* box =
        Picture(*dialog.window, "Box", {kCenter, {}, kBoxSize}, style::kBox, engine::SpriteShape::RoundedRectangle);
    Label(*box->gameObject(), "Message", message, {kTop, {0.0f, -36.0f}, {kBoxSize.x - 60.0f, 150.0f}},
          style::kHeadingSize - 4);
    const float spacing = kDialogButton.x + 40.0f;
    // Centres the row of buttons on the box. The spacing is 220 + 40 = 260, so one button sits at
    // 0 and two at -130 and 130. A third would start at -260 and reach -370, outside the 640-unit
    // box. With no buttons the loop does not run and x goes unused.
    float x = -spacing * 0.5f * static_cast<float>(buttons.size() - 1);
    for (DialogButton& button : buttons) {
        Button(*box->gameObject(), button.name, button.caption, {kBottom, {x, 36.0f}, kDialogButton}, button.color,
               std::move(button.onClick));
        x += spacing;
    }
    return dialog.panel;
}

}  // namespace

// The exit panel goes into MenuPieces, because the Exit button opens it through ConnectMainMenu.
// The other three go to MenuManager fields, as no button built here opens them.
void BuildQuestionPanels(MenuPieces& pieces) {
    game::MenuManager& menu = *pieces.menu;
    // One callback shared by the plain answers; each button gets its own copy.
    const auto close = On(&menu, [](game::MenuManager& m) { m.CloseLastOpenedPanel(); });
    pieces.exitPanel =
        Dialog(pieces, "ExitPanel", "Do you want to quit the game?",
               {{"Yes", "Yes", style::kNegative, On(&menu, [](game::MenuManager& m) { m.ExitYesPressed(); })},
                {"No", "No", style::kPositive, On(&menu, [](game::MenuManager& m) {
                     // No reports to the manager first and then closes the dialog. Yes makes no
                     // closing call of its own.
                     m.ExitNoPressed();
                     m.CloseLastOpenedPanel();
                 })}});
    menu.youDontHaveEnoughCoinsPanel =
        Dialog(pieces, "NotEnoughCoins", "Not enough coins!\nFinish levels to earn more.",
               {{"Ok", "OK", style::kPrimary, close}});
    menu.videoRewardedCongratsPanel =
        Dialog(pieces, "VideoReward", "Well done!\nYou earned 500 coins.", {{"Ok", "OK", style::kPrimary, close}});
    menu.doYouWantToBuyTrackPanel = Dialog(pieces, "BuyTrack", "Do you want to buy this track?",
                                           {{"Yes", "Yes", style::kPositive,
                                             [levels = Ref<game::LevelManager>(pieces.levels), close] {
                                                 // The purchase runs before the dialog closes. The
                                                 // close is outside the check, so the dialog still
                                                 // goes away when there is no level manager to buy
                                                 // from.
                                                 if (levels) levels->BuyTrackYesPressed();
                                                 close();
                                             }},
                                            {"No", "No", style::kNeutral, close}});
}

}  // namespace content
