#include "engine/gui/GuiLook.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/gui/Gui.h"
#include "engine/gui/GuiSkin.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/window/PngImage.h"
#include "tests/engine/window/WindowFixture.h"

namespace engine_test {
namespace {

using engine::Gui;
using engine::GuiLook;
using engine::GuiStyle;
using engine::Rect;

// One toggle per style in a row across the top of the screen, all on or all off; with `boxButton`, a button in
// the skin's box style below them.
class GuiToggles : public engine::Behaviour {
public:
    std::vector<GuiStyle> styles;
    bool on = false;
    bool boxButton = false;

    static Rect ToggleRect(std::size_t i) { return {420.0f + 120.0f * static_cast<float>(i), 24.0f, 100.0f, 30.0f}; }
    static constexpr Rect kBoxButton{420.0f, 80.0f, 300.0f, 60.0f};

protected:
    void OnGUI() override {
        for (std::size_t i = 0; i < styles.size(); ++i) Gui::Toggle(ToggleRect(i), on, "Aid", styles[i]);
        if (boxButton) Gui::Button(kBoxButton, "", Gui::currentSkin().box);
    }
};

std::shared_ptr<engine::Texture2D> Plate() {
    auto texture = std::make_shared<engine::Texture2D>(4, 4);
    texture->SetPixels(std::vector<engine::Color>(16, engine::Color{0.6f, 0.3f, 0.2f, 1.0f}));
    texture->Apply();
    return texture;
}

class GuiLookTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        toggles = engine::GameObject::Create("Toggles")->AddComponent<GuiToggles>();
        const engine::GuiSkin& skin = *engine::GuiSkin::Default();
        GuiStyle help("helptext");
        help.normal.textColor = {0.9f, 0.95f, 1.0f, 1.0f};
        GuiStyle plate("plate");
        plate.normal.background = Plate();
        toggles->styles = {skin.box, skin.label, skin.button, skin.toggle, help, plate};
    }

    // Pixels of the Gui rectangle (y down) whose summed RGB differs by more than 60 between the two pictures.
    static int Changed(const PngImage& a, const PngImage& b, const Rect& gui) {
        int changed = 0;
        const int top = a.height - static_cast<int>(gui.yMax());
        for (int y = top; y < top + static_cast<int>(gui.height); ++y)
            for (int x = static_cast<int>(gui.xMin()); x < static_cast<int>(gui.xMax()); ++x) {
                const engine::Color32 p = a.At(x, y), q = b.At(x, y);
                if (std::abs((p.r + p.g + p.b) - (q.r + q.g + q.b)) > 60) ++changed;
            }
        return changed;
    }

    GuiToggles* toggles = nullptr;
};

// What the headless model records as on, the window shows as on, whatever the style: a lit box or button, a
// checked box, a lit edge round plain text or a texture.
TEST_F(GuiLookTest, AToggleThatIsOnLooksOnInEveryStyle) {
    const PngImage off = ShootFrame();
    toggles->on = true;
    const PngImage on = ShootFrame();
    ASSERT_EQ(off.width, on.width);
    std::vector<engine::GuiRecord> records;
    for (const engine::GuiRecord& record : Gui::records())
        if (record.text == "Aid") records.push_back(record);
    ASSERT_EQ(records.size(), toggles->styles.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(toggles->styles[i].name);
        EXPECT_TRUE(engine::ShowsOn(records[i]));
        EXPECT_GT(Changed(off, on, GuiToggles::ToggleRect(i)), 60) << "drawn the same on and off";
    }
    EXPECT_EQ(engine::LookOf(toggles->styles[0]), GuiLook::Box);
    EXPECT_EQ(engine::LookOf(toggles->styles[2]), GuiLook::Button);
    EXPECT_EQ(engine::LookOf(toggles->styles[4]), GuiLook::Plain);
}

TEST_F(GuiLookTest, AButtonInTheBoxStyleDrawsABox) {
    const PngImage bare = ShootFrame();
    toggles->boxButton = true;
    const PngImage boxed = ShootFrame();
    const Rect area = GuiToggles::kBoxButton;
    EXPECT_GT(Changed(bare, boxed, area), static_cast<int>(area.width * area.height) / 2);
}

}  // namespace
}  // namespace engine_test
