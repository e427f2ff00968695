/*
 * Builds the quit dialog and connects it to the QuitGameNormal component on the holder. The canvas
 * hangs under the holder, so the returned object carries both logic and visuals. The dialog is
 * built complete, hidden, and then handed to the component.
 */
#include "content/QuitGameNormalObject.h"

#include <functional>
#include <string>

#include "content/ui/Style.h"
#include "content/ui/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/services/QuitGameNormal.h"

namespace content {

namespace {

constexpr int kDialogSortingOrder = 100;
constexpr engine::Vector2 kDialogSize{640.0f, 360.0f};
constexpr engine::Vector2 kButtonSize{240.0f, 70.0f};

// Fixes the size, anchor and style shared by the four answers, so callers vary only name, caption,
// position and action.
engine::Button* DialogButton(engine::GameObject& box, const std::string& name, const std::string& caption,
                             engine::Vector2 position, std::function<void()> onClick) {
    return widgets::PlainButton(box, name, caption, {widgets::kCenter, position, kButtonSize}, style::kPlainButton,
                                nullptr, std::move(onClick), style::kPlainButtonSize);
}

}  // namespace

engine::GameObject* CreateQuitGameNormalObject() {
    engine::GameObject* holder = engine::GameObject::Create("QuitGameNormal");
    auto* quit = holder->AddComponent<game::QuitGameNormal>();
    // Each handler keeps its own copy of this Ref and tests it first, so a click does nothing once
    // the component is gone.
    const engine::Ref<game::QuitGameNormal> ref(quit);

    engine::GameObject* canvas = widgets::ScreenCanvas("QuitCanvas", kDialogSortingOrder);
    canvas->transform()->SetParent(holder->transform(), false);
    engine::GameObject* dialog = widgets::Fill(*canvas, "QuitDialog");
    widgets::Paint(*dialog, style::kDialogShade);
    engine::GameObject* box = widgets::Rect(*dialog, "Box", {widgets::kCenter, {}, kDialogSize});
    widgets::Paint(*box, style::kDialogBox);
    widgets::Label(*box, "Question", "Do you want to quit?", {widgets::kCenter, {0.0f, 110.0f}, {600.0f, 80.0f}}, 36);
    // The answers form a two by two grid: centres at -140 and 140 with a width of 240 leave a gap
    // of 40.
    DialogButton(*box, "Yes", "Yes", {-140.0f, 10.0f}, [ref] {
        if (ref) ref->QuitGame();
    });
    DialogButton(*box, "No", "No", {140.0f, 10.0f}, [ref] {
        if (ref) ref->UnShowUI();
    });
    DialogButton(*box, "Rate", "Rate us", {-140.0f, -100.0f}, [ref] {
        if (ref) ref->RateApp();
    });
    DialogButton(*box, "More", "More games", {140.0f, -100.0f}, [ref] {
        if (ref) ref->MoreGame();
    });
    // Hides the dialog only, leaving the holder and its component active.
    dialog->SetActive(false);
    quit->quitgameObj = dialog;
    return holder;
}

}  // namespace content
