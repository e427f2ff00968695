/*
 * Builds the kit trucks entirely in code, one for each row of the tuning table, and registers a
 * builder for each under its resource path. A request for such a path reaches Build through
 * BuildKitTruck. Build first turns the tuning into a Layout, which the mesh, the colliders, the
 * lights and the wheels all share so that what is seen and what collides stay aligned. It then
 * adds the physics and control components, and calls AddKitBody last, because that looks up the
 * finished parts by path.
 */
#include "content/kit/KitTrucks.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/kit/KitPaths.h"
#include "content/kit/KitTruckBody.h"
#include "content/kit/KitTruckTuning.h"
#include "content/trucks/MeshAssembly.h"
#include "content/trucks/TemplateBuilders.h"
#include "engine/assets/Mesh.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/level/carController.h"
#include "game/vehicle/kit/CarAntiRollBar.h"
#include "game/vehicle/kit/CarControl.h"
#include "game/vehicle/kit/CarExternalInput.h"
#include "game/vehicle/kit/CarFrictionCurve.h"
#include "game/vehicle/kit/CarSettings.h"
#include "game/vehicle/kit/CarWheel.h"
#include "game/vehicle/kit/CarWheelFriction.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
using template_builders::AddBox;
using template_builders::AddMesh;
using template_builders::Child;
using template_builders::MakeMaterial;

// RegisterKitTrucks asks for one path per tuning row, so a truck added to only one of the two
// lists stops the build here.
static_assert(kit_paths::kTruckCount == kKitTruckCount);

constexpr float kGravity = 9.81f;
// The curve values are designed for this physics step.
constexpr float kDesignStep = 0.02f;

// Suspension as front-end A's trucks: the spring's rest point at 70 % of the travel, the truck at rest at 40 %.
constexpr float kSpringTarget = 0.7f;
// Has to stay below kSpringTarget: the difference between them divides in the spring formula of
// AddWheel.
constexpr float kRestExtension = 0.4f;
// Share of critical damping: at 0.5 the body swings a little after a bump and then settles.
constexpr float kDampingRatio = 0.5f;
// A slip demand spins a wheel up by that much in one step, so the wheel's mass decides the force a demand
// asks for. At these shares of what the tyre gives at its peak under the wheel's standing load, a demand
// capped at the peak slip (traction control, anti-lock braking) neither spins nor locks the wheel, also with
// the load that braking moves off the rear and on wet ground; the front wheels, which braking loads, brake
// harder.
constexpr float kFrontDemandShare = 0.65f;
// Tyre forces act this share of the way up to the centre of mass (anti-dive and anti-squat), which keeps
// braking and pulling from moving much load between the axles.
constexpr float kForceHeightShare = 0.7f;
// Also used for the middle wheels, since AddWheel gives the front share to the front axle alone.
constexpr float kRearDemandShare = 0.5f;

// A locked or spinning tyre keeps about half of its peak grip.
const game::CarFrictionCurve kForwardCurve{1000.0f, 3.0f, 200.0f, 0.0f};
const game::CarFrictionCurve kSidewaysCurve{1000.0f, 2.0f, 400.0f, 0.0f};

constexpr float kBrakeMax = 10.0f;
constexpr float kBrakeBalance = 0.45f;
constexpr float kSidewaysDriftFriction = 0.35f;
constexpr float kStaticFrictionMax = 1500.0f;
constexpr float kFrontSidewaysGrip = 0.7f;
constexpr float kRearSidewaysGrip = 0.75f;
constexpr float kRollingFrictionSlip = 0.02f;
// Anti-roll bar force at full extension difference, per kg of truck.
constexpr float kAntiRollPerKg = 6.0f;
constexpr float kAntiRollBias = 0.5f;

constexpr float kFrameHeight = 0.3f;
constexpr float kOverhang = 0.35f;
constexpr float kHoodLength = 0.9f;
constexpr float kHoodHeight = 0.45f;
constexpr float kPanel = 0.06f;
constexpr float kBedWallHeight = 0.45f;
constexpr float kLampSize = 0.16f;

// The order is that of the material list passed with the body mesh in Build: trim, paint, glass,
// lamp. A slot moved here without moving its material there would swap colours. The last entry is
// the number of slots.
enum BodySlot { kTrim, kPaint, kGlass, kLamp, kBodySlots };
// Matches the tyre and rim materials in AddWheel in the same way.
enum WheelSlot { kTyre, kRim, kWheelSlots };

// The signs are multiplied by half the track and half the wheelbase, so 0 puts a wheel midway
// between the axles.
struct WheelPlace {
    const char* name;
    float side;  // −1 left, +1 right
    float axle;  // −1 rear, 0 middle, +1 front
};
// Order matters twice: Build reads the first four as front left, front right, rear left and rear
// right, and a four-wheeled truck stops before the middle pair.
constexpr std::array<WheelPlace, 6> kWheelPlaces = {
    {{"FL", -1, 1}, {"FR", 1, 1}, {"RL", -1, -1}, {"RR", 1, -1}, {"ML", -1, 0}, {"MR", 1, 0}}};

// Main measures of one truck, with the origin on the ground midway between the axles, x to the
// right, y up and z forwards. For the Scout: front 1.3 + 0.4 + 0.35 = 2.05, rear -2.05, frame
// bottom 0.5, deck 0.8, cab from 1.15 back to -0.15, which leaves a bed 1.85 m long.
struct Layout {
    explicit Layout(const KitTruckTuning& s)
        : radius(s.wheelRadius),
          halfTrack(s.track * 0.5f),
          halfBase(s.wheelBase * 0.5f),
          width(s.track + 0.15f),
          front(halfBase + s.wheelRadius + kOverhang),
          rear(-front),
          frameBottom(s.wheelRadius + 0.1f),
          deck(frameBottom + kFrameHeight),
          cabFront(front - kHoodLength),
          cabBack(cabFront - s.cabLength) {}

    // Members are initialised in this order, whatever the order in the constructor, and many are
    // computed from earlier ones: front needs halfBase, deck needs frameBottom, cabBack needs
    // cabFront. Moving one ahead of what it uses would read an unset value.
    float radius, halfTrack, halfBase, width, front, rear, frameBottom, deck, cabFront, cabBack;

    float length() const { return front - rear; }
    float bedFront() const { return cabBack - 0.05f; }
    float bedMiddle() const { return (bedFront() + rear) * 0.5f; }
    float bedLength() const { return bedFront() - rear; }
};

std::shared_ptr<engine::Mesh> BodyMesh(const KitTruckTuning& s, const Layout& l) {
    MeshAssembly body(kBodySlots);
    // Hood, cab and bed stand 5 cm in from the deck's edge on each side.
    const float inner = l.width - 0.1f;
    // The frame rail stops under the deck plate and short of its ends: faces they shared would flicker.
    const float railHeight = kFrameHeight - kPanel;
    body.AddBox(kTrim, {0, l.frameBottom + railHeight * 0.5f, 0},
                {l.width * 0.6f, railHeight, l.length() - 2.0f * kPanel});
    // Hangs below deck height, so its top face is at l.deck, the level on which the cab, the hood
    // and the bed stand.
    AddPanelBox(body, kPaint, {0, l.deck - kPanel * 0.5f, 0}, {l.width, kPanel, l.length()});
    AddPanelBox(body, kPaint, {0, l.deck + kHoodHeight * 0.5f, (l.front + l.cabFront) * 0.5f},
                {inner, kHoodHeight, kHoodLength});
    const float cabMid = (l.cabFront + l.cabBack) * 0.5f;
    AddPanelBox(body, kPaint, {0, l.deck + s.cabHeight * 0.5f, cabMid}, {inner, s.cabHeight, s.cabLength});
    const float glassHeight = s.cabHeight * 0.45f;
    // Puts the top of the glass 6 cm under the roof. On the Scout the roof is at 1.75 m and the
    // glass is 0.43 m high, so its centre comes to 1.48 m.
    const float glassY = l.deck + s.cabHeight - glassHeight * 0.5f - 0.06f;
    // Centred 1 cm in front of the cab, the 6 cm pane sticks out by 4 cm and is sunk by 2 cm, so
    // it shares no face with the paint. The side panes below do the same.
    body.AddBox(kGlass, {0, glassY, l.cabFront + 0.01f}, {inner - 0.2f, glassHeight, kPanel});
    for (float side : {-1.0f, 1.0f}) {
        body.AddBox(kGlass, {side * (inner * 0.5f + 0.01f), glassY, cabMid}, {kPanel, glassHeight, s.cabLength - 0.3f});
        body.AddBox(kLamp, {side * inner * 0.38f, l.deck + kHoodHeight * 0.55f, l.front + 0.02f},
                    {0.22f, 0.14f, kPanel});
        AddPanelBox(body, kPaint, {side * (inner - kPanel) * 0.5f, l.deck + kBedWallHeight * 0.5f, l.bedMiddle()},
                    {kPanel, kBedWallHeight, l.bedLength()});
    }
    // Tailgate and headboard, each moved in by half its thickness so that its outer face ends
    // exactly at the end of the bed.
    for (float z : {l.rear + kPanel * 0.5f, l.bedFront() - kPanel * 0.5f})
        AddPanelBox(body, kPaint, {0, l.deck + kBedWallHeight * 0.5f, z}, {inner, kBedWallHeight, kPanel});
    return body.Build(std::string(s.name) + " kit body");
}

std::shared_ptr<engine::Mesh> WheelMesh(float radius, float width) {
    MeshAssembly wheel(kWheelSlots);
    // Turns the cylinders from standing upright to lying along the axle.
    const Quaternion alongX = Quaternion::Euler(0.0f, 0.0f, 90.0f);
    wheel.Add(kTyre, *engine::MeshBuilder::Cylinder(radius, width, 20), Vector3::zero, alongX);
    // Slightly wider than the tyre, so the rim shows at both ends instead of flickering against
    // the tyre's flat sides: on a 0.28 m tyre it stands out by 5.6 mm each side.
    wheel.Add(kRim, *engine::MeshBuilder::Cylinder(radius * 0.55f, width * 1.04f, 16), Vector3::zero, alongX);
    return wheel.Build("Kit wheel");
}

struct Materials {
    std::shared_ptr<engine::Material> trim, paint, glass, lamp, tyre, rim, brakeGlow;
};

// Tinted and see-through: from the driver's seat the road shows through the windscreen.
std::shared_ptr<engine::Material> GlassMaterial() {
    auto glass = MakeMaterial("Kit glass", {0.35f, 0.55f, 0.65f, 0.6f});
    glass->transparent = true;
    return glass;
}

Materials MakeMaterials(const KitTruckTuning& s) {
    return {MakeMaterial("Kit trim", {0.15f, 0.15f, 0.16f}),
            MakeMaterial(std::string("Kit body paint of the ") + s.name, s.paint),
            GlassMaterial(),
            MakeMaterial("Kit lamp", {1.0f, 0.95f, 0.75f}),
            MakeMaterial("Kit tyre", {0.08f, 0.08f, 0.08f}),
            MakeMaterial("Kit rim", {0.65f, 0.65f, 0.68f}),
            MakeMaterial("Kit brake glow", {1.0f, 0.1f, 0.05f})};
}

// Bounds the wheel loop in Build and divides the truck's mass into the load per wheel, so the
// springs and wheel masses of the six-wheeler are sized for a sixth each.
int WheelCount(const KitTruckTuning& s) { return s.middleWheels ? 6 : 4; }

// See kFrontDemandShare: the wheel's inertia against the tyre's secant stiffness at its peak.
float WheelMass(const KitTruckTuning& s, float share) {
    const engine::Vector2 peak = game::CarWheelFriction::GetPeakValue(
        game::CarWheelFriction::MCforward, kForwardCurve.grip, kForwardCurve.gripRange, kForwardCurve.drift);
    // Assumes that all wheels carry the same load: 1500 / 4 = 375 kg on the Scout, 2300 / 6 = 383
    // kg on the Mule.
    const float loadMass = s.mass / static_cast<float>(WheelCount(s));
    // peak.y / peak.x is the curve's height at its peak over the slip where the peak lies. Before
    // that ratio, a front wheel of the Scout gives 0.65 * 0.16 * 0.02 * 375 = 0.78 and a rear one
    // 0.6. A change to the curve, the radius or the truck's mass therefore changes the wheel mass
    // as well.
    return share * s.wheelRadius * s.wheelRadius * kDesignStep * loadMass * peak.y / peak.x;
}

struct Curves {
    std::shared_ptr<game::CarFrictionCurve> forward, sideways;
};

game::CarWheel* AddWheel(GameObject& wheels, GameObject& visuals, const WheelPlace& place, const KitTruckTuning& s,
                         const Layout& l, const Curves& curves, const Materials& m) {
    const float restExtension = kRestExtension * s.suspensionDistance;
    // The wheel hangs below its collider by the suspension's extension, so the collider sits that
    // much above the wheel's centre. On the Scout 0.4 * 0.3 = 0.12 m is added to the 0.40 m
    // radius: with the hub at 0.52 m the tyre just touches the ground and the truck starts without
    // a drop or a jump.
    const Vector3 at{place.side * l.halfTrack, l.radius + restExtension, place.axle * l.halfBase};
    GameObject* object = Child(wheels, place.name, at);
    auto* collider = object->AddComponent<engine::WheelCollider>();
    const float loadMass = s.mass / static_cast<float>(WheelCount(s));
    collider->radius = s.wheelRadius;
    collider->mass = WheelMass(s, place.axle > 0 ? kFrontDemandShare : kRearDemandShare);
    collider->suspensionDistance = s.suspensionDistance;
    collider->forceAppPointDistance = kForceHeightShare * s.centerOfMassHeight;
    collider->suspensionSpring.targetPosition = kSpringTarget;
    // Chosen so that the spring carries the wheel's load exactly at the rest extension. For the
    // Scout, 375 * 9.81 = 3679 N over 0.3 * 0.3 = 0.09 m gives 40875 N/m.
    collider->suspensionSpring.spring = loadMass * kGravity / ((kSpringTarget - kRestExtension) * s.suspensionDistance);
    // Critical damping is 2 * sqrt(spring * mass), so this has to follow the spring line. The
    // Scout gets about 3915 N s/m.
    collider->suspensionSpring.damper = kDampingRatio * 2.0f * std::sqrt(collider->suspensionSpring.spring * loadMass);
    auto* wheel = object->AddComponent<game::CarWheel>();
    // All wheels and the car itself hold the same two curve objects, so changing a curve through
    // one of them changes it for the whole truck.
    wheel->ForwardWheelFriction = curves.forward;
    wheel->SidewaysWheelFriction = curves.sideways;

    // The visible wheel lives in a separate branch and has no collider. Its pivot starts at the
    // wheel's resting centre, one radius above the ground, and AddVisuals later finds it by path,
    // so the names count.
    GameObject* pivot = Child(visuals, place.name, {at.x, l.radius, at.z});
    AddMesh(*Child(*pivot, "Mesh", Vector3::zero), WheelMesh(s.wheelRadius, s.wheelWidth), {m.tyre, m.rim});
    return wheel;
}

// The cab's collider is a mesh so that dents can move it; on the moving body it collides as its convex hull.
engine::MeshCollider* AddBodyColliders(GameObject& root, const KitTruckTuning& s, const Layout& l) {
    AddBox(root, "Chassis", {0, l.frameBottom + kFrameHeight * 0.5f, 0}, {l.width - 0.2f, kFrameHeight, l.length()});
    // Runs from the back of the cab to the nose, so one convex box covers cab and hood together:
    // 1.3 + 0.9 = 2.2 m on the Scout.
    const float cabLength = l.front - l.cabBack;
    GameObject* cab =
        Child(root, kit_paths::kCabCollider, {0, l.deck + s.cabHeight * 0.4f, l.cabBack + cabLength * 0.5f});
    auto* collider = cab->AddComponent<engine::MeshCollider>();
    collider->SetConvex(true);
    collider->SetSharedMesh(engine::MeshBuilder::Box({l.width - 0.1f, s.cabHeight * 0.8f, cabLength}));
    return collider;
}

constexpr float kMirrorSize = 0.18f;
constexpr float kSteeringWheelRadius = 0.19f;
constexpr float kSteeringColumnTilt = -25.0f;

// Mirrors beside the cab (loose pieces that dents knock about) and the steering wheel behind the windscreen.
KitBodyPieces AddCabFittings(GameObject& body, const KitTruckTuning& s, const Layout& l, const Materials& m) {
    // Comes back incomplete: Build still has to fill in the body mesh and the cab collider before
    // AddKitBody uses it.
    KitBodyPieces pieces;
    const float inner = l.width - 0.1f;
    const float mirrorY = l.deck + s.cabHeight * 0.6f;
    for (float side : {-1.0f, 1.0f}) {
        GameObject* mirror =
            Child(body, side < 0 ? "MirrorL" : "MirrorR", {side * (inner * 0.5f + 0.12f), mirrorY, l.cabFront - 0.1f});
        AddMesh(*mirror, engine::MeshBuilder::Box({0.05f, kMirrorSize * 1.4f, kMirrorSize}), {m.trim});
        pieces.nodes.push_back(mirror->transform());
    }
    // Left of the middle and 0.6 m behind the windscreen. The cameras and the steering wheel are
    // placed from this point, so moving it moves them too.
    pieces.driverSeat = {-inner * 0.22f, l.deck + s.cabHeight * 0.55f, l.cabFront - 0.6f};
    GameObject* column = Child(body, "SteeringColumn", pieces.driverSeat + Vector3{0, -0.05f, 0.35f});
    column->transform()->SetLocalRotation(Quaternion::Euler(kSteeringColumnTilt, 0, 0));
    // The tilt stays on the column, so the wheel can be turned about its own axis without losing
    // it.
    GameObject* wheel = Child(*column, "SteeringWheel", Vector3::zero);
    MeshAssembly disc(1);
    // Stands the disc up so that its axis runs along the column.
    disc.Add(0, *engine::MeshBuilder::Cylinder(kSteeringWheelRadius, 0.04f, 16), Vector3::zero,
             Quaternion::Euler(90, 0, 0));
    // A bar a little longer than the disc's diameter, 0.399 m against 0.38 m, and thicker than the
    // disc. It makes the turning visible, which a plain round disc would not.
    disc.AddBox(0, Vector3::zero, {kSteeringWheelRadius * 2.1f, 0.05f, 0.05f});
    AddMesh(*wheel, disc.Build("Kit steering wheel"), {m.trim});
    pieces.steeringWheel = wheel->transform();
    pieces.lookAt = {0, l.deck + s.cabHeight * 0.5f, 0};
    pieces.length = l.length();
    return pieces;
}

void AddLoadBed(GameObject& root, const Layout& l) {
    // The walls below have the same sizes and places as the painted ones in BodyMesh, only
    // measured from this node. A change to one set has to be made in the other, or the load would
    // rest against something unseen.
    GameObject* bed = Child(root, "LoadBed", {0, l.deck, l.bedMiddle()});
    const float inner = l.width - 0.1f;
    const float wallY = kBedWallHeight * 0.5f;
    const float half = l.bedLength() * 0.5f;
    AddBox(*bed, "WallL", {-(inner - kPanel) * 0.5f, wallY, 0}, {kPanel, kBedWallHeight, l.bedLength()});
    AddBox(*bed, "WallR", {(inner - kPanel) * 0.5f, wallY, 0}, {kPanel, kBedWallHeight, l.bedLength()});
    AddBox(*bed, "Headboard", {0, wallY, half - kPanel * 0.5f}, {inner, kBedWallHeight, kPanel});
    AddBox(*bed, "Tailgate", {0, wallY, -half + kPanel * 0.5f}, {inner, kBedWallHeight, kPanel});
    // Up to a little over the walls: a load that leaves this box has fallen off.
    const float height = kBedWallHeight + 0.6f;
    // Fits between the walls and starts at the deck: 1.53 m wide, 1.73 m long and 1.05 m high on
    // the Scout.
    engine::BoxCollider* trigger =
        AddBox(*bed, "CargoTrigger", {0, height * 0.5f, 0}, {inner - 2 * kPanel, height, l.bedLength() - 2 * kPanel});
    // As a trigger it notices the load without pushing it, and AddVisuals leaves it out of its
    // list of solid boxes.
    trigger->SetIsTrigger(true);
}

// Two kinds of brake light: the flares are switched as components, the glowing boxes as whole
// objects.
struct Lights {
    engine::LensFlare *left, *right;
    GameObject *glowLeft, *glowRight;
};

Lights AddLights(GameObject& root, const Layout& l, const Materials& m) {
    GameObject* lights = Child(root, "Lights", Vector3::zero);
    Lights out{};
    for (float side : {-1.0f, 1.0f}) {
        const bool left = side < 0.0f;
        // The box is 6 cm deep and centred 3 cm behind the rear end, so it sits flush against the
        // truck's tail.
        const Vector3 at{side * (l.width - 0.1f) * 0.38f, l.deck - 0.1f, l.rear - 0.03f};
        auto* flare = Child(*lights, left ? "BrakeLightL" : "BrakeLightR", at)->AddComponent<engine::LensFlare>();
        flare->color = {1.0f, 0.1f, 0.05f};
        // Flare and glow both start dark; the car and its external input get them from Build.
        flare->SetEnabled(false);
        GameObject* glow = Child(*lights, left ? "BrakeGlowL" : "BrakeGlowR", at);
        AddMesh(*glow, engine::MeshBuilder::Box({kLampSize, kLampSize * 0.7f, kPanel}), {m.brakeGlow});
        glow->SetActive(false);
        (left ? out.left : out.right) = flare;
        (left ? out.glowLeft : out.glowRight) = glow;
    }
    return out;
}

// Values from the tuning row differ by truck, while the k constants apply to the whole range. A
// constant that should vary has to become a column of the table first.
void Tune(game::CarControl& car, const KitTruckTuning& s) {
    car.optimized = true;
    car.reverseRequiresStop = true;
    // Ready to drive off: a touch controller never changes the gear on its own.
    car.gearInput = 1;
    car.steerMax = s.steerMax;
    car.motorMax = s.motorMax;
    car.brakeMax = kBrakeMax;
    car.motorPerformancePeak = s.performancePeak;
    car.brakeForceFactor = s.brakeForceFactor;
    car.brakeBalance = kBrakeBalance;
    car.sidewaysDriftFriction = kSidewaysDriftFriction;
    car.staticFrictionMax = kStaticFrictionMax;
    car.frontSidewaysGrip = kFrontSidewaysGrip;
    car.rearSidewaysGrip = kRearSidewaysGrip;
    car.airDrag = s.airDrag;
    car.frictionDrag = s.frictionDrag;
    car.rollingFrictionSlip = kRollingFrictionSlip;
    car.tractionV3 = true;
    car.maxSpeed = s.maxSpeed;
}

void AddSettings(GameObject& root, const KitTruckTuning& s) {
    auto* settings = root.AddComponent<game::CarSettings>();
    settings->description = s.description;
    // The has... flags say what the truck is fitted with; the line below switches the same aids on
    // from the start.
    settings->hasABS = settings->hasTC = settings->hasESP = true;
    settings->abs = settings->tc = settings->esp = true;
    settings->hasTractionModes = s.hasTractionModes;
    settings->mainTractionAxle = s.mainTractionAxle;
    // Equal to the main axle, so a truck starts in its basic drive: 1, the rear axle, in every row
    // of the table.
    settings->tractionAxle = s.mainTractionAxle;
    settings->hasVariableStabilizer = true;
    settings->stabilizerFactor = 1.0f;
    settings->espLevel = s.espLevel;
}

GameObject* Build(int index, const KitTruckTuning& s) {
    const Layout l(s);
    const Materials m = MakeMaterials(s);
    GameObject* root = GameObject::Create(std::string("KitTruck") + std::to_string(index));
    root->tag = "Player";
    // Springs, wheel masses and anti-roll bars are computed from this same mass, so changing it
    // here alone would leave the truck sagging or riding high.
    root->AddComponent<engine::Rigidbody>()->SetMass(s.mass);

    GameObject* body = Child(*root, kit_paths::kBody, Vector3::zero);
    AddMesh(*body, BodyMesh(s, l), {m.trim, m.paint, m.glass, m.lamp});
    KitBodyPieces pieces = AddCabFittings(*body, s, l, m);
    // The filter comes from the AddMesh call above, so it can only be fetched after it.
    pieces.body = body->GetComponent<engine::MeshFilter>();
    pieces.cab = AddBodyColliders(*root, s, l);
    AddLoadBed(*root, l);
    GameObject* centerOfMass = Child(*root, "CenterOfMass", {0, s.centerOfMassHeight, 0});

    auto* car = root->AddComponent<game::CarControl>();
    Tune(*car, s);
    car->CenterOfMass = centerOfMass->transform();
    // Copies of the constants made for each truck, so a change to one truck's curves does not
    // reach the others.
    const Curves curves{std::make_shared<game::CarFrictionCurve>(kForwardCurve),
                        std::make_shared<game::CarFrictionCurve>(kSidewaysCurve)};
    car->ForwardWheelFriction = curves.forward;
    car->SidewaysWheelFriction = curves.sideways;

    GameObject* wheels = Child(*root, "Wheels", Vector3::zero);
    GameObject* visuals = Child(*root, "WheelMeshes", Vector3::zero);
    std::vector<game::CarWheel*> made;
    made.reserve(static_cast<std::size_t>(WheelCount(s)));
    for (int i = 0; i < WheelCount(s); ++i)
        made.push_back(AddWheel(*wheels, *visuals, kWheelPlaces[static_cast<std::size_t>(i)], s, l, curves, m));
    // Relies on the order of kWheelPlaces. A middle pair, if there is one, is at 4 and 5 and is
    // not given to the car here; AddVisuals hands it to the visuals.
    car->WheelFL = made[0];
    car->WheelFR = made[1];
    car->WheelRL = made[2];
    car->WheelRR = made[3];

    // Joins the two wheels of one axle. The force grows with the truck's mass: 1500 * 6 = 9000 for
    // the Scout and 14400 for the Goliath. The middle axle of the six-wheeler gets no bar.
    const auto bar = [&](game::CarWheel* left, game::CarWheel* right) {
        auto* b = root->AddComponent<game::CarAntiRollBar>();
        b->WheelL = left->GetComponent<engine::WheelCollider>();
        b->WheelR = right->GetComponent<engine::WheelCollider>();
        b->AntiRoll = s.mass * kAntiRollPerKg;
        b->AntiRollBias = kAntiRollBias;
        return b;
    };
    car->AntiRollFront = bar(made[0], made[1]);
    car->AntiRollRear = bar(made[2], made[3]);

    const Lights lights = AddLights(*root, l, m);
    car->LightBL = lights.left;
    car->LightBR = lights.right;
    AddSettings(*root, s);
    auto* external = root->AddComponent<game::CarExternalInput>();
    external->left_far = lights.glowLeft;
    external->right_far = lights.glowRight;
    // Added ready for use but switched off, with the glow boxes already assigned.
    external->SetEnabled(false);
    // Has to stay after the wheels, the pivots and the load bed: the paths would otherwise find
    // nothing and the bed walls would be missing from the ignored colliders.
    AddKitBody(*root, pieces);
    return root;
}

}  // namespace

// Gives null for an index outside the table, so callers must be ready for that; valid ones run
// from 0 to 4.
GameObject* BuildKitTruck(int index) {
    if (index < 0 || index >= kKitTruckCount) return nullptr;
    return Build(index, kKitTruckTunings[static_cast<std::size_t>(index)]);
}

void RegisterKitTrucks() {
    // A hook shared by all cars, not set per truck. The test keeps a second call on the same car
    // from adding the component twice.
    game::CarControl::EnsureStopComponent = [](GameObject& car) {
        if (!car.GetComponent<game::carController>()) car.AddComponent<game::carController>();
    };
    // Only the builder is stored here; the truck is made when the builder runs. The index is
    // captured by value because the loop variable is gone by then.
    for (int i = 0; i < kKitTruckCount; ++i)
        engine::Resources::Register(kit_paths::Truck(i), [i] { return BuildKitTruck(i); });
}

}  // namespace content
