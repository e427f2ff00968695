/*
 * Measures the selected car on each physics step and runs a sideways slide test with it.
 * FixedUpdate follows the car chosen in CarMain, builds the readout text and, while recording,
 * hands the rear-left wheel's slip to Record. Key 9 pushes the car sideways and can begin a
 * recording; Record, key 0, key 8 or a change of car ends it through StopRecording, which trims
 * the samples and then feeds the graph and the file. Samples lie in m_recValues as flat triples of
 * slip, lateral acceleration and slope, so they must be added and removed in whole triples.
 */
#include "game/vehicle/kit/debug/CarTest.h"

#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/core/Application.h"
#include "engine/core/DurableFile.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/math/Rect.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/WheelHit.h"
#include "game/vehicle/kit/CarControl.h"
#include "game/vehicle/kit/CarSettings.h"
#include "game/vehicle/kit/CarWheel.h"
#include "game/vehicle/kit/CarWheelFriction.h"
#include "game/vehicle/kit/debug/CarMain.h"
#include "game/vehicle/kit/debug/GUICanvas.h"

namespace game {
namespace {

using engine::Color;
using engine::Format;
using engine::Input;
using engine::KeyCode;
using engine::Vector3;

constexpr int kGraphWidth = 512, kGraphHeight = 256;
constexpr float kGraphAlpha = 0.7f;
// Headroom above the tyre curve: a peak of 10 m/s2 gives a graph 15 m/s2 high.
constexpr float kPeakRangeFactor = 1.5f;
constexpr float kLevelLineStep = 10.0f;
constexpr float kMinAccel = 0.1f;
constexpr float kMinSlip = 0.01f;
constexpr float kSettledSlip = 0.1f;
constexpr int kSettledSamples = 10;
constexpr std::size_t kMaxSamples = 1000;
constexpr std::size_t kRecord = 3;
constexpr float kMs100Kmh = 27.777779f, kMs60Mph = 26.821636f;
constexpr float kMotorStep = 0.1f;
// The readout's panel, just below the telemetry panel (8, 8, 440, 231) on the same left edge, so both can show.
constexpr float kPanelX = 8.0f, kPanelY = 243.0f, kPanelWidth = 325.0f, kPanelHeight = 125.0f;
constexpr float kReadoutInset = 8.0f, kReadoutTop = 28.0f, kReadoutWidth = 340.0f, kReadoutHeight = 200.0f;
const Color kDarkGreen{0, 0.2f, 0, 1};
const Color kMidGreen{0, 0.5f, 0, 1};
const Color kGrey{0.5f, 0.5f, 0.5f, 1};
const Color kBlack{0, 0, 0, 1};

std::size_t Samples(const std::vector<float>& values) { return values.size() / kRecord; }
float SlipAt(const std::vector<float>& values, std::size_t i) { return values[i * kRecord]; }
float AccelAt(const std::vector<float>& values, std::size_t i) { return values[i * kRecord + 1]; }

// Seconds from rest to speed at constant accel: 27.78 m/s at 5 m/s2 takes about 5.6 s. An accel of
// zero gives infinity rather than a division by zero.
float Time(float speed, float accel) { return accel > 0.0f ? speed / accel : std::numeric_limits<float>::infinity(); }

}  // namespace

// Both are defined here because the header only forward-declares GUICanvas, and destroying the
// unique_ptr to it needs the complete type.
CarTest::CarTest() = default;
CarTest::~CarTest() = default;

std::string CarTest::TelemetryPath() {
    return (std::filesystem::path(engine::Application::persistentDataPath()) / kFileName).string();
}

// The next Measure then compares against zero, which suits a car put at rest; a car still moving
// would show one large acceleration.
void CarTest::RestartValues() { m_lastSpeed = m_lastSpeedLat = 0.0f; }

void CarTest::CreateGraph(float rangeX, float rangeY) {
    m_Graph = std::make_unique<GUICanvas>(kGraphWidth, kGraphHeight, rangeX, rangeY);
    m_Graph->SetAlpha(kGraphAlpha);
    m_Graph->Clear(kBlack);
    m_Graph->Grid(1.0f, 2.0f, kDarkGreen);
    // Drawn after the grid so the brighter lines lie on top: a range of 35 gets them at 10, 20 and
    // 30.
    for (float y = kLevelLineStep; y < rangeY; y += kLevelLineStep) m_Graph->LineH(y, kMidGreen);
    // The saved image is the bare background that UpdateGraph returns to, so nothing belonging to
    // a recording may be drawn before this.
    m_Graph->Save();
}

void CarTest::UpdateGraph() {
    if (!m_Graph) return;
    // Without this each redraw would pile a new recording on top of the last one.
    m_Graph->Restore();
    if (m_recValues.empty()) return;
    const engine::Vector2 peak = m_sidewaysFrictionPeak;
    m_Graph->Line(0.0f, peak.y, peak.x, peak.y, kGrey);
    m_Graph->LineV(peak.x, kGrey);
    m_Graph->LineV(m_sidewaysFrictionMax.x, kGrey);
    if (m_Car && m_Car->SidewaysWheelFriction)
        CarWheelFriction::DrawFrictionCurve(*m_Graph, CarWheelFriction::MCsideways, *m_Car->SidewaysWheelFriction,
                                            kGrey);
    // Comes last so the recording covers the grey reference curve. With three floats to a record
    // it gives two lines over slip: lateral acceleration and slope.
    m_Graph->LineGraph(m_recValues, static_cast<int>(kRecord));
}

// Sets the car, its wheels and its settings together so they agree on the mode. Wheels or
// components the car lacks are skipped.
void CarTest::SetServiceMode(CarControl& Car, bool serviceMode, bool freezeRotation) {
    Car.serviceMode = serviceMode;
    for (CarWheel* wheel : {Car.WheelFL.get(), Car.WheelFR.get(), Car.WheelRL.get(), Car.WheelRR.get()})
        if (wheel) wheel->serviceMode = serviceMode;
    if (auto* settings = Car.GetComponent<CarSettings>()) settings->serviceMode = serviceMode;
    if (auto* body = Car.GetComponent<engine::Rigidbody>()) body->SetFreezeRotation(freezeRotation);
}

// Drops the previous recording. A negative m_slip10Value means that slip 1.0 has not been crossed
// yet.
void CarTest::StartRecording() {
    m_slip10Value = -1.0f;
    m_recValues.clear();
    m_bRecording = true;
}

void CarTest::DropEndSamples() {
    // Slip near zero says nothing about the tyre, and slip above the push velocity lies beyond the
    // graph's right edge. Only the two ends are trimmed; such samples in the middle stay.
    const auto bad = [this](float slip) { return slip <= kMinSlip || slip > SideTestVelocity; };
    std::size_t first = 0;
    while (first < Samples(m_recValues) && bad(SlipAt(m_recValues, first))) ++first;
    m_recValues.erase(m_recValues.begin(), m_recValues.begin() + static_cast<std::ptrdiff_t>(first * kRecord));
    // The empty test must come first, since Samples() - 1 would wrap around on an empty vector.
    while (!m_recValues.empty() && bad(SlipAt(m_recValues, Samples(m_recValues) - 1)))
        m_recValues.resize(m_recValues.size() - kRecord);
}

// The m_bRecording guard lets the keys, a car change and Record call this freely: only the first
// call after StartRecording does any work.
void CarTest::StopRecording() {
    if (!m_bRecording) return;
    m_bRecording = false;
    if (m_recValues.empty()) return;
    // Trimming comes before both outputs, so the graph and the file show the same samples. If
    // nothing is left, neither is touched.
    DropEndSamples();
    if (m_recValues.empty()) return;
    if (m_bShowGraph) {
        // The canvas is rebuilt because the friction peak, and with it the vertical range, may
        // have changed since the last one was made.
        CreateGraph(SideTestVelocity, kPeakRangeFactor * m_sidewaysFrictionPeak.y);
        UpdateGraph();
    }
    if (WriteFile) WriteTelemetry();
}

void CarTest::WriteTelemetry() const {
    std::string text;
    const auto line = [&text](const std::string& entry) { text += entry + '\n'; };
    // The two heading lines appear only if the slide went down through slip 1.0; otherwise the
    // file holds just the tab-separated samples.
    if (m_slip10Value >= 0.0f) {
        line(Format::Compose("Total values: {0}", static_cast<int>(Samples(m_recValues))));
        line(Format::Compose("Slip at 1.0: {0:0.000}", m_slip10Value));
    }
    for (std::size_t i = 0; i < Samples(m_recValues); ++i)
        line(Format::Compose("{0:0.000}\t{1:0.000}\t{2:0.000}", m_recValues[i * kRecord], m_recValues[i * kRecord + 1],
                             m_recValues[i * kRecord + 2]));
    std::string error;
    if (!engine::DurableFile::Write(engine::Application::persistentDataPath(), kFileName, text, error)) {
        engine::Log::Error("CarTest: could not write " + TelemetryPath() + ": " + error);
        return;
    }
    engine::Log::Info("CarTest: telemetry written to " + TelemetryPath());
}

void CarTest::Start() {
    m_CarMain = GetComponent<CarMain>();
    CreateGraph(SideTestVelocity, kPeakRangeFactor * m_sidewaysFrictionPeak.y);
}

void CarTest::OnDisable() {
    // Hands the car back in its normal state; otherwise it would keep service mode and frozen
    // rotation with this component off.
    if (m_Car) SetServiceMode(*m_Car, false, false);
}

void CarTest::Measure(float dt) {
    const engine::Rigidbody* body = m_Car->GetComponent<engine::Rigidbody>();
    const Vector3 v = body ? body->velocity() : Vector3::zero;
    const engine::Transform& t = *m_Car->transform();
    // Speeds are magnitudes, so reversing counts as positive, and so does braking: a change from
    // 10.0 to 9.8 m/s over 0.02 s reads as 10 m/s2.
    m_speed = std::fabs(Vector3::Dot(v, t.forward()));
    m_accel = std::fabs((m_speed - m_lastSpeed) / dt);
    m_speedLat = std::fabs(Vector3::Dot(v, t.right()));
    m_accelLat = std::fabs((m_speedLat - m_lastSpeedLat) / dt);
}

void CarTest::FixedUpdate() {
    CarControl* selected = m_CarMain ? m_CarMain->getSelectedCar() : nullptr;
    if (selected != m_Car.get()) {
        // The old car is released and its recording finished before m_Car changes, because
        // UpdateGraph draws the tyre curve of whatever m_Car holds.
        if (m_Car) SetServiceMode(*m_Car, false, false);
        StopRecording();
        RestartValues();
        m_Car = selected;
        m_Wheel = selected && selected->WheelRL ? selected->WheelRL->getWheelCollider() : nullptr;
    }
    if (!m_Car) return;
    if (m_Car->WheelRL) {
        m_sidewaysFrictionPeak = m_Car->WheelRL->getSidewaysPeak();
        m_sidewaysFrictionMax = m_Car->WheelRL->getSidewaysMax();
    }
    // Repeated on each step so that a toggled ServiceMode or FreezeRotation reaches the car on the
    // next one.
    SetServiceMode(*m_Car, ServiceMode, FreezeRotation);
    const float dt = engine::Time::fixedDeltaTime();
    Measure(dt);
    // Below 0.1 m/s2 the predicted times would be huge, jumping numbers; zero makes Time return
    // infinity instead.
    const float a = m_accel >= kMinAccel ? m_accel : 0.0f;
    // Slope is acceleration per unit of slip: 8 m/s2 at slip 2 gives 4. It stays zero off the
    // ground or at slip up to 0.01, where the quotient would blow up.
    m_forwardSlope = m_sidewaysSlope = 0.0f;
    engine::WheelHit hit;
    const bool grounded = m_Wheel && m_Wheel->GetGroundHit(hit);
    if (grounded) {
        if (std::fabs(hit.forwardSlip) > kMinSlip) m_forwardSlope = m_accel / std::fabs(hit.forwardSlip);
        if (std::fabs(hit.sidewaysSlip) > kMinSlip) m_sidewaysSlope = m_accelLat / std::fabs(hit.sidewaysSlip);
    }
    m_sDescription = Format::Compose(
        "Spd:{0,5:0.00} m/s  Acc:{1,6:0.000} m/s2  Slp:{2,6:0.000}\nLat:{3,5:0.00} m/s  Acc:{4,6:0.000} m/s2  "
        "Slp:{5,6:0.000}\n",
        m_speed, m_accel, m_forwardSlope, m_speedLat, m_accelLat, m_sidewaysSlope);
    m_sDescription +=
        Format::Compose("Speed:{0,6:0.0} km/h {1,5:0.0} mph\nAccel:{2,4:0.0} s(0-100km/h) {3,4:0.0} s(0-60mph)\n",
                        m_speed * 3.6f, m_speed * 2.237f, Time(kMs100Kmh, a), Time(kMs60Mph, a));
    m_sDescription += Format::Compose("\nPredicted sideways peak: ({0:0.000}, {1:0.000})\n", m_sidewaysFrictionPeak.x,
                                      m_sidewaysFrictionPeak.y);
    if (!m_bRecording && !m_recValues.empty() && m_slip10Value >= 0.0f && m_Car->SidewaysWheelFriction)
        m_sDescription += Format::Compose("Magic Curve value: {0:0.000} for slope {1:0.}", m_slip10Value,
                                          m_Car->SidewaysWheelFriction->grip);
    // Must follow Measure, which needs the previous step's speeds.
    m_lastSpeed = m_speed;
    m_lastSpeedLat = m_speedLat;
    if (m_bRecording) Record(grounded, hit.sidewaysSlip);
}

void CarTest::Record(bool grounded, float sidewaysSlip) {
    m_sDescription += Format::Compose("REC: {0}", static_cast<int>(Samples(m_recValues)));
    const float ss = std::fabs(sidewaysSlip);
    // Steps with the wheel off the ground add nothing, so neighbouring samples can be more than
    // one physics step apart.
    if (grounded) m_recValues.insert(m_recValues.end(), {ss, m_accelLat, m_sidewaysSlope});
    const std::size_t n = Samples(m_recValues);
    // Slip under 0.1 means the slide is over, but it counts only after more than 10 samples, as
    // slip may still be low when recording begins. The cap ends a slide that never settles.
    bool stop = (grounded && n > static_cast<std::size_t>(kSettledSamples) && ss < kSettledSlip) || n > kMaxSamples;
    if (n >= 2) {
        const float s0 = SlipAt(m_recValues, n - 2), s1 = SlipAt(m_recValues, n - 1);
        if (s1 < 1.0f && s0 >= 1.0f) {
            const float a0 = AccelAt(m_recValues, n - 2), a1 = AccelAt(m_recValues, n - 1);
            // Interpolates the acceleration at slip 1.0 between the samples on either side. From
            // (1.2, 9) to (0.8, 8) it gives 8 + 0.2 * 1 / 0.4 = 8.5. The condition above keeps s0
            // - s1 positive.
            m_slip10Value = a1 + (1.0f - s1) * (a0 - a1) / (s0 - s1);
            stop = stop || StopRecordAt1;
        }
    }
    if (stop) StopRecording();
}

void CarTest::Update() { HandleKeys(); }

void CarTest::HandleKeys() {
    if (!m_Car) return;
    auto* body = m_Car->GetComponent<engine::Rigidbody>();
    if (Input::GetKeyDown(KeyCode::Alpha8) && body) {
        // A velocity change ignores mass, so adding the negated velocities cancels the motion
        // exactly.
        body->AddForce(-body->velocity(), engine::ForceMode::VelocityChange);
        body->AddTorque(-body->angularVelocity(), engine::ForceMode::VelocityChange);
        // Without a start point the car stays where it is, at rest.
        if (StartPoint) {
            body->SetPosition(StartPoint->position());
            body->SetRotation(StartPoint->rotation());
        }
        // A recording in progress is finished with what it has, since the jump to the start point
        // is not part of the slide.
        StopRecording();
        RestartValues();
    }
    if (Input::GetKeyDown(KeyCode::Alpha9) && body) {
        // Pushes along the car's own right axis. Pressing the key again during a recording
        // discards its samples and starts over.
        body->AddForce(m_Car->transform()->right() * SideTestVelocity, engine::ForceMode::VelocityChange);
        if (RecordValues) StartRecording();
    }
    if (Input::GetKeyDown(KeyCode::Alpha0)) StopRecording();
    if (Input::GetKeyDown(KeyCode::KeypadPlus)) m_Car->motorMax += kMotorStep;
    if (Input::GetKeyDown(KeyCode::KeypadMinus)) m_Car->motorMax -= kMotorStep;
    if (Input::GetKeyDown(KeyCode::KeypadMultiply)) m_Car->brakeMax += kMotorStep;
    if (Input::GetKeyDown(KeyCode::KeypadDivide)) m_Car->brakeMax -= kMotorStep;
    if (Input::GetKeyDown(KeyCode::Alpha7)) {
        // StopRecording redraws only a visible graph, so one that was hidden is brought up to date
        // before it is shown.
        if (!m_bShowGraph) {
            CreateGraph(SideTestVelocity, kPeakRangeFactor * m_sidewaysFrictionPeak.y);
            UpdateGraph();
        }
        m_bShowGraph = !m_bShowGraph;
    }
}

void CarTest::OnGUI() {
    engine::Gui::Box(engine::Rect(kPanelX, kPanelY, kPanelWidth, kPanelHeight), "Speed - Acceleration");
    engine::Gui::Label(engine::Rect(kPanelX + kReadoutInset, kPanelY + kReadoutTop, kReadoutWidth, kReadoutHeight),
                       m_sDescription, Style);
    if (m_bShowGraph && m_Graph) m_Graph->GUIDraw(450, 8);
}

}  // namespace game
