/*
 * Loads a small showroom scene into a headless engine and checks how the demo menu drives its
 * speedometer, its choice of car and the paint of the shown car. Load registers a scene builder,
 * runs it and leaves the controller in demo, so each test calls it before using that pointer.
 * Inputs go through the sliders, the toggle or the controller's own methods, and results are read
 * back from the widgets or through Shown and Paint. A second Load in one test finds the controller
 * anew, so pointers taken from the earlier scene must not be kept.
 */
#include "game/menus/demo/DemoController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/demo/CustomizableCar.h"
#include "tests/support/engine/HeadlessFixture.h"

namespace game_test {
namespace {

using engine::Color;
using engine::GameObject;
using game::CustomizableCar;
using game::DemoController;
using game::Speedometer;

// Gives the object a RectTransform, which the cast of the needle's transform in Load relies on.
GameObject* Widget(GameObject& parent, const std::string& name) {
    GameObject* object = GameObject::Create(name);
    object->AddComponent<engine::RectTransform>()->SetParent(parent.transform(), false);
    return object;
}

// The range is set before a test moves the slider. Load passes false for whole throughout, so a
// gear of 3.7 can reach the speedometer as a fraction.
engine::Slider* Slider(GameObject& canvas, const std::string& name, float min, float max, bool whole) {
    auto* slider = Widget(canvas, name)->AddComponent<engine::Slider>();
    slider->SetMinValue(min);
    slider->SetMaxValue(max);
    slider->SetWholeNumbers(whole);
    return slider;
}

// A display car with one renderer of three materials: body at 0, glass at 1, wheels at 2.
CustomizableCar* Car(const std::string& name) {
    GameObject* object = GameObject::Create(name);
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    std::vector<std::shared_ptr<engine::Material>> materials;
    // The push order fixes the slots and must match the three material indices set below. The
    // materials are made afresh for each car, so painting one car cannot show on another through a
    // shared material.
    for (const char* part : {"body", "glass", "wheels"}) materials.push_back(std::make_shared<engine::Material>(part));
    renderer->SetSharedMaterials(materials);
    auto* car = object->AddComponent<CustomizableCar>();
    // With one renderer in all three groups, only the material index separates body, glass and
    // wheels; painting the wrong slot shows up in Paint.
    car->bodys = {renderer};
    car->glasses = {renderer};
    car->wheels = {renderer};
    car->bodyMatID = 0;
    car->glassMatID = 1;
    car->wheelMatID = 2;
    return car;
}

class DemoControllerTest : public engine_test::HeadlessFixture {
protected:
    // The demo over `cars` display cars named A, B, C, …, the first `hidden` of them hidden before it wakes.
    void Load(int cars, int hidden = 0) {
        // The counts are captured by value because the builder is stored under the scene's name
        // and runs later, inside LoadScene.
        engine::SceneManager::Register("demo", [cars, hidden] {
            std::vector<CustomizableCar*> made;
            for (int i = 0; i < cars; ++i) {
                made.push_back(Car(std::string(1, static_cast<char>('A' + i))));
                // With three cars and one hidden, A is inactive while B and C are active, so the
                // controller still has to hide C.
                made.back()->gameObject()->SetActive(i >= hidden);
            }
            GameObject* canvas = GameObject::Create("Canvas");
            canvas->AddComponent<engine::Canvas>();
            GameObject* dial = Widget(*canvas, "Speedometer");
            auto* speedometer = dial->AddComponent<Speedometer>();
            speedometer->speedTxt = Widget(*dial, "Speed")->AddComponent<engine::Text>();
            speedometer->gearTxt = Widget(*dial, "Gear")->AddComponent<engine::Text>();
            speedometer->arrow = static_cast<engine::RectTransform*>(Widget(*dial, "Needle")->transform());
            speedometer->brakeWarningImg = Widget(*dial, "Lamp")->AddComponent<engine::Image>();
            // The dial runs downwards from 120 to -120 degrees over values 0 to 1: a value of 0.25
            // gives 120 - 0.25 * 240 = 60.
            speedometer->minAngle = 120.0f;
            speedometer->maxAngle = -120.0f;
            auto* demo = canvas->AddComponent<DemoController>();
            demo->speedometer = speedometer;
            demo->brakeWarningToggle = Widget(*canvas, "Brake")->AddComponent<engine::Toggle>();
            demo->brakeWarningSlider = Slider(*canvas, "Blink", 0, 5, false);
            demo->rpmTestSider = Slider(*canvas, "Rpm", 0, 1, false);
            demo->speedTestSider = Slider(*canvas, "Speed", 0, 240, false);
            demo->gearTestSider = Slider(*canvas, "Gear", -1, 6, false);
            demo->carName = Widget(*canvas, "Name")->AddComponent<engine::Text>();
            for (CustomizableCar* car : made) demo->customCars.emplace_back(car);
        });
        // A failed assertion returns from Load only, not from the calling test.
        ASSERT_TRUE(runtime.LoadScene("demo"));
        demo = GameObject::FindObjectOfType<DemoController>();
        runtime.Step();
    }

    // The names of the cars shown.
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        // Empty references and inactive cars are passed over; the rest keep the order of
        // customCars.
        for (const auto& car : demo->customCars)
            if (car && car->gameObject()->activeSelf()) shown.push_back(car->gameObject()->name);
        return shown;
    }
    // Reads through the first body renderer whatever the slot, which works because Car puts that
    // same renderer in the glass and wheel groups too. Both indices must be in range, as neither
    // is checked.
    Color Paint(int car, int slot) const {
        return demo->customCars[static_cast<std::size_t>(car)]
            ->bodys.front()
            ->materials()[static_cast<std::size_t>(slot)]
            ->color();
    }
    static engine::Image* Swatch(const Color& color) {
        auto* image = GameObject::Create("Swatch")->AddComponent<engine::Image>();
        image->color = color;
        return image;
    }

    // Set by Load and null before it.
    DemoController* demo = nullptr;
};

// Values are set on the sliders, not on the speedometer, so the test covers the wiring from widget
// to dial. The texts drop the fraction: 87.9 reads "87" and gear 3.7 reads "3", while gears -1 and
// 0 read "R" and "N".
TEST_F(DemoControllerTest, TheTestSlidersAndToggleFeedTheSpeedometer) {
    Load(1);
    Speedometer& dial = *demo->speedometer;
    struct Case {
        float rpm, speed, gear;
        float needle;  // degrees, 0..360
        const char* speedText;
        const char* gearText;
    };
    const Case cases[] = {
        {0.25f, 87.9f, -1.0f, 60.0f, "87", "R"},
        {0.5f, 0.4f, 0.0f, 0.0f, "0", "N"},
        {1.0f, 240.0f, 3.7f, 240.0f, "240", "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speedText);
        demo->rpmTestSider->SetValue(c.rpm);
        demo->speedTestSider->SetValue(c.speed);
        demo->gearTestSider->SetValue(c.gear);
        // The angles are compared around the circle, since the needle's -120 degrees at full value
        // and the expected 240 are the same direction.
        EXPECT_NEAR(engine::Mathf::DeltaAngle(dial.arrow->localEulerAngles().z, c.needle), 0.0f, 1e-3f);
        EXPECT_FLOAT_EQ(dial.Value01(), c.rpm);
        EXPECT_EQ(dial.speedTxt->text, c.speedText);
        EXPECT_EQ(dial.gearTxt->text, c.gearText);
    }
    demo->brakeWarningSlider->SetValue(2.5f);
    EXPECT_FLOAT_EQ(dial.brakeWarningBlinkingSpeed, 2.5f);
    demo->brakeWarningToggle->SetIsOn(true);
    EXPECT_TRUE(dial.warningBlinking);
    // Gives the blinking lamp twenty frames to change colour, so the grey expected below has to
    // come from switching the warning off.
    runtime.Step(20);
    demo->brakeWarningToggle->SetIsOn(false);
    EXPECT_FALSE(dial.warningBlinking);
    EXPECT_EQ(dial.brakeWarningImg->color, Color::grey);
}

TEST_F(DemoControllerTest, ChangeCarStepsFromTheShownCarAndWrapsBothWays) {
    struct Case {
        int from, increment;
        const char* shown;
    };
    // Increments may exceed the number of cars in either direction. From 1 by 4 is 5, which wraps
    // to 2, car C; from 0 by -7 leaves a C++ remainder of -1, which must become 2, again C.
    const Case cases[] = {{0, 1, "B"}, {2, 1, "A"}, {0, -1, "C"}, {1, 0, "B"}, {1, 4, "C"}, {0, -7, "C"}};
    Load(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " by " << c.increment);
        // Selecting the start first makes each case independent of where the one before it ended.
        demo->SelectCar(c.from);
        demo->ChangeCar(c.increment);
        EXPECT_EQ(Shown(), std::vector<std::string>{c.shown});
        EXPECT_EQ(demo->carName->text, c.shown);
    }
}

TEST_F(DemoControllerTest, OnWakingItShowsTheFirstShownCarAloneOrTheLastWhenNoneIs) {
    struct Case {
        int hidden;
        const char* shown;
    };
    // With all three cars hidden there is no shown car to keep, and the last one, C, is expected.
    for (const Case c : {Case{0, "A"}, Case{1, "B"}, Case{3, "C"}}) {
        SCOPED_TRACE(c.hidden);
        Load(3, c.hidden);
        EXPECT_EQ(Shown(), std::vector<std::string>{c.shown});
        EXPECT_EQ(demo->carName->text, c.shown);
    }
}

TEST_F(DemoControllerTest, WithoutCarsOrWithABadIndexNothingChanges) {
    // An empty list is the edge case for wrapping, because a remainder by a car count of zero is
    // undefined.
    Load(0);
    demo->ChangeCar(1);
    demo->ChangeCar(-3);
    demo->SelectCar(0);
    EXPECT_EQ(demo->carName->text, "");
    Load(2);
    // Unlike ChangeCar, SelectCar does not wrap: 5 and -1 are refused and A stays shown.
    demo->SelectCar(5);
    demo->SelectCar(-1);
    EXPECT_EQ(Shown(), std::vector<std::string>{"A"});
    EXPECT_TRUE(runtime.logs().Contains("no car 5"));
}

TEST_F(DemoControllerTest, ASwatchRecoloursItsGroupOnTheShownCarOnly) {
    Load(2);
    // Taken before any painting, as the reference for the car that is not shown.
    const Color original = Paint(1, 0);
    struct Case {
        // A plain function pointer is enough, since the lambdas below capture nothing.
        void (*paint)(DemoController&, const engine::Image*);
        int slot;
        Color color;
    };
    const Case cases[] = {
        {[](DemoController& d, const engine::Image* swatch) { d.SetBodyColor(swatch); }, 0, {0.9f, 0.1f, 0.1f, 1}},
        {[](DemoController& d, const engine::Image* swatch) { d.SetGlassColor(swatch); }, 1, {0.1f, 0.2f, 0.3f, 1}},
        {[](DemoController& d, const engine::Image* swatch) { d.SetWheelsColor(swatch); }, 2, {0.8f, 0.7f, 0.1f, 1}}};
    for (const Case& c : cases) {
        c.paint(*demo, Swatch(c.color));
        EXPECT_EQ(Paint(0, c.slot), c.color);
    }
    // The body must still have its own colour after glass and wheels were painted in the same
    // renderer.
    EXPECT_EQ(Paint(0, 0), cases[0].color);
    EXPECT_EQ(Paint(1, 0), original);
    // A missing swatch leaves the paint as it was.
    demo->SetBodyColor(nullptr);
    EXPECT_EQ(Paint(0, 0), cases[0].color);
}

TEST_F(DemoControllerTest, ADisplayCarTurnsByItsAxisEveryFrameWhateverTheFrameTime) {
    Load(1);
    CustomizableCar& car = *demo->customCars.front();
    car.rotateAxis = {0, 0.5f, 0};
    runtime.Step(10);
    // The second ten frames use another frame length, yet the axis counts as degrees per frame: 20
    // frames of 0.5 make 10 degrees. A turn scaled by the frame time would miss that sum.
    runtime.dt = 1.0f / 20.0f;
    runtime.Step(10);
    EXPECT_NEAR(car.transform()->eulerAngles().y, 10.0f, 1e-3f);
}

}  // namespace
}  // namespace game_test
