/*
 * Registers four button templates for the message pop-up and builds the canvas that shows it. The
 * table kEtalons drives both halves: RegisterPopUpTemplates files a factory under each path, and
 * BuildPopUpCanvas loads the same paths, puts a copy of each button into the box and hands it to
 * the PopUp. Registration therefore has to come before the canvas is built, as RegisterMenu sees
 * to.
 */
#include "content/menu/PopUpCanvas.h"

#include <array>
#include <string>

#include "content/ui/Style.h"
#include "content/ui/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/ui/CanvasFit.h"
#include "game/menus/ui/PopUp.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vector2;
using namespace widgets;

constexpr int kPopUpSortingOrder = 90;
// With centres 220 apart in the table below, 200-wide buttons leave gaps of 20 and reach from -430
// to 430, inside the 940-wide box.
constexpr Vector2 kButtonSize{200.0f, 68.0f};

struct Etalon {
    const char* path;
    const char* caption;
    engine::Color color;
    float x;
};

// The order is fixed by the slots array in BuildPopUpCanvas, which pairs entries by position: yes,
// no, ok, default. Reordering one without the other would put a button into the wrong field.
constexpr std::array<Etalon, 4> kEtalons = {{
    {"ui/popup/yes", "Yes", style::kPositive, -330.0f},
    {"ui/popup/no", "No", style::kNegative, -110.0f},
    {"ui/popup/ok", "OK", style::kPrimary, 110.0f},
    {"ui/popup/default", "Close", style::kNeutral, 330.0f},
}};

GameObject* MakeEtalon(const Etalon& etalon) {
    return FreeButton(etalon.caption, etalon.caption, kButtonSize, etalon.color)->gameObject();
}

}  // namespace

void RegisterPopUpTemplates() {
    // The factories keep a reference to their table entry and run later; that holds because
    // kEtalons lives as long as the program.
    for (const Etalon& etalon : kEtalons)
        engine::Resources::Register(etalon.path, [&etalon] { return MakeEtalon(etalon); });
}

void BuildPopUpCanvas() {
    GameObject* canvas = GameObject::Create("PopUpCanvas");
    auto* view = canvas->AddComponent<engine::Canvas>();
    view->sortingOrder = kPopUpSortingOrder;
    canvas->AddComponent<game::CanvasFit>();
    GameObject* root = Fill(*canvas, "PopUp");
    root->AddComponent<engine::Image>()->color = style::kShade;
    auto* group = root->AddComponent<engine::CanvasGroup>();
    auto* popup = root->AddComponent<game::PopUp>();
    popup->cGroup = group;
    engine::Image* box =
        Picture(*root, "Box", {kCenter, {}, {940.0f, 380.0f}}, style::kBox, engine::SpriteShape::RoundedRectangle);
    // Both avatars take the same place in the box's top left corner and differ only in colour.
    const std::array<engine::Color, 2> faces = {style::kPrimary, style::kSecondary};
    for (std::size_t i = 0; i < faces.size(); ++i)
        popup->avatars.emplace_back(Picture(*box->gameObject(), "Avatar" + std::to_string(i),
                                            {kTopLeft, {30.0f, -30.0f}, {120.0f, 120.0f}}, faces[i],
                                            engine::SpriteShape::Ellipse));
    popup->messageText = Label(*box->gameObject(), "Message", "", {kTop, {70.0f, -30.0f}, {720.0f, 200.0f}},
                               style::kBodySize + 2, engine::TextAnchor::MiddleLeft);
    // Pointers to the PopUp's own fields, so that the loop below fills them directly.
    std::array<engine::Ref<engine::Button>*, 4> slots = {&popup->yesButtonEtalon, &popup->noButtonEtalon,
                                                         &popup->okButtonEtalon, &popup->defaultButtonEtalon};
    for (std::size_t i = 0; i < kEtalons.size(); ++i) {
        const engine::Template source = engine::Resources::Load(kEtalons[i].path);
        GameObject* copy = engine::Object::Instantiate(source, box->transform());
        // A template that gives no copy leaves its slot unset and adds no entry to
        // etalonTemplates.
        if (!copy) continue;
        auto* rect = static_cast<engine::RectTransform*>(copy->transform());
        rect->SetAnchors(kBottom, kBottom);
        rect->SetAnchoredPosition({kEtalons[i].x, 60.0f});
        *slots[i] = copy->GetComponent<engine::Button>();
        popup->etalonTemplates.push_back({*slots[i], source});
    }
    popup->closeButton =
        Button(*box->gameObject(), "Close", "X", {kTopRight, {-16.0f, -16.0f}, {56.0f, 56.0f}}, style::kNeutral, {});
}

}  // namespace content
