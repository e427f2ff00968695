/*
 * Builds small canvases and checks the list of items to draw: their order, colour, corners and
 * clip. Collect() is called without running a frame, so the list must come straight from the
 * hierarchy as it stands. The last test covers named sprites and which of them an image shows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine_test {
namespace {

using engine::Color;
using engine::UiDrawItem;
using engine::UiDrawList;

// Turns a draw list into names, so that order and absence can be checked in one comparison.
std::vector<std::string> Names(const std::vector<UiDrawItem>& items) {
    std::vector<std::string> names;
    names.reserve(items.size());
    for (const UiDrawItem& item : items) names.push_back(item.graphic->gameObject()->name);
    return names;
}

using DrawListTest = UiFixture;

TEST_F(DrawListTest, CanvasesDrawBackToFrontInHierarchyOrder) {
    // Made first but given the higher sortingOrder, so popup comes last only if the sorting order
    // beats the order of creation.
    engine::Canvas* top = MakeCanvas("Top");
    top->sortingOrder = 1;
    engine::Canvas* bottom = MakeCanvas("Bottom");
    MakeImage(top->transform(), "popup");
    engine::Image* panel = MakeImage(bottom->transform(), "panel");
    MakeImage(panel->transform(), "icon");
    // An inactive object and a disabled image both stay out of the list, while footer after them
    // is still collected.
    MakeImage(bottom->transform(), "hidden")->gameObject()->SetActive(false);
    MakeImage(bottom->transform(), "off")->SetEnabled(false);
    MakeImage(bottom->transform(), "footer");

    EXPECT_EQ(Names(UiDrawList::Collect()), (std::vector<std::string>{"panel", "icon", "footer", "popup"}));
}

TEST_F(DrawListTest, ItemsCarryTheirDrawnColourCornersAndClip) {
    engine::Canvas* canvas = MakeCanvas();
    // Centred at (640, 360) and 200 × 100 in size, so the mask's clip starts at (540, 310).
    engine::RectTransform* view = MakeRect(canvas->transform(), "view", {}, {200, 100});
    view->gameObject()->AddComponent<engine::RectMask2D>();
    auto* group = view->gameObject()->AddComponent<engine::CanvasGroup>();
    group->alpha = 0.5f;
    engine::Image* image = MakeImage(view, "image", {50, 0}, {100, 40});
    image->color = Color(1, 0, 0, 0.8f);
    auto* button = image->gameObject()->AddComponent<engine::Button>();
    button->SetInteractable(false);
    // Fully clear, so it yields no item and the list holds one entry.
    MakeImage(view, "invisible")->color = Color::clear;

    const std::vector<UiDrawItem> items = UiDrawList::Collect();
    ASSERT_EQ(items.size(), 1u);
    const UiDrawItem& item = items[0];
    const Color disabled = button->colors.disabledColor;
    // The image's colour is multiplied by the disabled tint, and the alpha by the group's 0.5 as
    // well. Green and blue stay 0 whatever the tint is.
    EXPECT_EQ(item.color, Color(disabled.r, 0, 0, 0.8f * disabled.a * 0.5f));
    // The image's centre is 50 right of the view's, at (690, 360). Half of 100 × 40 to either side
    // gives (640, 340) for corner 0 and (740, 380) for the opposite corner 2.
    EXPECT_EQ(item.corners[0], engine::Vector3(640, 340, 0));
    EXPECT_EQ(item.corners[2], engine::Vector3(740, 380, 0));
    ASSERT_TRUE(item.clipped);
    EXPECT_EQ(item.clip, engine::Rect(540, 310, 200, 100));
}

TEST_F(DrawListTest, SpritesAreNamedAssets) {
    // The registry is shared by the whole process, so it is emptied here and again at the end to
    // keep sprites from leaking between tests.
    engine::Sprite::ClearRegistry();
    engine::Sprite::Register(engine::Sprite::Create("coin", Color::yellow, engine::SpriteShape::Ellipse));
    const auto coin = engine::Sprite::Find("coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->shape, engine::SpriteShape::Ellipse);
    EXPECT_EQ(engine::Sprite::Find("gem"), nullptr);
    EXPECT_TRUE(runtime.logs().Contains("Sprite not found: gem"));

    // Replaces the entry under the name, but coin still holds the first, yellow sprite. The image
    // below uses both at once.
    engine::Sprite::Register(engine::Sprite::Create("coin", Color::red));
    EXPECT_TRUE(runtime.logs().Contains("replacing the sprite \"coin\""));
    EXPECT_EQ(engine::Sprite::Find("coin")->color, Color::red);

    engine::Canvas* canvas = MakeCanvas();
    engine::Image* image = MakeImage(canvas->transform(), "image");
    image->sprite = coin;
    image->overrideSprite = engine::Sprite::Find("coin");
    EXPECT_EQ(image->activeSprite(), image->overrideSprite);
    // With the override gone, the image falls back to its own sprite.
    image->overrideSprite.reset();
    EXPECT_EQ(image->activeSprite(), coin);
    // Fill amounts above 1 are cut to 1.
    image->SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
    engine::Sprite::ClearRegistry();
}

}  // namespace
}  // namespace engine_test
