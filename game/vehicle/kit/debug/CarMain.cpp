/*
 * Runs the vehicle demo: one car of the list is selected, driven from the input axes, adjusted by
 * keys and shown on a panel. Start parks all cars and selects one; SelectCar stores that car's
 * components, which the key handlers and the panel then work on. Driving runs from the action
 * reader and keys from Update, while OnGUI draws the panel, whose buttons change the same settings
 * as the keys. Components a car lacks are skipped.
 */
#include "game/vehicle/kit/debug/CarMain.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/CarriedLoad.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "game/cameras/CameraControl.h"
#include "game/cameras/CarCameras.h"
#include "game/vehicle/kit/CarControl.h"
#include "game/vehicle/kit/CarDamage.h"
#include "game/vehicle/kit/CarSettings.h"
#include "game/vehicle/kit/CarSound.h"
#include "game/vehicle/kit/debug/CarTelemetry.h"

namespace game {
namespace {

using engine::Gui;
using engine::Input;
using engine::KeyCode;
using engine::Mathf;
using engine::Rect;
using engine::Vector3;

constexpr float kEjectSpeed = 6.0f;
// Thrown straight up the payload falls back onto the bed: the level sideways part lands it beside the truck.
constexpr float kEjectSideways = 3.5f;
constexpr float kUnflipLift = 1.6f;
// Factors from metres per second: 10 m/s reads 36 km/h or 22.37 mph.
constexpr float kKmh = 3.6f, kMph = 2.237f;
const engine::Color kReverseColor{1, 1, 1, 1};
const engine::Color kNeutralColor{0, 0.5f, 0, 1};
const engine::Color kDriveColor{0.6f, 0.6f, 0.6f, 1};
constexpr const char* kTitle = "Vehicle kit demo - driving aids, cameras and telemetry";
// The demo's cars carry no driver of their own that is switched on: I only takes the keyboard off the car.
constexpr const char* kHelp1 =
    "Arrows / WSAD - Accelerate, brake, turn\nSpace - handbrake\nReturn - unflip car\nshift+R - repair damage\n\n"
    "12345 - ABS, TC, ESP, 4x4, Stabilization\nI - Keyboard off (keeps the last input)\n\n"
    "PgUp / PgDown - select vehicle\nE - Eject payload\nR - Restart demo\nT - Slow motion\n\n";
constexpr const char* kHelp2 =
    "C - camera (also F1-F6)\nV - secondary camera\nM - minimap\nN - mirrors (bus driver only)\nB - telemetry\n"
    "shift+B - tire telemetry\n\nmouse - move view in cameras F1,F3,F5\nmouseWheel - zoom in F4,F5, dist in F3\n"
    "NumPad - move camera position in F4,F5\n\nF12 - toggle low quality mode\n";
constexpr const char* kHelp3 =
    "Switching gears between (D) and reverse (R) requires the car to completely stop, release accelerate and brake "
    "keys, then press accelerate (forward) or brake (reverse).";

// Both halves come from one axis, so at most one is non-zero: an axis of −0.4 gives fwd 0 and back
// −0.4.
struct Pedals {
    float fwd, back;  // 0 … 1 and −1 … 0
};

// The first two are signed speeds along the car's own axes; turn is the size of the spin about any
// axis and so never negative.
struct Motion {
    float forward, right, turn;
};

Motion Measure(const CarControl& car) {
    const engine::Rigidbody* body = car.GetComponent<engine::Rigidbody>();
    // A car without a body counts as standing still.
    if (!body) return {0.0f, 0.0f, 0.0f};
    const Vector3 v = body->velocity();
    return {Vector3::Dot(v, car.transform()->forward()), Vector3::Dot(v, car.transform()->right()),
            body->angularVelocity().magnitude()};
}

// Gear changes only while standing or rolling straight, so the back pedal brakes before it reverses.
int ShiftWhenReleased(int gear, const Pedals& p, const Motion& m, float g) {
    const bool pedal = p.fwd > 0.0f || p.back < 0.0f;
    // The speeds are squared and g is not, so the limit on speed here is the square root of g;
    // turn is compared with g directly.
    if (m.forward * m.forward < g) {
        if (p.back < 0.0f) gear = -1;
        if (p.fwd > 0.0f) gear = 1;
    } else if (m.right * m.right < g && m.turn < g) {
        // While rolling, a pressed pedal selects the gear of the direction of travel. Rolling
        // backwards in neutral with the accelerator down gives −1, and SendInput then uses that
        // pedal as the brake.
        if (m.forward > 0.0f && gear <= 0 && pedal) gear = 1;
        if (m.forward < 0.0f && gear >= 0 && pedal) gear = -1;
    }
    return gear;
}

bool Down(KeyCode key) { return Input::GetKeyDown(key); }

// Up, and off to the payload's own right side, levelled (world right when it points straight up).
Vector3 EjectVelocity(const engine::Transform& payload) {
    Vector3 side = payload.right();
    side.y = 0.0f;
    // Below a level length of 0.01 the side vector is too short to give a usable direction.
    side = side.sqrMagnitude() > 1e-4f ? side.normalized() : Vector3::right;
    return Vector3::up * kEjectSpeed + side * kEjectSideways;
}

}  // namespace

// Turns the axes into the car's inputs. The result says whether a gear change is allowed and must
// come back as brakeRelease on the next call; it matters only when reverseRequiresStop is set.
bool CarMain::SendInput(CarControl& Car, bool reverseRequiresStop, bool brakeRelease) {
    const float g = GEARSPEEDMIN;
    const float vertical = engine::Input::GetAxis("Vertical");
    const float steer = Mathf::Clamp(engine::Input::GetAxis("Horizontal"), -1.0f, 1.0f);
    const Pedals p{Mathf::Clamp(vertical, 0.0f, 1.0f), Mathf::Clamp(vertical, -1.0f, 0.0f)};
    const float hb = Mathf::Clamp(engine::Input::GetAxis("Jump"), 0.0f, 1.0f);
    const Motion m = Measure(Car);

    int gear = Car.gearInput;
    float motor = 0.0f, brake = 0.0f;
    bool release = false;
    if (!reverseRequiresStop) {
        gear = 1;
        // Without the stop rule the back pedal brakes while the car moves forward faster than g,
        // and otherwise selects reverse and drives. There g also serves as the least pedal travel
        // that counts.
        if (m.forward > g) {
            motor = p.fwd;
            brake = -p.back;
        } else if (-p.back > g) {
            gear = -1;
            motor = -p.back;
        } else if (p.back == 0.0f && p.fwd > g) {
            motor = p.fwd;
        }
    } else {
        const bool standingReleased = p.back == 0.0f && p.fwd == 0.0f && m.forward * m.forward < g;
        // Neutral lasts until a pedal is pressed; the permission granted here lets the next call
        // pick the gear.
        if (standingReleased) gear = 0;
        if (standingReleased || brakeRelease) {
            release = true;
            gear = ShiftWhenReleased(gear, p, m, g);
        }
        if (gear >= 0) {
            motor = p.fwd;
            brake = -p.back;
        } else {
            // In reverse the pedals swap.
            motor = -p.back;
            brake = p.fwd;
        }
        // Braking withdraws the permission. Hold the back pedal from forward travel to a
        // standstill and the car stays in gear 1 with the brake on; only letting go of both pedals
        // there allows reverse.
        if (brake > 0.0f) release = false;
    }
    Car.steerInput = steer;
    Car.motorInput = motor;
    Car.brakeInput = brake;
    Car.handbrakeInput = hb;
    Car.gearInput = gear;
    return release;
}

// Parks a car with full brake and no throttle. SelectCar resets the camera and ABS flags, and the
// brake goes when SendInput next writes the inputs; readUserInput stays off even for the selected
// car, which DriveSelectedCar feeds.
void CarMain::DisableCar(CarControl& Car) {
    if (auto* cams = Car.GetComponent<CarCameras>()) cams->showFixedCams = false;
    Car.motorInput = 0.0f;
    Car.brakeInput = 1.0f;
    if (auto* settings = Car.GetComponent<CarSettings>()) settings->bypassABS = true;
    Car.readUserInput = false;
}

// Null for an index outside the list as well as for an empty entry, so callers test the result.
CarControl* CarMain::getSelectedCar() const {
    if (m_currentCar < 0 || m_currentCar >= static_cast<int>(Cars.size())) return nullptr;
    return Cars[static_cast<std::size_t>(m_currentCar)].get();
}

void CarMain::WarnMissingComponents(const CarControl& car) {
    std::string missing;
    if (!car.GetComponent<CarSettings>()) missing += " CarSettings";
    if (!car.GetComponent<CarCameras>()) missing += " CarCameras";
    if (!car.GetComponent<engine::Rigidbody>()) missing += " Rigidbody";
    // The insert fails for a car already noted, which limits the warning to one per car; a
    // complete car is never noted.
    if (missing.empty() || !warned_.insert(&car).second) return;
    engine::Log::Warning("CarMain: the car " + car.name() + " lacks" + missing + "; what needs them is skipped.");
}

void CarMain::SelectCar(CarControl& Car) {
    if (m_Car && MainCamera) {
        // Has to come before m_CarCameras is replaced below: the second camera target is the
        // look-at point of the car being left.
        if (m_CarCameras) MainCamera->Target2 = m_CarCameras->CameraLookAtPoint;
        m_SecondaryCar = m_Car;
    }
    WarnMissingComponents(Car);
    m_Car = &Car;
    m_CarSettings = Car.GetComponent<CarSettings>();
    m_CarCameras = Car.GetComponent<CarCameras>();
    m_CarSound = Car.GetComponent<CarSound>();
    if (MainCamera) MainCamera->Target = Car.transform();
    if (m_CarCameras) m_CarCameras->showFixedCams = true;
    if (m_CarSettings) m_CarSettings->bypassABS = false;
    if (m_CarTelemetry) m_CarTelemetry->Target = &Car;
}

void CarMain::SwitchCar(int direction) {
    const int count = static_cast<int>(Cars.size());
    if (count < 2) return;
    if (m_Car) DisableCar(*m_Car);
    // Steps one place and wraps round: with three cars, going on from index 2 gives 3 and then 0,
    // and going back from 0 gives −1 and then 2.
    m_currentCar += direction > 0 ? 1 : direction < 0 ? -1 : 0;
    if (m_currentCar < 0) m_currentCar = count - 1;
    if (m_currentCar >= count) m_currentCar = 0;
    if (CarControl* car = getSelectedCar()) SelectCar(*car);
}

Rect CarMain::ScrRect(float x, float y, float wd, float ht) {
    // Fractions of the screen become pixels: x = 0.25 on a 1920-pixel-wide screen is 480.
    const auto w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    return {x * w, y * h, wd * w, ht * h};
}

void CarMain::GUIBoxedText(const Rect& rect, const std::string& text, const engine::GuiStyle& style,
                           const engine::Color& color) {
    Gui::Box(rect, "");
    // Works on a copy, so the caller's style keeps its own colour.
    engine::GuiStyle coloured = style;
    coloured.normal.textColor = color;
    Gui::Label(rect, text, coloured);
}

void CarMain::Start() {
    m_CarTelemetry = GetComponent<CarTelemetry>();
    if (Cars.empty()) {
        engine::Log::Warning("CarMain: no cars to drive.");
        return;
    }
    // A startupCar past the end picks the last car; a negative one selects none.
    m_currentCar = std::min(startupCar, static_cast<int>(Cars.size()) - 1);
    // Parking comes before selecting, because SelectCar lifts part of it again for the chosen car.
    for (const auto& car : Cars) {
        if (car) DisableCar(*car);
    }
    if (CarControl* car = getSelectedCar()) SelectCar(*car);
}

void CarMain::OnEnable() {
    reader_.Start([this] { DriveSelectedCar(); });
}

void CarMain::DriveSelectedCar() {
    // Under external input nothing is written, so the car keeps its last inputs and the release
    // flag its last value.
    if (m_Car && !(m_CarSettings && m_CarSettings->externalInput))
        m_bBrakeRelease = SendInput(*m_Car, reverseRequiresStop, m_bBrakeRelease);
}

void CarMain::Update() {
    if (Cars.empty()) return;
    HandleKeys();
}

// Needs a selected car, which HandleCarKeys checks before calling.
void CarMain::Unflip() {
    engine::Transform& t = *m_Car->transform();
    auto* body = m_Car->GetComponent<engine::Rigidbody>();
    // The load is set upright with the car: left behind, the car would come down on it.
    const engine::CarriedLoad load(body);
    if (body) {
        // Stops the car first, so that it does not go on tumbling from its new position.
        body->SetVelocity(Vector3::zero);
        body->SetAngularVelocity(Vector3::zero);
    }
    Vector3 angles = t.localEulerAngles();
    angles.x = 0.0f;
    t.SetLocalEulerAngles(angles);
    // Read back after x is cleared, because one rotation can be written as several sets of angles;
    // z has to be cleared in the set that now applies.
    angles = t.localEulerAngles();
    angles.z = 0.0f;
    t.SetLocalEulerAngles(angles);
    t.SetPosition(t.position() + Vector3::up * kUnflipLift);
    // Comes after the last change to the car's position, as the load was taken up before the first
    // one and follows the whole move.
    load.Follow();
}

void CarMain::ToggleQuality() {
    if (!MainLight) return;
    const bool shadows = MainLight->shadows != engine::LightShadows::None;
    MainLight->shadows = shadows ? engine::LightShadows::None : engine::LightShadows::Soft;
    // The local still holds the state before the switch, so image effects go on and off together
    // with the shadows.
    if (MainCamera) MainCamera->enableImageEffects = !shadows;
}

void CarMain::HandleKeys() {
    // Read once for all handlers, since R and B do different things with and without shift.
    const bool shift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
    HandleSceneKeys(shift);
    HandleCarKeys(shift);
    HandleAidKeys();
    HandleViewKeys(shift);
}

void CarMain::HandleSceneKeys(bool shift) {
    if (Down(KeyCode::Escape)) engine::Application::Quit();
    // Any time scale below 1 counts as slow motion, so the key then restores normal speed.
    if (Down(KeyCode::T)) engine::Time::SetTimeScale(engine::Time::timeScale() < 1.0f ? 1.0f : slowTime);
    // Applied as a velocity change, so the payload's mass has no effect on the throw.
    if (Down(KeyCode::E) && Payload)
        Payload->AddForce(EjectVelocity(*Payload->transform()), engine::ForceMode::VelocityChange);
    // Shift+R belongs to the repair in HandleCarKeys and must not reload the scene.
    if (Down(KeyCode::R) && !shift) engine::SceneManager::LoadScene(0);
    if (Down(KeyCode::PageUp)) SwitchCar(-1);
    if (Down(KeyCode::PageDown)) SwitchCar(1);
    if (Down(KeyCode::H) || Down(KeyCode::Escape)) showHelp = !showHelp;
    if (Down(KeyCode::F12)) ToggleQuality();
}

void CarMain::HandleCarKeys(bool shift) {
    if (!m_Car) return;
    if (Down(KeyCode::Return)) Unflip();
    if (Down(KeyCode::R) && shift) {
        if (auto* damage = m_Car->GetComponent<CarDamage>()) damage->DoBounce();
    }
}

void CarMain::HandleAidKeys() {
    CarSettings* s = m_CarSettings.get();
    if (!s) return;
    if (Down(KeyCode::Alpha1)) s->abs = !s->abs;
    if (Down(KeyCode::Alpha2)) s->tc = !s->tc;
    if (Down(KeyCode::Alpha3)) s->esp = !s->esp;
    if (Down(KeyCode::Alpha4)) s->tractionAxle += 1;
    if (Down(KeyCode::Alpha5)) s->stabilizerMode += 1;
    if (Down(KeyCode::I)) s->externalInput = !s->externalInput;
}

void CarMain::HandleViewKeys(bool shift) {
    if (CameraControl* rig = MainCamera.get()) {
        if (Down(KeyCode::C)) rig->Next();
        // Mode i sits on key F1 + i, which relies on the function keys being consecutive in
        // KeyCode.
        for (int i = 0; i < CameraControl::kModeCount; ++i)
            if (Down(static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + i))) rig->SwitchTo(i);
        if (Down(KeyCode::M)) rig->ToggleMap();
        if (Down(KeyCode::N)) rig->showMirrors = !rig->showMirrors;
    }
    if (Down(KeyCode::V) && m_CarCameras) m_CarCameras->Next();
    if (Down(KeyCode::B) && m_CarTelemetry) {
        if (shift)
            m_CarTelemetry->Curves = !m_CarTelemetry->Curves;
        else
            m_CarTelemetry->Enabled = !m_CarTelemetry->Enabled;
    }
}

// The sound component's gear comes first; without one the car's gear input stands in, with 0 when
// no car is selected.
int CarMain::Gear() const {
    if (m_CarSound) return m_CarSound->currentGear;
    return m_Car ? m_Car->gearInput : 0;
}

std::string CarMain::GearText() const {
    const int g = Gear();
    if (g < 0) return "R";
    if (g == 0) return "N";
    // Only the sound component supplies a numbered gear, such as 3; without it forward is simply
    // D.
    return m_CarSound ? std::to_string(g) : "D";
}

engine::Color CarMain::GearColor() const {
    const int g = Gear();
    return g < 0 ? kReverseColor : g == 0 ? kNeutralColor : kDriveColor;
}

void CarMain::OnGUI() {
    if (!guiEnabled || !m_Car) return;
    // The skin is shared by all GUI drawing, so it is put back once the panel is done.
    const auto saved = Gui::skin;
    Gui::skin = guiSkin;
    DrawPanel();
    Gui::skin = saved;
}

void CarMain::DrawPanel() {
    const engine::GuiSkin& skin = Gui::currentSkin();
    const engine::GuiStyle& button = skin.button;
    // A skin without the help style shows that text as plain labels.
    const engine::GuiStyle* found = skin.FindStyle("helptext");
    const engine::GuiStyle& helptext = found ? *found : skin.label;
    const Rect anchor = ScrRect(0.25f, 0.89f, 0.35f, 0.2f);
    // Only the anchor's corner is used, and the controls sit at fixed pixel offsets from it: on a
    // 1920 × 1080 screen it lies at about (480, 961).
    const float ax = anchor.x, ay = anchor.y;
    CarSettings* s = m_CarSettings.get();
    if (s && s->HasExternalInput())
        s->externalInput = Gui::Toggle({ax + 160, ay + 2, 50, 18}, s->externalInput, "AI", button);
    // A toggle that is passed true returns false only when clicked, which makes it work as a push
    // button. The traction and stabilizer controls below do the same.
    const bool carClicked = !Gui::Toggle({ax + 220, ay + 2, 50, 18}, true, "car >", button);
    if (carClicked) SwitchCar(1);
    // Testing carClicked first keeps one pass from moving on two cars.
    if (!carClicked && Gui::Button({ax + 280, ay, 400, 20}, s ? s->description : m_Car->name(), helptext)) SwitchCar(1);
    if (!m_Car) return;

    float speed = 0.0f;
    if (const auto* body = m_Car->GetComponent<engine::Rigidbody>()) {
        const Vector3 v = body->velocity();
        const engine::Transform& t = *m_Car->transform();
        // Speed in the car's own ground plane: 3 m/s forward and 4 m/s sideways read as 5, while
        // movement along the car's up axis is left out.
        speed = std::hypot(Vector3::Dot(v, t.forward()), Vector3::Dot(v, t.right()));
    }
    Gui::Label({ax, ay, 70, 40}, engine::Format::Compose("{0:0.}", speed * kKmh), BigTextStyle);
    Gui::Label({ax, ay + 42, 70, 40}, engine::Format::Compose("{0:0.} mph", speed * kMph), TextStyle);
    GUIBoxedText({ax + 80, ay + 6, 55, 50}, GearText(), BoxStyle, GearColor());

    if (s) {
        // An aid gets a button only if the car has it, and the toggle's result is written straight
        // back to the setting.
        if (s->hasABS) s->abs = Gui::Toggle({ax + 160, ay + 26, 50, 30}, s->abs, "ABS", button);
        if (s->hasTC) s->tc = Gui::Toggle({ax + 220, ay + 26, 50, 30}, s->tc, "TC", button);
        if (s->hasESP) s->esp = Gui::Toggle({ax + 280, ay + 26, 50, 30}, s->esp, "ESP", button);
        if (s->hasTractionModes > 0 && !Gui::Toggle({ax + 340, ay + 26, 50, 30}, true, s->getTractionAxleStr(), button))
            s->tractionAxle += 1;
        if (s->hasVariableStabilizer &&
            !Gui::Toggle({ax + 400, ay + 26, 60, 30}, true, s->getStabilizerModeShortStr(), button))
            s->stabilizerMode += 1;
    }
    showHelp = Gui::Toggle({ax + 470, ay + 26, 60, 30}, showHelp, "H Help", helptext);
    if (showHelp) DrawHelp(ax, ay);
}

void CarMain::DrawHelp(float ax, float ay) {
    const engine::GuiSkin& skin = Gui::currentSkin();
    const Rect H{ax + 20, ay - 350, 520, 270};
    // The background box is itself a button, so a click on it closes the help; the texts are drawn
    // after it and so lie on top.
    if (Gui::Button(H, kTitle, skin.box)) showHelp = false;
    Gui::Label({H.x + 10, H.y + 35, 520, 270}, kHelp1, skin.label);
    Gui::Label({H.x + 275, H.y + 35, 520, 270}, kHelp2, skin.label);
    Gui::Label({H.x + 10, H.y + 225, 510, 270}, kHelp3, skin.label);
}

}  // namespace game
