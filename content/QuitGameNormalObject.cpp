#include "content/QuitGameNormalObject.h"

#include "content/ui/SimpleWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/services/QuitGameNormal.h"

namespace content {

namespace {

constexpr int kDialogSortingOrder = 100;
constexpr engine::Color kShade{0.0f, 0.0f, 0.0f, 0.6f};
constexpr engine::Color kDialogColor{0.12f, 0.12f, 0.16f, 0.95f};
constexpr engine::Vector2 kDialogSize{640.0f, 360.0f};
constexpr engine::Vector2 kButtonSize{240.0f, 70.0f};

}  // namespace

engine::GameObject* CreateQuitGameNormalObject() {
    engine::GameObject* holder = engine::GameObject::Create("QuitGameNormal");
    auto* quit = holder->AddComponent<game::QuitGameNormal>();
    const engine::Ref<game::QuitGameNormal> ref(quit);

    engine::GameObject* canvas = widgets::CreateCanvas("QuitCanvas", kDialogSortingOrder);
    canvas->transform()->SetParent(holder->transform(), false);
    engine::GameObject* dialog = widgets::CreateFullScreenPanel(*canvas, "QuitDialog", kShade);
    engine::GameObject* box = widgets::CreatePanel(*dialog, "Box", kDialogSize, {0.0f, 0.0f}, kDialogColor);
    widgets::CreateLabel(*box, "Question", "Do you want to quit?", {600.0f, 80.0f}, {0.0f, 110.0f}, 36);
    widgets::CreateButton(*box, "Yes", "Yes", kButtonSize, {-140.0f, 10.0f}, [ref] {
        if (ref) ref->QuitGame();
    });
    widgets::CreateButton(*box, "No", "No", kButtonSize, {140.0f, 10.0f}, [ref] {
        if (ref) ref->UnShowUI();
    });
    widgets::CreateButton(*box, "Rate", "Rate us", kButtonSize, {-140.0f, -100.0f}, [ref] {
        if (ref) ref->RateApp();
    });
    widgets::CreateButton(*box, "More", "More games", kButtonSize, {140.0f, -100.0f}, [ref] {
        if (ref) ref->MoreGame();
    });
    dialog->SetActive(false);
    quit->quitgameObj = dialog;
    return holder;
}

}  // namespace content
