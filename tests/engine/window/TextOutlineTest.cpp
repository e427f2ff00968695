#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/window/PngImage.h"
#include "tests/engine/window/WindowFixture.h"

namespace engine_test {
namespace {

// The smoke scene's white title on its dark panel, pictured in a window with and without a rim.
class TextOutlineTest : public WindowFixture {
protected:
    // Pixels of the title's panel in the rim's pure green.
    static int RimPixels(const PngImage& picture, const engine::Rect& panel) {
        return picture.Count(panel, [](const engine::Color32& c) { return c.g > 200 && c.r < 90 && c.b < 90; });
    }

private:
};

TEST_F(TextOutlineTest, AnOutlineDrawsARimRoundItsTextThatFadesWithIt) {
    engine::GameObject* title = engine::GameObject::Find(WindowScene::kTitle);
    ASSERT_NE(title, nullptr);
    const PngImage plain = ShootFrame();
    const engine::Rect panel =
        static_cast<engine::RectTransform*>(engine::GameObject::Find(WindowScene::kTitlePanel)->transform())
            ->screenRect();
    auto* rim = title->AddComponent<engine::Outline>();
    rim->effectColor = {0.0f, 1.0f, 0.0f, 1.0f};
    rim->effectDistance = {2.0f, -2.0f};
    const PngImage rimmed = ShootFrame();
    title->GetComponent<engine::Text>()->color.a = 0.0f;
    const PngImage faded = ShootFrame();
    EXPECT_EQ(RimPixels(plain, panel), 0);
    EXPECT_GT(RimPixels(rimmed, panel), 200);
    EXPECT_EQ(RimPixels(faded, panel), 0) << "the rim takes the text's alpha";
}

}  // namespace
}  // namespace engine_test
