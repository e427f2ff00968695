/*
 * Creates canvases, panels, labels and buttons as game objects and leaves further set-up to the
 * caller through the returned pointer. Elements below a canvas get their RectTransform from
 * AddRect before size and position are set. A full-screen panel and a button both start as a
 * CreatePanel, and the button's caption is a CreateLabel inside it.
 */
#include "content/ui/SimpleWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content::widgets {

namespace {

constexpr engine::Color kButtonColor{0.18f, 0.45f, 0.75f, 1.0f};
constexpr int kButtonFontSize = 28;

engine::RectTransform* AddRect(engine::GameObject& parent, engine::GameObject& child) {
    auto* rect = child.AddComponent<engine::RectTransform>();
    rect->SetParent(parent.transform(), false);
    return rect;
}

}  // namespace

engine::GameObject* CreateCanvas(const std::string& name, int sortingOrder) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
    return object;
}

engine::GameObject* CreatePanel(engine::GameObject& parent, const std::string& name, engine::Vector2 size,
                                engine::Vector2 position, engine::Color color) {
    engine::GameObject* object = engine::GameObject::Create(name);
    engine::RectTransform* rect = AddRect(parent, *object);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    object->AddComponent<engine::Image>()->color = color;
    return object;
}

engine::GameObject* CreateFullScreenPanel(engine::GameObject& parent, const std::string& name, engine::Color color) {
    engine::GameObject* object = CreatePanel(parent, name, {0.0f, 0.0f}, {0.0f, 0.0f}, color);
    // The cast is unchecked and holds only because CreatePanel, through AddRect, gave the object a
    // RectTransform.
    auto* rect = static_cast<engine::RectTransform*>(object->transform());
    // Anchors at the parent's opposite corners make the panel follow the parent's size. The size
    // delta is added to that span, so it must be zero for an exact fit; any other value would make
    // the panel larger or smaller than its parent.
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    return object;
}

engine::Text* CreateLabel(engine::GameObject& parent, const std::string& name, const std::string& text,
                          engine::Vector2 size, engine::Vector2 position, int fontSize) {
    engine::GameObject* object = engine::GameObject::Create(name);
    engine::RectTransform* rect = AddRect(parent, *object);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    auto* label = object->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = engine::TextAnchor::MiddleCenter;
    // The label ignores the pointer, so a click on a button's caption reaches the button behind
    // it.
    label->raycastTarget = false;
    return label;
}

engine::Button* CreateButton(engine::GameObject& parent, const std::string& name, const std::string& caption,
                             engine::Vector2 size, engine::Vector2 position, std::function<void()> onClick) {
    // The panel's image serves as the button's background.
    engine::GameObject* object = CreatePanel(parent, name, size, position, kButtonColor);
    auto* button = object->AddComponent<engine::Button>();
    button->onClick.AddListener(std::move(onClick));
    // As large as the button and centred on it, so the middle alignment centres the caption.
    CreateLabel(*object, "Text", caption, size, {0.0f, 0.0f}, kButtonFontSize);
    return button;
}

}  // namespace content::widgets
