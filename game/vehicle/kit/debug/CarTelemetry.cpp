/*
 * Shows live driving data for one car, Target, as a text panel, graphs and lines in the scene.
 * Start builds the canvases and saves a bare grid in each graph; Update redraws a curve over that
 * grid when the car's settings differ from the copies saved at the last drawing, then draws the
 * scene lines. FixedUpdate rebuilds the text, and OnGUI shows it and, with Curves on, the graphs.
 * One pair of friction canvases serves all four wheels, with each wheel's own slip laid over it as
 * stretched bars. Drawing needs Start to have run, which the tests of m_graphF stand for.
 */
#include "game/vehicle/kit/debug/CarTelemetry.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rect.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/WheelHit.h"
#include "engine/render/Debug.h"
#include "game/vehicle/kit/CarAntiRollBar.h"
#include "game/vehicle/kit/CarControl.h"
#include "game/vehicle/kit/CarSettings.h"
#include "game/vehicle/kit/CarWheel.h"
#include "game/vehicle/kit/CarWheelFriction.h"
#include "game/vehicle/kit/debug/GUICanvas.h"

namespace game {
namespace {

using engine::Color;
using engine::Format;
using engine::Mathf;
using engine::Rect;
using engine::Vector3;

const Color kDarkGreen{0, 0.2f, 0, 1};
const Color kMidGreen{0, 0.5f, 0, 1};
const Color kGreen{0, 1, 0, 1};
const Color kYellow{1, 0.92156863f, 0.015686275f, 1};
const Color kRed{1, 0, 0, 1};
const Color kGrey{0.5f, 0.5f, 0.5f, 1};
const Color kBlue{0, 0, 1, 1};
const Color kMagenta{1, 0, 1, 1};
const Color kWhite{1, 1, 1, 1};
constexpr float kGraphAlpha = 0.5f;
// The text's size: its seventeen lines fit the panel's label.
constexpr int kTextSize = 12;
// Scales a contact force to a line length: a force of 5000 draws 0.5 units.
constexpr float kForceLineScale = 1.0f / 10000.0f;
constexpr float kComHalfLength = 0.05f;
constexpr int kStabPixelsWd = 96, kStabPixelsHt = 64, kSpringPixelsWd = 32, kBarPixels = 16;
constexpr int kCurvesX = 460, kCurvesY = 4, kSuspensionGap = 14, kSpringGap = 4;
constexpr float kForwardUnits = 10.0f, kSidewaysUnitsY = 25.0f, kLevelLineStep = 10.0f;

// Maps an angle of 0 to 360 onto -180 to 180, so 350 reads as -10; 180 itself stays 180.
float SignedAngle(float degrees) { return degrees > 180.0f ? degrees - 360.0f : degrees; }

const char* GearText(int gear) { return gear < 0 ? "R" : gear == 0 ? "N" : "D"; }

}  // namespace

// Defined here, where GUICanvas.h is included, so the owned canvases can be destroyed with their
// full type known.
CarTelemetry::CarTelemetry() = default;
CarTelemetry::~CarTelemetry() = default;

// Start must call this before it builds the canvases, because SizeX and SizeY give the friction
// graphs their pixel size.
void CarTelemetry::InitC() {
    m_Style = engine::GuiStyle();
    m_Style.fontSize = kTextSize;
    SizeX = 160;
    SizeY = 64;
    SavedForwardCurve = SavedSidewaysCurve = CarFrictionCurve{};
    savedForwardScale = 1.0f;
    SavedStabBarFront = SavedStabBarRear = 1.0f;
    m_sDescription.clear();
    m_LastSpeedMS = m_LastSpeedLatMS = 0.0f;
    m_MaxAngularVelocity = Vector3::zero;
}

// Clear has to come before Grid, or it would wipe the grid lines.
void CarTelemetry::PrepareGraph(GUICanvas& graph, float stepX, float stepY) {
    graph.SetAlpha(kGraphAlpha);
    graph.Clear(Color{0, 0, 0, 1});
    graph.Grid(stepX, stepY, kDarkGreen);
}

void CarTelemetry::Start() {
    InitC();
    m_graphF = std::make_unique<GUICanvas>(SizeX, SizeY, kForwardUnits, kForwardUnits);
    m_graphS = std::make_unique<GUICanvas>(SizeX, SizeY, kForwardUnits, kSidewaysUnitsY);
    for (GUICanvas* graph : {m_graphF.get(), m_graphS.get()}) {
        PrepareGraph(*graph, 1.0f, 2.0f);
        // The test is strict: a canvas 25 units high gets lines at 10 and 20, one 10 units high
        // gets none.
        for (float y = kLevelLineStep; y < graph->CanvasHeight(); y += kLevelLineStep) graph->LineH(y, kMidGreen);
        // Saved with its grid and level lines but no curve, so a later Restore removes the old
        // curve and keeps the background.
        graph->Save();
    }
    m_graphStabF = std::make_unique<GUICanvas>(kStabPixelsWd, kStabPixelsHt, 1.0f, 1.0f);
    m_graphStabR = std::make_unique<GUICanvas>(kStabPixelsWd, kStabPixelsHt, 1.0f, 1.0f);
    for (GUICanvas* graph : {m_graphStabF.get(), m_graphStabR.get()}) {
        PrepareGraph(*graph, 0.25f, 0.25f);
        graph->Save();
    }
    if (Target) {
        UpdateFrictionCurves();
        UpdateStabBarCurves();
    }
    // One spring canvas is enough: DrawSuspension draws it once for each wheel of an axle and lays
    // the bars on top.
    m_graphSpring = std::make_unique<GUICanvas>(kSpringPixelsWd, kStabPixelsHt, 1.0f, 1.0f);
    PrepareGraph(*m_graphSpring, 0.5f, 0.25f);
    m_graphSpring->Save();
    const auto bar = [](const Color& color) {
        auto canvas = std::make_unique<GUICanvas>(kBarPixels, kBarPixels, 1.0f, 1.0f);
        canvas->Clear(color);
        return canvas;
    };
    // Plain half-transparent tiles, stretched to size when drawn, so their own pixel size doesn't
    // matter. They run from green through dark yellow to red.
    m_graphBar0 = bar({0, 0.5f, 0, 0.5f});
    m_graphBar1 = bar({0.5f, 0.5f, 0, 0.5f});
    m_graphBar2 = bar({0.75f, 0, 0, 0.5f});
}

// Exact float comparison is right here, since the saved curve is a plain copy and the smallest
// edit should count. A field left out of this test would not trigger a redraw.
bool CarTelemetry::IsSameCurve(const CarFrictionCurve& a, const CarFrictionCurve& b) {
    return a.grip == b.grip && a.gripRange == b.gripRange && a.drift == b.drift && a.driftSlope == b.driftSlope;
}

void CarTelemetry::CloneCurve(const CarFrictionCurve& source, CarFrictionCurve& copy) { copy = source; }

// Needs a non-null Target, which both callers check first. The front-left wheel stands for the
// whole car; without it or its collider the scale is 1.
float CarTelemetry::ForwardScale() const {
    engine::WheelCollider* collider = Target->WheelFL ? Target->WheelFL->getWheelCollider() : nullptr;
    return collider ? collider->forwardFriction.extremumSlip : 1.0f;
}

// Returns before touching the saved curves if the front-left wheel or its collider is missing, so
// Update still sees a changed curve as changed and tries again next frame.
void CarTelemetry::UpdateFrictionCurves() {
    if (!Target || !Target->WheelFL || !Target->WheelFL->getWheelCollider() || !m_graphF) return;
    CarWheel& fl = *Target->WheelFL;
    if (Target->ForwardWheelFriction) {
        m_graphF->Restore();
        m_graphF->LineV(fl.getForwardPeakSlip(), kGrey);
        m_graphF->LineV(fl.getForwardMaxSlip(), kGrey);
        // The forward curve depends on ForwardScale as well as on its own fields, which is why
        // Update also watches that value. The sideways curve below is drawn unscaled.
        CarWheelFriction::DrawScaledFrictionCurve(*m_graphF, CarWheelFriction::MCforward, *Target->ForwardWheelFriction,
                                                  ForwardScale(), kGreen);
        CloneCurve(*Target->ForwardWheelFriction, SavedForwardCurve);
    }
    if (Target->SidewaysWheelFriction) {
        m_graphS->Restore();
        CarWheelFriction::DrawFrictionCurve(*m_graphS, CarWheelFriction::MCsideways, *Target->SidewaysWheelFriction,
                                            kGreen);
        m_graphS->LineV(fl.getSidewaysPeakSlip(), kGrey);
        m_graphS->LineV(fl.getSidewaysMaxSlip(), kGrey);
        CloneCurve(*Target->SidewaysWheelFriction, SavedSidewaysCurve);
    }
}

void CarTelemetry::UpdateStabBarCurves() {
    if (!Target || !m_graphStabF) return;
    // An axle without a bar keeps its present graph and saved bias. The saved value is taken by
    // reference, so drawing a curve and recording its bias stay in step for each axle.
    const auto draw = [](GUICanvas& graph, const CarAntiRollBar* bar, float& saved) {
        if (!bar) return;
        graph.Restore();
        graph.BiasCurve({0, 0}, {1, 1}, bar->AntiRollBias, kGreen);
        saved = bar->AntiRollBias;
    };
    draw(*m_graphStabF, Target->AntiRollFront.get(), SavedStabBarFront);
    draw(*m_graphStabR, Target->AntiRollRear.get(), SavedStabBarRear);
}

void CarTelemetry::Update() {
    if (!Target || !m_graphF) return;
    const float scale = ForwardScale();
    const bool forwardChanged =
        Target->ForwardWheelFriction && !IsSameCurve(*Target->ForwardWheelFriction, SavedForwardCurve);
    const bool sidewaysChanged =
        Target->SidewaysWheelFriction && !IsSameCurve(*Target->SidewaysWheelFriction, SavedSidewaysCurve);
    // A change in either curve or in the scale redraws both graphs. Start leaves savedForwardScale
    // at 1, so a car with another scale gets one more redraw on the first Update.
    if (forwardChanged || sidewaysChanged || scale != savedForwardScale) {
        UpdateFrictionCurves();
        savedForwardScale = scale;
    }
    const bool frontChanged = Target->AntiRollFront && Target->AntiRollFront->AntiRollBias != SavedStabBarFront;
    const bool rearChanged = Target->AntiRollRear && Target->AntiRollRear->AntiRollBias != SavedStabBarRear;
    if (frontChanged || rearChanged) UpdateStabBarCurves();
    // The curve checks stay above this return, so the graphs keep up with the settings even with
    // Gizmos off.
    if (!Gizmos) return;
    for (CarWheel* wheel : {Target->WheelFL.get(), Target->WheelFR.get(), Target->WheelRL.get(), Target->WheelRR.get()})
        if (wheel) DoWheelGizmos(*wheel);
    if (!Target->CenterOfMass) return;
    const Vector3 com = Target->CenterOfMass->position();
    const engine::Transform& car = *Target->transform();
    // The lines follow the car's axes but cross at the CenterOfMass position, reaching 0.05 units
    // each way.
    for (const Vector3& axis : {car.forward(), car.up(), car.right()})
        engine::Debug::DrawLine(com - axis * kComHalfLength, com + axis * kComHalfLength, kWhite);
}

void CarTelemetry::FixedUpdate() { DoTelemetry(); }

// S is the extension passed in by the caller. A wheel off the ground gets only RPM and S, since
// the hit's force and slips mean something only when GetGroundHit returns true.
std::string CarTelemetry::DoWheelTelemetry(CarWheel& wheel, float extension) {
    engine::WheelCollider* collider = wheel.getWheelCollider();
    const float rpm = collider ? collider->rpm() : 0.0f;
    engine::WheelHit hit;
    if (!collider || !collider->GetGroundHit(hit))
        return Format::Compose("{0} RPM:{1,4:0.} S:{2,5:0.00}\n", wheel.name(), rpm, extension);
    return Format::Compose(
        "{0} RPM:{1,4:0.} S:{2,5:0.00} F:{3,5:0.} FS:{4,5:0.00} SS:{5,5:0.00} FSR:{6,5:0.00} "
        "SSR:{7,5:0.00}\n",
        wheel.name(), rpm, extension, hit.force, hit.forwardSlip, hit.sidewaysSlip, wheel.getForwardSlipRatio(),
        wheel.getSidewaysSlipRatio());
}

void CarTelemetry::DoTelemetry() {
    // Cleared before the test, so switching Enabled off or losing Target empties the text instead
    // of leaving the last step's values.
    m_sDescription.clear();
    if (!Enabled || !Target) return;
    DescribeWheels(*Target);
    DescribeMotion(*Target);
    DescribeControls(*Target);
}

void CarTelemetry::DescribeWheels(const CarControl& car) {
    const CarAntiRollBar* front = car.AntiRollFront.get();
    const CarAntiRollBar* rear = car.AntiRollRear.get();
    const float ratioF = front ? front->getAntiRollRatio() : 0.0f, ratioR = rear ? rear->getAntiRollRatio() : 0.0f;
    const float extensions[4] = {front ? front->getExtensionL() : 0.0f, front ? front->getExtensionR() : 0.0f,
                                 rear ? rear->getExtensionL() : 0.0f, rear ? rear->getExtensionR() : 0.0f};
    // Same order as extensions above: front left, front right, rear left, rear right. The two
    // arrays are read with one index, so they must change together.
    CarWheel* wheels[4] = {car.WheelFL.get(), car.WheelFR.get(), car.WheelRL.get(), car.WheelRR.get()};
    for (int i = 0; i < 4; ++i)
        if (wheels[i]) m_sDescription += DoWheelTelemetry(*wheels[i], extensions[i]);

    if (CarWheel* fl = wheels[0]) {
        m_sDescription += Format::Compose("Friction F: [{0,5:0.000}, {1,5:0.000}] S: [{2,5:0.000}, {3,5:0.000}]\n",
                                          fl->getForwardPeakSlip(), fl->getForwardMaxSlip(), fl->getSidewaysPeakSlip(),
                                          fl->getSidewaysMaxSlip());
    }
    // The left wheel speaks for each axle: index 0 for the front, 2 for the rear.
    const float gripF = wheels[0] ? wheels[0]->getDriftFactor() : 0.0f;
    const float gripR = wheels[2] ? wheels[2]->getDriftFactor() : 0.0f;
    m_sDescription += Format::Compose(
        "Grip F:{0,4:0.00} R:{1,4:0.00} Stab F:{2,5:0.000} R:{3,5:0.000} Steer L:{4,5:0.0} "
        "R:{5,5:0.0}\n",
        gripF, gripR, ratioF, ratioR, car.m_steerL, car.m_steerR);
}

void CarTelemetry::DescribeMotion(const CarControl& car) {
    const engine::Rigidbody* body = car.GetComponent<engine::Rigidbody>();
    const Vector3 v = body ? body->velocity() : Vector3::zero;
    const Vector3 w = body ? body->angularVelocity() : Vector3::zero;
    const engine::Transform& t = *car.transform();
    // Projects the velocity onto the car's own axes, so reversing gives a negative speed. At 20
    // m/s forward the text shows 72 km/h and 44.7 mph.
    const float fwd = Vector3::Dot(v, t.forward()), lat = Vector3::Dot(v, t.right());
    const Vector3 angles = t.localEulerAngles();
    const float dt = engine::Time::fixedDeltaTime();
    // Keeps the largest magnitude per axis since Start, updated before the text is built so that
    // the current step counts.
    for (int i = 0; i < 3; ++i) m_MaxAngularVelocity[i] = std::max(m_MaxAngularVelocity[i], std::fabs(w[i]));
    m_sDescription += Format::Compose(
        "\nSpeed:{0,6:0.00} m/s {1,5:0.0} km/h {2,5:0.0} mph\n  Abs:{3,6:0.00} m/s Lat:{4,5:0.00} m/s\n  "
        "Acc:{5,5:0.00} m/s2 Lat:{6,5:0.00} m/s2\nPitch:{7,6:0.00} Roll:{8,6:0.00}  Max:{9,6:0.00}\n",
        fwd, fwd * 3.6f, fwd * 2.237f, v.magnitude(), lat, (fwd - m_LastSpeedMS) / dt, (lat - m_LastSpeedLatMS) / dt,
        SignedAngle(angles.x), SignedAngle(angles.z), car.m_maxRollAngle);
    // Placeholders 1 and 4 are skipped, so the y values are passed but not printed.
    m_sDescription += Format::Compose(" AngV: {0,5:0.00},{2,5:0.00} Max:{3,5:0.00},{5,5:0.00}\n", w.x, w.y, w.z,
                                      m_MaxAngularVelocity.x, m_MaxAngularVelocity.y, m_MaxAngularVelocity.z);
    // Stored after the text is built, because the accelerations above need the previous step's
    // speeds: from 10.0 to 10.1 m/s in a 0.02 s step is 5 m/s2.
    m_LastSpeedMS = fwd;
    m_LastSpeedLatMS = lat;
}

void CarTelemetry::DescribeControls(const CarControl& car) {
    // Steer here is the raw keyboard axis; the wheels' steering values come from DescribeWheels.
    m_sDescription += Format::Compose(
        "\nGear: {0} Accel:{1,5:0.00} Brake:{2,5:0.00} Handbrake:{3,5:0.00} Steer:{4,5:0.00}\nMotorMax:{5,4:0.0} "
        "BrakeMax:{6,4:0.0}\n",
        GearText(car.gearInput), car.motorInput, car.brakeInput, car.handbrakeInput,
        engine::Input::GetAxisRaw("Horizontal"), car.motorMax, car.brakeMax);
    if (const CarSettings* s = car.GetComponent<CarSettings>()) {
        // Mode 0 wraps the mode's name as "Auto (name)"; other modes print the name alone.
        const bool autoMode = s->stabilizerMode == 0;
        m_sDescription += Format::Compose("StabMode: {0}{1}{2}\n{3}{4}{5}{6}{7}\n", autoMode ? "Auto (" : "",
                                          s->getStabilizerModeStr(), autoMode ? ") " : "", s->abs ? "ABS " : "",
                                          s->tc ? "TC " : "", s->esp ? "ESP " : "", s->getTractionAxleStr() + " ",
                                          engine::Time::timeScale() < 1.0f ? "Slow-Motion " : "");
    }
}

// The sign is ignored. A ratio of exactly 1 is still green and exactly 2 is already red; SlipBar
// uses the same limits, so lines and bars agree.
Color CarTelemetry::GetSlipColor(float slipRatio) {
    const float r = std::fabs(slipRatio);
    return r <= 1.0f ? kGreen : r < 2.0f ? kYellow : kRed;
}

void CarTelemetry::DoWheelGizmos(CarWheel& wheel) {
    engine::WheelCollider* collider = wheel.getWheelCollider();
    engine::WheelHit hit;
    if (!collider || !collider->GetGroundHit(hit)) return;
    const engine::Transform& wt = *collider->transform();
    const float y = wt.InverseTransformPoint(hit.point).y;
    // Share of the suspension travel in use as extension: a contact 0.45 below the wheel's origin,
    // with radius 0.35 and travel 0.2, gives 0.5. Zero or less means fully compressed, and turns
    // the force line magenta.
    const float e = (-y - collider->radius) / collider->suspensionDistance;
    Vector3 point = hit.point;
    engine::RaycastHit ray;
    const float length = (collider->suspensionDistance + collider->radius) * wt.lossyScale().y;
    // If the ray down the wheel's axis hits, its point becomes the start of the lines; otherwise
    // the contact point stays. The extension above still rests on the contact point.
    if (engine::Physics::Raycast(wt.position(), -wt.up(), ray, length)) point = ray.point;
    engine::Debug::DrawLine(point, point + wt.up() * (hit.force * kForceLineScale), e <= 0.0f ? kMagenta : kWhite);
    // Slip lines point against the slip's sign, so positive forward slip draws backwards.
    engine::Debug::DrawLine(point, point - wt.forward() * hit.forwardSlip, GetSlipColor(wheel.getForwardSlipRatio()));
    engine::Debug::DrawLine(point, point - wt.right() * hit.sidewaysSlip, GetSlipColor(wheel.getSidewaysSlipRatio()));
    if (!Velocity) return;
    if (const engine::Rigidbody* body = Target->GetComponent<engine::Rigidbody>())
        engine::Debug::DrawLine(point, point + body->GetPointVelocity(point), kBlue);
}

GUICanvas& CarTelemetry::SlipBar(float slipRatio) {
    const float r = std::fabs(slipRatio);
    return r <= 1.0f ? *m_graphBar0 : r < 2.0f ? *m_graphBar1 : *m_graphBar2;
}

// Limits are exclusive: 0.5 is still green, 0.75 still dark yellow, and anything above it red.
GUICanvas& CarTelemetry::StabBar(float antiRollRatio) {
    const float r = std::fabs(antiRollRatio);
    return r > 0.75f ? *m_graphBar2 : r > 0.5f ? *m_graphBar1 : *m_graphBar0;
}

// Width shows the slip itself and colour its ratio. Slip is capped at the canvas width before
// scaling, so the bar can't run past the graph: at 16 pixels per unit, 2.5 gives 40 pixels and 30
// stops at 160.
void CarTelemetry::DrawCurvePerformance(int x, int y, GUICanvas& graph, float slip, float slipRatio) {
    if (slip == 0.0f) return;
    const float width = std::min(std::fabs(slip), graph.CanvasWidth()) * graph.ScaleX();
    SlipBar(slipRatio).GUIStretchDraw(x, y, static_cast<int>(width), static_cast<int>(graph.PixelsHeight()));
}

void CarTelemetry::DrawWheelCurves(int x, int y, GUICanvas& graphF, GUICanvas& graphS, CarWheel& wheel) {
    // The sideways graph sits a tenth of a graph height below the forward one: 70 pixels down for
    // a height of 64.
    const int yS = y + static_cast<int>(1.1f * graphF.PixelsHeight());
    graphF.GUIDraw(x, y);
    graphS.GUIDraw(x, yS);
    engine::WheelCollider* collider = wheel.getWheelCollider();
    engine::WheelHit hit;
    if (!collider || !collider->GetGroundHit(hit)) return;
    DrawCurvePerformance(x, y, graphF, hit.forwardSlip, wheel.getForwardSlipRatio());
    DrawCurvePerformance(x, yS, graphS, hit.sidewaysSlip, wheel.getSidewaysSlipRatio());
}

void CarTelemetry::DrawStabBarCurve(int x, int y, GUICanvas& graph, const CarAntiRollBar& bar) {
    graph.GUIDraw(x, y);
    // Width is the difference in extension between the two sides: 0.7 against 0.2 on a 96-pixel,
    // one-unit canvas gives 48 pixels.
    const float width = std::fabs(bar.getExtensionL() - bar.getExtensionR()) * graph.ScaleX();
    StabBar(bar.getAntiRollRatio())
        .GUIStretchDraw(x, y, static_cast<int>(width), static_cast<int>(graph.PixelsHeight()));
}

void CarTelemetry::DrawSuspension(int x, int y, const CarAntiRollBar& bar) {
    const int x2 = x + static_cast<int>(m_graphSpring->PixelsWidth()) + kSpringGap;
    m_graphSpring->GUIDraw(x, y);
    m_graphSpring->GUIDraw(x2, y);
    DrawSuspensionPerformance(x, y, *m_graphSpring, bar.WheelL.get(), bar.getExtensionL());
    DrawSuspensionPerformance(x2, y, *m_graphSpring, bar.WheelR.get(), bar.getExtensionR());
}

void CarTelemetry::DrawSuspensionPerformance(int x, int y, GUICanvas& graph, engine::WheelCollider* wheel,
                                             float extension) {
    engine::WheelHit hit;
    if (!wheel || !wheel->GetGroundHit(hit)) return;
    // Two half-width bars share the canvas: compression on the left, contact force over spring
    // rate on the right.
    const float c = 1.0f - extension;
    const float r = hit.force / wheel->suspensionSpring.spring;
    const float h = graph.PixelsHeight(), half = 0.5f * graph.ScaleX();
    const auto bar = [&](GUICanvas& texture, float left, float value) {
        const float v = Mathf::Clamp01(value);
        // GUI y grows downwards, so the top is moved to make the bar rise from the bottom: 0.75 on
        // 64 pixels starts 16 down and is 48 high.
        texture.GUIStretchDraw(static_cast<int>(left), static_cast<int>(static_cast<float>(y) + (1.0f - v) * h),
                               static_cast<int>(half), static_cast<int>(v * h));
    };
    // Colour tests the unclamped value, so a full bar at or over the limit still changes colour.
    bar(c >= 1.0f ? *m_graphBar2 : *m_graphBar0, static_cast<float>(x), c);
    bar(r >= 1.0f ? *m_graphBar1 : *m_graphBar0, static_cast<float>(x) + half, r);
}

void CarTelemetry::DrawCurvesView() {
    CarControl& car = *Target;
    const float W = m_graphF->PixelsWidth(), H = m_graphF->PixelsHeight();
    const auto at = [](float v) { return static_cast<int>(v); };
    // With 160 by 64 graphs, the columns start at x 460, 636 and 812 and the rear row at y 144.
    // The caller has already checked Target and m_graphF.
    const int x1 = at(kCurvesX + 1.1f * W), x2 = at(kCurvesX + 2.2f * W), yRear = at(kCurvesY + 2.2f * H);
    if (car.WheelFL) DrawWheelCurves(kCurvesX, kCurvesY, *m_graphF, *m_graphS, *car.WheelFL);
    if (car.WheelFR) DrawWheelCurves(x1, kCurvesY, *m_graphF, *m_graphS, *car.WheelFR);
    if (car.AntiRollFront) {
        DrawSuspension(x2 + kSuspensionGap, kCurvesY, *car.AntiRollFront);
        DrawStabBarCurve(x2, at(kCurvesY + 1.1f * H), *m_graphStabF, *car.AntiRollFront);
    }
    if (car.WheelRL) DrawWheelCurves(kCurvesX, yRear, *m_graphF, *m_graphS, *car.WheelRL);
    if (car.WheelRR) DrawWheelCurves(x1, yRear, *m_graphF, *m_graphS, *car.WheelRR);
    if (car.AntiRollRear) {
        DrawSuspension(x2 + kSuspensionGap, yRear, *car.AntiRollRear);
        DrawStabBarCurve(x2, at(kCurvesY + 3.3f * H), *m_graphStabR, *car.AntiRollRear);
    }
}

void CarTelemetry::OnGUI() {
    if (!Enabled || !Target || !m_graphF) return;
    // The box ends at x 448, just left of the graphs, which start at kCurvesX.
    engine::Gui::Box(Rect(8, 8, 440, 231), "Telemetry (B to hide)");
    engine::Gui::Label(Rect(16, 28, 600, 205), m_sDescription, m_Style);
    if (Curves) DrawCurvesView();
}

}  // namespace game
