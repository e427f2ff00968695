/*
 * Builds UI widgets as engine objects, from bare rectangles up to switches, sliders and animated
 * panels. The larger builders are put together from the smaller ones: a rectangle is created and
 * parented first, then given its anchors, then its image, text or control component. Plain shapes
 * and the two panel clips are made on first use and shared from then on, so altering a shared one
 * alters each widget that holds it. The value-taking controls are set without notification, so
 * building them raises no change event.
 */
#include "content/ui/Widgets.h"

#include <map>

#include "content/ui/Style.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/menus/ui/UiPanel.h"
#include "game/menus/ui/UiPanelAnimator.h"
#include "game/menus/widgets/ToggleSlider.h"

namespace content::widgets {

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// Closing is shorter and shrinks less than opening: 0.15 s down to 96% against 0.22 s up from 92%.
constexpr float kOpenSeconds = 0.22f;
constexpr float kCloseSeconds = 0.15f;
constexpr float kOpenScaleFrom = 0.92f;
constexpr float kCloseScaleTo = 0.96f;
// The gap in canvas units between the knob and the edge of the track, used on both axes in Switch.
constexpr float kSwitchKnobInset = 4.0f;
constexpr float kCornerRadius = 16.0f;

// Gives the child its RectTransform before it joins the parent, so that callers can set the
// anchors straight away on the returned pointer.
RectTransform* AddRect(GameObject& parent, GameObject& child) {
    auto* rect = child.AddComponent<RectTransform>();
    rect->SetParent(parent.transform(), false);
    return rect;
}

// Builds a clip that fades and scales one object together. The empty path addresses the animated
// object itself, which therefore needs its own CanvasGroup for the alpha curve to have a target.
// Only X and Y get scale curves, so Z keeps whatever value it has.
std::shared_ptr<engine::AnimationClip> Clip(const char* name, float seconds, float alphaFrom, float alphaTo,
                                            float scaleFrom, float scaleTo) {
    auto clip = std::make_shared<engine::AnimationClip>(name);
    clip->SetCurve("", engine::AnimatedProperty::CanvasGroupAlpha,
                   engine::AnimationCurve::EaseInOut(0.0f, alphaFrom, seconds, alphaTo));
    for (engine::AnimatedProperty scale :
         {engine::AnimatedProperty::LocalScaleX, engine::AnimatedProperty::LocalScaleY})
        clip->SetCurve("", scale, engine::AnimationCurve::EaseInOut(0.0f, scaleFrom, seconds, scaleTo));
    return clip;
}

// A function-local static, built at the first panel and shared by all later ones. It ends at alpha
// 1 and scale 1.
const std::shared_ptr<engine::AnimationClip>& OpenClip() {
    static const auto clip = Clip("PanelOpen", kOpenSeconds, 0.0f, 1.0f, kOpenScaleFrom, 1.0f);
    return clip;
}

// Starts at alpha 1 and scale 1, exactly where the open clip ends, so a fully opened window does
// not jump when it starts to close.
const std::shared_ptr<engine::AnimationClip>& CloseClip() {
    static const auto clip = Clip("PanelClose", kCloseSeconds, 1.0f, 0.0f, 1.0f, kCloseScaleTo);
    return clip;
}

}  // namespace

// The canvas object is created without a parent, as the root under which the other builders hang
// their widgets.
GameObject* ScreenCanvas(const std::string& name, int sortingOrder) {
    GameObject* object = GameObject::Create(name);
    object->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
    return object;
}

// One sprite per shape, cached for the life of the program. The map lookup inserts an empty
// pointer on the first request, and since `sprite` is a reference into the map, assigning it fills
// the cache. The sprite is white so that the image's colour decides what is seen.
std::shared_ptr<engine::Sprite> Shape(engine::SpriteShape shape) {
    static std::map<engine::SpriteShape, std::shared_ptr<engine::Sprite>> shapes;
    std::shared_ptr<engine::Sprite>& sprite = shapes[shape];
    if (sprite) return sprite;
    sprite = engine::Sprite::Create("menu shape", engine::Color::white, shape);
    // Rounded corners of a fixed radius rather than a share of the size.
    if (shape == engine::SpriteShape::RoundedRectangle)
        sprite->border = {kCornerRadius, kCornerRadius, kCornerRadius, kCornerRadius};
    return sprite;
}

// Keeps a cache of its own because the border is stored on the sprite: one shared rounded sprite
// could not have both fixed and scaling corners.
std::shared_ptr<engine::Sprite> ScaledShape(engine::SpriteShape shape) {
    static std::map<engine::SpriteShape, std::shared_ptr<engine::Sprite>> shapes;
    std::shared_ptr<engine::Sprite>& sprite = shapes[shape];
    if (!sprite) sprite = engine::Sprite::Create("scaled shape", engine::Color::white, shape);
    return sprite;
}

// Adds a new Image at each call, so it is meant for an object that has no graphic yet.
engine::Image* Paint(GameObject& object, engine::Color color, std::shared_ptr<engine::Sprite> sprite) {
    auto* image = object.AddComponent<engine::Image>();
    image->color = color;
    image->sprite = std::move(sprite);
    return image;
}

// With both anchors on one point the size delta is the full size, and with the pivot there too the
// position is the gap between matching points. At kTopRight, position {-20, -10} puts the widget's
// top right corner 20 units left of and 10 below the parent's.
GameObject* Rect(GameObject& parent, const std::string& name, const Place& place) {
    GameObject* object = GameObject::Create(name);
    RectTransform* rect = AddRect(parent, *object);
    rect->SetAnchors(place.anchor, place.anchor);
    rect->SetPivot(place.anchor);
    rect->SetSizeDelta(place.size);
    rect->SetAnchoredPosition(place.position);
    return object;
}

// The upper offsets are negated because they are measured from the parent's top right corner. An
// inset of 10 in a 200 × 100 parent leaves 180 × 80, and the rectangle follows the parent when it
// is resized.
GameObject* Fill(GameObject& parent, const std::string& name, float inset) {
    GameObject* object = GameObject::Create(name);
    RectTransform* rect = AddRect(parent, *object);
    rect->SetAnchors(Vector2::zero, Vector2::one);
    rect->SetOffsetMin({inset, inset});
    rect->SetOffsetMax({-inset, -inset});
    return object;
}

// The offsets are the gaps from each anchor to the matching corner. On an axis where both anchors
// are equal, the difference between the offsets is the size.
GameObject* Band(GameObject& parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax, Vector2 offsetMin,
                 Vector2 offsetMax) {
    GameObject* object = GameObject::Create(name);
    RectTransform* rect = AddRect(parent, *object);
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetOffsetMin(offsetMin);
    rect->SetOffsetMax(offsetMax);
    return object;
}

// Both anchors lie on the parent's top edge, so the negative lower offset alone makes the height:
// 92 gives a bar reaching 92 units down at full width.
GameObject* TopBar(GameObject& parent, float height) {
    GameObject* bar = Band(parent, "TopBar", {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -height}, Vector2::zero);
    bar->AddComponent<engine::Image>()->color = style::kBar;
    return bar;
}

// A rectangle needs no sprite, so it passes null and leaves the shape cache untouched.
engine::Image* Picture(GameObject& parent, const std::string& name, const Place& place, engine::Color color,
                       engine::SpriteShape shape) {
    return Paint(*Rect(parent, name, place), color, shape == engine::SpriteShape::Rectangle ? nullptr : Shape(shape));
}

engine::Text* Label(GameObject& parent, const std::string& name, const std::string& text, const Place& place,
                    int fontSize, engine::TextAnchor alignment, engine::Color color) {
    auto* label = Rect(parent, name, place)->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = alignment;
    label->color = color;
    // Otherwise a caption could take the tap meant for the button under it.
    label->raycastTarget = false;
    return label;
}

// The caption gets the button's size as a fixed size, not stretched anchors, so resizing a button
// made from this template leaves the caption box as it was.
engine::Button* FreeButton(const std::string& name, const std::string& caption, Vector2 size, engine::Color color,
                           int fontSize) {
    GameObject* object = GameObject::Create(name);
    object->AddComponent<RectTransform>()->SetSizeDelta(size);
    auto* face = object->AddComponent<engine::Image>();
    face->color = color;
    face->sprite = Shape(engine::SpriteShape::RoundedRectangle);
    auto* button = object->AddComponent<engine::Button>();
    engine::Text* text = Label(*object, "Text", caption, {kCenter, {}, size}, fontSize);
    text->fontStyle = engine::FontStyle::Bold;
    return button;
}

// Takes the free button and hangs it in place. The size is already set there; the position comes
// last because it is measured from the anchor and pivot set just before.
engine::Button* Button(GameObject& parent, const std::string& name, const std::string& caption, const Place& place,
                       engine::Color color, std::function<void()> onClick, int fontSize) {
    engine::Button* button = FreeButton(name, caption, place.size, color, fontSize);
    auto* rect = static_cast<RectTransform*>(button->transform());
    rect->SetParent(parent.transform(), false);
    rect->SetAnchors(place.anchor, place.anchor);
    rect->SetPivot(place.anchor);
    rect->SetAnchoredPosition(place.position);
    // An empty function is left out, because calling an empty std::function on a click would
    // throw.
    if (onClick) button->onClick.AddListener(std::move(onClick));
    return button;
}

engine::Button* PlainButton(GameObject& parent, const std::string& name, const std::string& caption, const Place& place,
                            engine::Color color, std::shared_ptr<engine::Sprite> face, std::function<void()> onClick,
                            int fontSize) {
    GameObject* object = Rect(parent, name, place);
    Paint(*object, color, std::move(face));
    auto* button = object->AddComponent<engine::Button>();
    if (onClick) button->onClick.AddListener(std::move(onClick));
    Label(*object, "Text", caption, {kCenter, {}, place.size}, fontSize);
    return button;
}

// The control sits on the track, with the lit overlay and the knob as its children. The track
// should be wider than it is high, since the knob's travel to each side works out as half the
// difference.
engine::Toggle* Switch(GameObject& parent, const std::string& name, const Place& place, bool isOn) {
    engine::Image* track = Picture(parent, name, place, style::kSwitchTrack, engine::SpriteShape::RoundedRectangle);
    auto* toggle = track->gameObject()->AddComponent<engine::Toggle>();
    // For a 100 × 40 track the knob is 40 - 8 = 32 across and travel is (100 - 32) / 2 - 4 = 30.
    // The knob's outer edge then stops at 46 from the centre, 4 short of the track's edge at 50.
    const float knobSize = place.size.y - 2.0f * kSwitchKnobInset;
    const float travel = (place.size.x - knobSize) * 0.5f - kSwitchKnobInset;
    engine::Image* knob =
        Picture(*track->gameObject(), "Knob", {kCenter, {isOn ? travel : -travel, 0.0f}, {knobSize, knobSize}},
                style::kSwitchKnob, engine::SpriteShape::Ellipse);
    // Neither the knob nor the overlay takes hits, so a tap anywhere on the switch lands on the
    // track that carries the toggle.
    knob->raycastTarget = false;
    engine::Image* on = Picture(*track->gameObject(), "On", {kCenter, {}, place.size}, style::kSwitchOn,
                                engine::SpriteShape::RoundedRectangle);
    on->raycastTarget = false;
    // The overlay is created after the knob and would cover it; as first sibling it is drawn
    // beneath.
    on->transform()->SetAsFirstSibling();
    toggle->graphic = on;
    toggle->SetIsOnWithoutNotify(isOn);
    // The two end positions are the ones the knob was placed with above, so it starts at rest on
    // the side that matches `isOn`.
    auto* slider = track->gameObject()->AddComponent<game::ToggleSlider>();
    slider->graphic = static_cast<RectTransform*>(knob->transform());
    slider->enabledPosition = {travel, 0.0f};
    slider->disabledPosition = {-travel, 0.0f};
    return toggle;
}

// Listens for the toggle going off and turns it back on when that leaves its group with nothing
// chosen. The listener holds a Ref and checks it, so it does nothing once the toggle is gone.
void KeepChosen(engine::Toggle& toggle) {
    toggle.onValueChanged.AddListener(&toggle, [ref = engine::Ref<engine::Toggle>(&toggle)](bool isOn) {
        if (!ref || isOn) return;
        // Turned off for another one, that one is on already; a hidden group takes no taps.
        const engine::ToggleGroup* group = ref->group();
        // Restored silently, so relighting the toggle raises no further change event and does not
        // enter this listener again.
        if (group && group->isActiveAndEnabled() && !group->AnyTogglesOn()) ref->SetIsOnWithoutNotify(true);
    });
}

// `value` is used directly as an anchor fraction and has to lie between 0 and 1. At 400 × 50 and
// value 0.25, the bar is 20 high and filled to 100; the handle's centre is at 25 + 0.25 × 350 =
// 112.5, so the 50 wide handle covers the end of the fill.
engine::Slider* ValueSlider(GameObject& parent, const std::string& name, const Place& place, float value) {
    GameObject* root = Rect(parent, name, place);
    engine::Image* background = Picture(*root, "Background", {kCenter, {}, {place.size.x, place.size.y * 0.4f}},
                                        style::kSliderTrack, engine::SpriteShape::RoundedRectangle);
    auto* slider = root->AddComponent<engine::Slider>();
    slider->targetGraphic = background;
    GameObject* fillArea = Rect(*root, "Fill Area", {kCenter, {}, {place.size.x, place.size.y * 0.4f}});
    engine::Image* fill = Picture(*fillArea, "Fill", {kLeft, {}, {0.0f, 0.0f}}, style::kSliderFill,
                                  engine::SpriteShape::RoundedRectangle);
    auto* fillRect = static_cast<RectTransform*>(fill->transform());
    // The zero size it was created with is replaced by stretching: with no size delta the fill
    // spans exactly from the left edge to the value.
    fillRect->SetAnchors({0.0f, 0.0f}, {value, 1.0f});
    fillRect->SetSizeDelta(Vector2::zero);
    fill->raycastTarget = false;
    // The handle's range is shortened by half its width at each end, so at 0 and 1 it ends flush
    // with the bar. Fill insets all four sides, and the next two lines take the vertical inset
    // away again.
    GameObject* handleArea = Fill(*root, "Handle Slide Area", place.size.y * 0.5f);
    static_cast<RectTransform*>(handleArea->transform())->SetOffsetMin({place.size.y * 0.5f, 0.0f});
    static_cast<RectTransform*>(handleArea->transform())->SetOffsetMax({-place.size.y * 0.5f, 0.0f});
    engine::Image* handle = Picture(*handleArea, "Handle", {kCenter, {}, {place.size.y, place.size.y}},
                                    style::kSwitchKnob, engine::SpriteShape::Ellipse);
    auto* handleRect = static_cast<RectTransform*>(handle->transform());
    handleRect->SetAnchors({value, 0.0f}, {value, 1.0f});
    // The height comes from the stretched anchors and the width from the delta, both equal to the
    // widget's height, which keeps the handle round.
    handleRect->SetSizeDelta({place.size.y, 0.0f});
    slider->fillRect = fillRect;
    slider->handleRect = handleRect;
    // Set only after both rectangles are assigned, so the slider already knows the parts that show
    // its value.
    slider->SetValueWithoutNotify(value);
    return slider;
}

// The shade is on the outer object and the clips run on the window, so opening and closing do not
// fade or scale the shade. With an alpha of zero no Image is added and the outer object draws
// nothing.
PanelPieces Panel(GameObject& parent, const std::string& name, engine::Color shade, bool additive) {
    GameObject* object = Fill(parent, name);
    if (shade.a > 0.0f) object->AddComponent<engine::Image>()->color = shade;
    object->AddComponent<engine::CanvasGroup>();
    auto* panel = object->AddComponent<game::UiPanel>();
    panel->openAdditive = additive;
    GameObject* window = Fill(*object, "Window");
    // The target of the clips' alpha curve; it has to be on the same object as the animator.
    window->AddComponent<engine::CanvasGroup>();
    auto* animator = window->AddComponent<game::UiPanelAnimator>();
    animator->onOpenClip = OpenClip();
    animator->onCloseClip = CloseClip();
    return {panel, window};
}

}  // namespace content::widgets
