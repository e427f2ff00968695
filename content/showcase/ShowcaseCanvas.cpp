/*
 * Lays the showroom's controls over the 3D stage: test sliders, a speedometer, a car picker,
 * colour swatches, camera buttons and frame-rate labels. BuildShowcaseCanvas puts a DemoController
 * on the canvas and passes it to the builders, which either store their widgets in its fields or
 * make buttons that call it. The camera buttons go straight to the stage's camera components
 * instead. Button callbacks hold engine::Ref handles and test them before use.
 * BuildFrameRateLabels is also used by the fly-through's canvas.
 */
#include "content/showcase/ShowcaseCanvas.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "content/QuitGameNormalObject.h"
#include "content/showcase/ShowcasePaths.h"
#include "content/showcase/ShowroomStage.h"
#include "content/ui/Style.h"
#include "content/ui/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/cameras/CameraSwitch.h"
#include "game/cameras/OffroadCameraController.h"
#include "game/menus/BackKey.h"
#include "game/menus/demo/DemoController.h"
#include "game/menus/demo/FPSDisplay.h"
#include "game/menus/demo/FpsDisplayLabel.h"
#include "game/menus/widgets/Speedometer.h"
#include "game/services/QuitGameNormal.h"

namespace content {
namespace {

namespace paths = showcase_paths;
namespace w = widgets;
using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Vector2;

constexpr float kMargin = 16.0f;
// Beside the car picker at the top middle even on a 960-unit-wide canvas.
constexpr float kPanelWidth = 300.0f;
// Leaves 12 units free on each side of the panel: 300 - 24 = 276.
constexpr float kRowWidth = kPanelWidth - 24.0f;
// From one button's left edge to the next: 48 units of button and 8 of gap.
constexpr float kCarButtonPitch = 56.0f;
constexpr float kArrowSize = 56.0f;
// Exactly the width of five car buttons (5 * 56 - 8), which leaves 160 units for the name between
// the two arrows.
constexpr float kMinPickerWidth = 272.0f;
constexpr float kRowHeight = 50.0f;
constexpr float kDialSize = 230.0f;
constexpr float kDialAngle = 120.0f;  // the needle sweeps from +120° (empty) to −120° (full)
// Nine marks make eight steps, so they stand 30° apart over the 240° sweep.
constexpr int kDialTicks = 9;
constexpr float kTopSpeed = 240.0f;
constexpr float kLowestGear = -1.0f;
constexpr float kHighestGear = 6.0f;
constexpr float kMaxBlinkSpeed = 5.0f;
constexpr float kBlinkSpeed = 1.0f;
constexpr float kSwatchSize = 40.0f;
constexpr float kSwatchPitch = 50.0f;

// One row of swatches: the name serves as both object name and label, and paint is the
// DemoController method that a click on any of the row's colours calls.
struct SwatchGroup {
    const char* name;
    void (game::DemoController::*paint)(const engine::Image*);
    std::array<Color, 6> colors;
};

// The order here is the order of the rows from top to bottom. The swatch panel's height is fixed
// at 160, which three rows nearly fill (6 + 3 * 50 = 156), so a fourth group needs a taller panel.
const std::array<SwatchGroup, 3> kSwatchGroups = {{
    {"Body",
     &game::DemoController::SetBodyColor,
     {{{0.80f, 0.10f, 0.10f, 1.0f},
       {0.95f, 0.50f, 0.08f, 1.0f},
       {0.95f, 0.80f, 0.15f, 1.0f},
       {0.15f, 0.55f, 0.20f, 1.0f},
       {0.12f, 0.30f, 0.75f, 1.0f},
       {0.92f, 0.92f, 0.90f, 1.0f}}}},
    {"Glass",
     &game::DemoController::SetGlassColor,
     {{{0.35f, 0.55f, 0.65f, 1.0f},
       {0.10f, 0.12f, 0.14f, 1.0f},
       {0.30f, 0.55f, 0.40f, 1.0f},
       {0.70f, 0.50f, 0.20f, 1.0f},
       {0.25f, 0.40f, 0.85f, 1.0f},
       {0.75f, 0.78f, 0.80f, 1.0f}}}},
    {"Wheels",
     &game::DemoController::SetWheelsColor,
     {{{0.65f, 0.65f, 0.68f, 1.0f},
       {0.08f, 0.08f, 0.08f, 1.0f},
       {0.85f, 0.65f, 0.15f, 1.0f},
       {0.75f, 0.12f, 0.10f, 1.0f},
       {0.15f, 0.35f, 0.80f, 1.0f},
       {0.95f, 0.95f, 0.95f, 1.0f}}}},
}};

// Adds a captioned slider at the given row, counted from zero below the panel's title. Row 4, the
// last in use, starts 44 + 4 * 50 = 244 units down and is 46 high, so it ends at 290 in a panel
// 306 high.
engine::Slider* SliderRow(GameObject& panel, const char* name, const char* caption, int row, float min, float max,
                          bool whole, float value) {
    GameObject* line =
        w::Rect(panel, name,
                {w::kTopLeft, {12.0f, -44.0f - kRowHeight * static_cast<float>(row)}, {kRowWidth, kRowHeight - 4.0f}});
    w::Label(*line, "Label", caption, {w::kLeft, {}, {110.0f, kRowHeight - 4.0f}}, style::kSmallSize,
             TextAnchor::MiddleLeft, style::kText);
    engine::Slider* slider = w::ValueSlider(*line, "Slider", {w::kRight, {}, {160.0f, 30.0f}}, 0.0f);
    // The range and the whole-number setting come before the value, so that the value is set
    // against the final limits and not those the widget was made with.
    slider->SetMinValue(min);
    slider->SetMaxValue(max);
    slider->SetWholeNumbers(whole);
    // Sets the starting value without calling listeners, since this is setup and not a user's
    // change.
    slider->SetValueWithoutNotify(value);
    return slider;
}

// Builds the panel whose controls feed the speedometer by hand, and stores each control in the
// DemoController's matching field. The panel starts 64 units down, clear of the frame-rate label
// above it, which ends at 48.
void BuildTestPanel(GameObject& canvas, game::DemoController& demo) {
    engine::Image* panel = w::Picture(canvas, "Test", {w::kTopLeft, {kMargin, -64.0f}, {kPanelWidth, 306.0f}},
                                      style::kBox, engine::SpriteShape::RoundedRectangle);
    GameObject& box = *panel->gameObject();
    w::Label(box, "Title", "Speedometer test", {w::kTop, {0.0f, -6.0f}, {kRowWidth, 34.0f}}, style::kSmallSize,
             TextAnchor::MiddleCenter, style::kGold)
        ->fontStyle = engine::FontStyle::Bold;
    // Takes the place and size of row 0, which is why the sliders below begin at row 1. A change
    // to the spacing in SliderRow has to be repeated here.
    GameObject* line = w::Rect(box, "BrakeWarning", {w::kTopLeft, {12.0f, -44.0f}, {kRowWidth, kRowHeight - 4.0f}});
    w::Label(*line, "Label", "Brake warning", {w::kLeft, {}, {170.0f, kRowHeight - 4.0f}}, style::kSmallSize,
             TextAnchor::MiddleLeft, style::kText);
    demo.brakeWarningToggle = w::Switch(*line, "Toggle", {w::kRight, {}, {72.0f, 36.0f}}, false);
    // Starts at kBlinkSpeed, the same value BuildSpeedometer gives the dial, so slider and dial
    // agree from the outset.
    demo.brakeWarningSlider = SliderRow(box, "BlinkSpeed", "Blink speed", 1, 0.0f, kMaxBlinkSpeed, false, kBlinkSpeed);
    demo.rpmTestSider = SliderRow(box, "Rpm", "RPM", 2, 0.0f, 1.0f, false, 0.0f);
    // Whole numbers here and for the gear; the blink speed and RPM sliders move continuously.
    demo.speedTestSider = SliderRow(box, "Speed", "Speed", 3, 0.0f, kTopSpeed, true, 0.0f);
    demo.gearTestSider = SliderRow(box, "Gear", "Gear", 4, kLowestGear, kHighestGear, true, 0.0f);
}

// Draws the disc and the ring of marks. Its parts don't take part in raycasts, so they never catch
// a click.
void BuildDialFace(GameObject& dial) {
    w::Picture(dial, "Face", {w::kCenter, {}, {kDialSize - 14.0f, kDialSize - 14.0f}}, style::kBox,
               engine::SpriteShape::Ellipse)
        ->raycastTarget = false;
    for (int i = 0; i < kDialTicks; ++i) {
        // An empty holder at the dial's centre is turned, and its mark, placed about 90 units
        // above that centre, swings round with it. This needs no sine or cosine and keeps each
        // mark pointing at the centre.
        GameObject* holder = w::Rect(dial, "Tick" + std::to_string(i), {w::kCenter, {}, {0.0f, 0.0f}});
        const float share = static_cast<float>(i) / static_cast<float>(kDialTicks - 1);
        // The marks follow the needle's sweep: i = 0 gives 120°, i = 4 gives 0° (straight up) and
        // i = 8 gives -120°.
        holder->transform()->SetLocalEulerAngles({0.0f, 0.0f, kDialAngle - 2.0f * kDialAngle * share});
        w::Picture(*holder, "Mark", {w::kCenter, {0.0f, kDialSize * 0.39f}, {4.0f, 16.0f}}, style::kDimText)
            ->raycastTarget = false;
    }
}

// Builds the dial from back to front, with the face before the needle and the hub after it, so
// that the hub covers the needle's foot. The parts that change are then stored in the Speedometer,
// and the Speedometer in the DemoController.
void BuildSpeedometer(GameObject& canvas, game::DemoController& demo) {
    engine::Image* ring =
        w::Picture(canvas, "Speedometer", {w::kBottomRight, {-kMargin, kMargin}, {kDialSize, kDialSize}},
                   style::kCardEdge, engine::SpriteShape::Ellipse);
    GameObject& dial = *ring->gameObject();
    auto* speedometer = dial.AddComponent<game::Speedometer>();
    BuildDialFace(dial);

    engine::Image* needle = w::Picture(dial, "Needle", {w::kCenter, {}, {6.0f, kDialSize * 0.4f}}, style::kNegative);
    needle->raycastTarget = false;
    auto* arrow = static_cast<engine::RectTransform*>(needle->transform());
    // Moves the pivot to the needle's foot. The needle is placed at the dial's centre, so it turns
    // about that point instead of its own middle; at 92 units long its tip reaches into the marks.
    arrow->SetPivot({0.5f, 0.0f});
    w::Picture(dial, "Hub", {w::kCenter, {}, {22.0f, 22.0f}}, style::kText, engine::SpriteShape::Ellipse)
        ->raycastTarget = false;

    engine::Image* gear = w::Picture(dial, "Gear", {w::kCenter, {0.0f, 44.0f}, {46.0f, 38.0f}}, style::kNeutral,
                                     engine::SpriteShape::RoundedRectangle);
    gear->raycastTarget = false;
    // The text is a child of the gear's plate, so the two move together.
    speedometer->gearTxt = w::Label(*gear->gameObject(), "Text", "N", {w::kCenter, {}, {46.0f, 38.0f}}, 26);
    speedometer->speedTxt = w::Label(dial, "Speed", "0", {w::kCenter, {0.0f, -30.0f}, {130.0f, 44.0f}}, 38);
    speedometer->speedTxt->fontStyle = engine::FontStyle::Bold;
    w::Label(dial, "Unit", "km/h", {w::kCenter, {0.0f, -58.0f}, {90.0f, 22.0f}}, 16, TextAnchor::MiddleCenter,
             style::kDimText);
    engine::Image* lamp = w::Picture(dial, "BrakeLamp", {w::kCenter, {-38.0f, -84.0f}, {16.0f, 16.0f}}, Color::grey,
                                     engine::SpriteShape::Ellipse);
    lamp->raycastTarget = false;
    speedometer->brakeWarningImg = lamp;
    speedometer->brakeWarningTxt = w::Label(dial, "BrakeText", "BRAKE", {w::kCenter, {14.0f, -84.0f}, {70.0f, 22.0f}},
                                            16, TextAnchor::MiddleLeft, Color::grey);

    speedometer->arrow = arrow;
    // The same constant places the marks in BuildDialFace, so needle and marks stay matched when
    // the sweep is changed.
    speedometer->minAngle = kDialAngle;
    speedometer->maxAngle = -kDialAngle;
    speedometer->brakeWarningBlinkingSpeed = kBlinkSpeed;
    // Comes after the needle and both angles are set, so the dial starts out at its empty end.
    speedometer->SetValue01(0.0f);
    demo.speedometer = speedometer;
}

// Builds the arrows, the name and one numbered button per car. The number of buttons is read once
// from demo.customCars, so the list has to be filled before this runs; cars added later get no
// button.
void BuildCarPicker(GameObject& canvas, game::DemoController& demo) {
    const int count = static_cast<int>(demo.customCars.size());
    // Five cars or fewer use the minimum of 272; six need 6 * 56 - 8 = 328.
    const float width = std::max(kMinPickerWidth, kCarButtonPitch * static_cast<float>(count) - 8.0f);
    GameObject* picker = w::Rect(canvas, "Cars", {w::kTop, {0.0f, -10.0f}, {width, 116.0f}});
    // The callbacks hold this handle, not the reference parameter, so a click after the controller
    // is gone does nothing.
    engine::Ref<game::DemoController> target = &demo;
    w::Button(*picker, "Previous", "<", {w::kTopLeft, {}, {kArrowSize, kArrowSize}}, style::kSecondary, [target] {
        if (target) target->ChangeCar(-1);
    });
    // Created empty; the text is left to the DemoController, which gets the label here.
    demo.carName =
        w::Label(*picker, "Name", "", {w::kTop, {}, {width - 2.0f * kArrowSize, kArrowSize}}, style::kBodySize);
    demo.carName->fontStyle = engine::FontStyle::Bold;
    w::Button(*picker, "Next", ">", {w::kTopRight, {}, {kArrowSize, kArrowSize}}, style::kSecondary, [target] {
        if (target) target->ChangeCar(1);
    });
    GameObject* pick =
        w::Rect(*picker, "Pick", {w::kBottom, {}, {kCarButtonPitch * static_cast<float>(count) - 8.0f, 48.0f}});
    // Names and captions count from one while SelectCar gets the index from zero: the button Car1,
    // labelled 1, selects car 0.
    for (int i = 0; i < count; ++i)
        w::Button(
            *pick, "Car" + std::to_string(i + 1), std::to_string(i + 1),
            {w::kLeft, {kCarButtonPitch * static_cast<float>(i), 0.0f}, {kCarButtonPitch - 8.0f, 48.0f}},
            style::kNeutral,
            [target, i] {
                if (target) target->SelectCar(i);
            },
            style::kSmallSize);
}

// Builds a row for each entry of kSwatchGroups. On a 960-unit-wide canvas the centred panel
// reaches from 275 to 685, which keeps it clear of the speedometer beginning at 714.
void BuildSwatches(GameObject& canvas, game::DemoController& demo) {
    engine::Image* panel = w::Picture(canvas, "Swatches", {w::kBottom, {0.0f, kMargin}, {410.0f, 160.0f}}, style::kBox,
                                      engine::SpriteShape::RoundedRectangle);
    engine::Ref<game::DemoController> target = &demo;
    for (std::size_t row = 0; row < kSwatchGroups.size(); ++row) {
        const SwatchGroup& group = kSwatchGroups[row];
        GameObject* line =
            w::Rect(*panel->gameObject(), group.name,
                    {w::kTopLeft, {10.0f, -6.0f - kRowHeight * static_cast<float>(row)}, {390.0f, kRowHeight}});
        w::Label(*line, "Label", group.name, {w::kLeft, {}, {88.0f, kRowHeight}}, style::kSmallSize,
                 TextAnchor::MiddleLeft, style::kText);
        for (std::size_t i = 0; i < group.colors.size(); ++i) {
            // The swatches start right of the 88-unit label. The sixth begins at 92 + 5 * 50 = 342
            // and ends at 382, within the row's 390.
            const w::Place place{
                w::kLeft, {92.0f + kSwatchPitch * static_cast<float>(i), 0.0f}, {kSwatchSize, kSwatchSize}};
            // Each swatch is two images: the outer one is a frame and takes the click, the inner
            // one shows the colour with 3 units of frame around it.
            engine::Image* frame = w::Picture(*line, "Swatch" + std::to_string(i + 1), place, style::kDimText,
                                              engine::SpriteShape::RoundedRectangle);
            engine::Image* colour =
                w::Picture(*frame->gameObject(), "Colour", {w::kCenter, {}, {kSwatchSize - 6.0f, kSwatchSize - 6.0f}},
                           group.colors[i], engine::SpriteShape::RoundedRectangle);
            // Lets a click on the colour reach the frame, where the button is.
            colour->raycastTarget = false;
            // The inner image is what the paint method receives; passing the frame would hand over
            // the frame's dim colour instead.
            engine::Ref<engine::Image> swatch = colour;
            const auto paint = group.paint;
            // One callback serves all three groups, because the copied member pointer decides
            // which part of the car is painted.
            frame->gameObject()->AddComponent<engine::Button>()->onClick.AddListener([target, swatch, paint] {
                if (target) ((*target).*paint)(swatch.get());
            });
        }
    }
}

// Stacks the camera buttons and the way to the fly-through on the right edge.
void BuildCameraButtons(GameObject& canvas, const ShowroomPieces& pieces) {
    // The height counts seven rows, one for each entry below, so an added entry needs a larger
    // factor.
    GameObject* column = w::Rect(canvas, "Cameras", {w::kTopRight, {-kMargin, -64.0f}, {170.0f, 7.0f * kRowHeight}});
    // The callbacks copy these handles rather than refer to pieces, which is a temporary that ends
    // once the scene is built.
    engine::Ref<game::OffroadCameraController> orbit = pieces.orbit;
    engine::Ref<game::CameraSwitch> cameras = pieces.cameraSwitch;
    struct Entry {
        // Names the button's object and has no spaces, while the caption is the text on show:
        // Point1 and Point 1.
        const char* name;
        const char* caption;
        std::function<void()> onClick;
        Color color;
    };
    const std::vector<Entry> entries = {
        {"Free", "Free",
         [orbit] {
             if (orbit) orbit->SetFreeCamera();
         },
         style::kSecondary},
        {"Rotating", "Rotating",
         [orbit] {
             if (orbit) orbit->SetRotatingCamera();
         },
         style::kSecondary},
        {"Point1", "Point 1",
         [orbit] {
             if (orbit) orbit->SetPoint1Camera();
         },
         style::kSecondary},
        {"Point2", "Point 2",
         [orbit] {
             if (orbit) orbit->SetPoint2Camera();
         },
         style::kSecondary},
        {"Point3", "Point 3",
         [orbit] {
             if (orbit) orbit->SetPoint3Camera();
         },
         style::kSecondary},
        {"NextCamera", "Next camera",
         [cameras] {
             if (cameras) cameras->NextCamera();
         },
         style::kPrimary},
        {"Flythrough", "Fly-through", [] { engine::SceneManager::LoadScene(paths::kFlythroughScene); },
         style::kPositive},
    };
    // The entries' order is the order on screen. Rows are 50 apart and buttons 42 high, which
    // leaves gaps of 8.
    for (std::size_t i = 0; i < entries.size(); ++i)
        w::Button(*column, entries[i].name, entries[i].caption,
                  {w::kTop, {0.0f, -kRowHeight * static_cast<float>(i)}, {170.0f, kRowHeight - 8.0f}}, entries[i].color,
                  entries[i].onClick, style::kSmallSize);
}

// The showroom is where the showcase starts: the back key asks to quit, as the menus do, and asked again it
// takes the question back.
void AskToQuitOnBack(GameObject& canvas) {
    // Made only when there is none, so coming back to the showroom while the quit object still
    // exists doesn't add a second.
    if (!game::QuitGameNormal::Instance()) CreateQuitGameNormalObject();
    canvas.AddComponent<game::BackKey>()->onBack.AddListener([] {
        // Looked up at each press rather than captured, so the callback can't hold on to an object
        // that has since been destroyed.
        game::QuitGameNormal* quit = game::QuitGameNormal::Instance();
        if (!quit) return;
        // The question's own active state decides between showing and hiding, so there is no
        // separate flag to fall out of step when it is closed in another way.
        if (quit->quitgameObj && quit->quitgameObj->activeSelf())
            quit->UnShowUI();
        else
            quit->ShowUI();
    });
}

}  // namespace

// Adds two separate frame-rate readouts in the top corners. The left component sits on its label
// and is also handed it through fpsText; the right one is only added to its label's object. Their
// object names differ in letter case alone, which matters when looking them up.
void BuildFrameRateLabels(GameObject& canvas) {
    engine::Text* number = w::Label(canvas, "FPSDisplay", "", {w::kTopLeft, {kMargin, -12.0f}, {120.0f, 36.0f}},
                                    style::kSmallSize, TextAnchor::MiddleLeft, style::kGold);
    number->gameObject()->AddComponent<game::FPSDisplay>()->fpsText = number;
    w::Label(canvas, "FpsDisplay", "", {w::kTopRight, {-kMargin, -12.0f}, {280.0f, 36.0f}}, style::kSmallSize,
             TextAnchor::MiddleRight, style::kGold)
        ->gameObject()
        ->AddComponent<game::FpsDisplay>();
}

// Entry point for the showroom's interface, run once the stage exists.
void BuildShowcaseCanvas(const ShowroomPieces& pieces) {
    GameObject* canvas = GameObject::Create(paths::kCanvas);
    // Laid out on a 720-unit-high canvas: a 4:3 screen is 960 units wide, a 16:9 one 1280.
    canvas->AddComponent<engine::Canvas>()->SetMatchWidthOrHeight(1.0f);
    auto* demo = canvas->AddComponent<game::DemoController>();
    // Has to come before BuildCarPicker, which sizes its row and makes its buttons from this list;
    // the order of pieces.cars becomes the numbering on the buttons.
    for (game::CustomizableCar* car : pieces.cars) demo->customCars.emplace_back(car);
    BuildTestPanel(*canvas, *demo);
    BuildSpeedometer(*canvas, *demo);
    BuildCarPicker(*canvas, *demo);
    BuildSwatches(*canvas, *demo);
    BuildCameraButtons(*canvas, pieces);
    BuildFrameRateLabels(*canvas);
    AskToQuitOnBack(*canvas);
}

}  // namespace content
