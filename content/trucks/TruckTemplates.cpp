/*
 * Builds a whole truck in code from one row of tuning. Layout turns the row into shared
 * dimensions, and the Add functions use them to hang the body, colliders, wheels, sounds, load and
 * pick-up trigger under one root. Heights count up from the ground at y = 0, x runs to the right
 * and z forward. The running gear needs the controller and the rig to exist first, since it fills
 * the wheel lists of both. RegisterTrucks pairs each resource path with a function that builds
 * that truck.
 */
#include "content/trucks/TruckTemplates.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/audio/MenuAudioClips.h"
#include "content/trucks/MeshAssembly.h"
#include "content/trucks/TemplateBuilders.h"
#include "content/trucks/TruckSounds.h"
#include "content/trucks/TruckTuning.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/level/CoinCollector.h"
#include "game/level/Item.h"
#include "game/shared/SceneNames.h"
#include "game/vehicle/truck/OffroadCarController.h"
#include "game/vehicle/truck/RotateWheel.h"
#include "game/vehicle/truck/SuspensionOffroadCar.h"
#include "game/vehicle/truck/TruckAudio.h"
#include "game/vehicle/truck/TruckColor.h"
#include "game/vehicle/truck/VehicleHorn.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
using game::scene_names::kCargoTag;
using game::scene_names::kPlayerTag;
using game::scene_names::TruckPath;
using template_builders::AddBox;
using template_builders::AddMesh;
using template_builders::Child;
using template_builders::MakeMaterial;

// Used to size the springs; under a different physics gravity the truck would not settle at
// kRestExtension.
constexpr float kGravity = 9.81f;

// Suspension: the spring's rest point sits at 70 % of the travel and a truck at rest hangs at 40 %, with
// somewhat under half of critical damping, so it settles after a bump or two.
constexpr float kSpringTarget = 0.7f;
constexpr float kRestExtension = 0.4f;
constexpr float kDampingRatio = 0.45f;
constexpr float kWheelMass = 30.0f;
// Wheel forces act this share of the radius above the contact: the body rolls less in hard turns.
constexpr float kForceHeightPerRadius = 0.8f;
constexpr float kKnuckleDegreesPerSecond = 150.0f;
constexpr float kAngularDrag = 0.1f;
// The mass centre sits at this share of the wheel radius above the ground, below the frame.
constexpr float kCenterOfMassPerRadius = 0.9f;

constexpr float kFrameHeight = 0.35f;
constexpr float kFrameOverhang = 0.25f;  // frame beyond the wheels, front and rear
constexpr float kHoodLength = 0.95f;
constexpr float kHoodHeight = 0.45f;
constexpr float kWheelArchGap = 0.12f;
constexpr float kPanel = 0.06f;  // thickness of walls, glass and fenders
constexpr float kTriggerClearance = 0.35f;
// The wheel mesh is made at this radius and unit width; the rig's scale sizes it.
constexpr float kWheelMeshRadius = game::SuspensionOffroadCar::kColliderRadiusPerSize;

// The order is the submesh order of the body mesh and must match the material list that Build
// passes to AddMesh. A new slot goes before kBodySlots, which is the count, and needs its material
// at the same place in that list.
enum BodySlot { kTrim, kPaint, kGlass, kLamp, kTailLamp, kBodySlots };
// Pairs in the same way with the tyre and rim materials in BuildWheel.
enum WheelSlot { kTyre, kRim, kWheelSlots };
// The front corners must come first: BuildRunningGear gives each rear wheel a front one to follow,
// which has to be built by then. kCornerNames uses the same order.
enum Corner { kFrontLeft, kFrontRight, kRearLeft, kRearRight, kCorners };
constexpr std::array<const char*, kCorners> kCornerNames = {"FL", "FR", "RL", "RR"};

bool IsFront(int corner) { return corner == kFrontLeft || corner == kFrontRight; }
float Side(int corner) { return corner == kFrontLeft || corner == kRearLeft ? -1.0f : 1.0f; }

// The dimensions that the template's parts share, derived from the truck's tuning.
struct Layout {
    // Members are initialised in the order of their declaration, not of this list, so halfBase
    // must stay declared before front, front before rear and cabFront, and frameBottom before
    // deck. The first truck (wheel base 2.6, radius 0.42, cab 1.3) gets front 1.97, frameBottom
    // 0.47, deck 0.82, cabFront 1.02, cabBack -0.28 and restExtension 0.14.
    explicit Layout(const TruckTuning& s)
        : radius(s.wheelRadius),
          halfTrack(s.track * 0.5f),
          halfBase(s.wheelBase * 0.5f),
          bodyWidth(s.track + 0.1f),
          front(halfBase + s.wheelRadius + kFrameOverhang),
          rear(-front),
          frameBottom(s.wheelRadius + 0.05f),
          deck(frameBottom + kFrameHeight),
          cabFront(front - kHoodLength),
          cabBack(cabFront - s.cabLength),
          restExtension(kRestExtension * s.suspensionDistance) {}

    float radius, halfTrack, halfBase, bodyWidth, front, rear, frameBottom, deck, cabFront, cabBack, restExtension;

    float length() const { return front - rear; }
    // The wheel's centre at rest, one radius above the ground: (-0.8, 0.42, 1.3) for the first
    // truck's front left wheel.
    Vector3 WheelCenter(int corner) const {
        return {Side(corner) * halfTrack, radius, IsFront(corner) ? halfBase : -halfBase};
    }
};

// The hood fills the stretch from front to cabFront, and the cab the one from there to cabBack.
// Glass slabs are centred 0.01 outside the cab's faces: being 0.06 thick, they sink 0.02 into the
// panel and stand out 0.04, so no glass face shares a plane with the paint and flickers.
void AddCab(MeshAssembly& body, const TruckTuning& s, const Layout& l) {
    const float width = l.bodyWidth - 0.1f;
    const float cabMid = (l.cabFront + l.cabBack) * 0.5f;
    const float cabTop = l.deck + s.cabHeight;
    body.AddBox(kPaint, {0, l.deck + kHoodHeight * 0.5f, (l.front + l.cabFront) * 0.5f},
                {width, kHoodHeight, kHoodLength});
    body.AddBox(kPaint, {0, l.deck + s.cabHeight * 0.5f, cabMid}, {width, s.cabHeight, s.cabLength});
    // Glass over the upper part of the cab: windscreen, rear window and the side windows.
    const float glassHeight = s.cabHeight * 0.45f;
    // Leaves a strip of 0.06 between the top edge of the windscreen and the roof.
    const float glassY = cabTop - glassHeight * 0.5f - 0.06f;
    body.AddBox(kGlass, {0, glassY, l.cabFront + 0.01f}, {width - 0.2f, glassHeight, kPanel});
    body.AddBox(kGlass, {0, glassY, l.cabBack - 0.01f}, {width - 0.3f, glassHeight * 0.8f, kPanel});
    for (float side : {-1.0f, 1.0f})
        body.AddBox(kGlass, {side * (width * 0.5f + 0.01f), glassY, cabMid}, {kPanel, glassHeight, s.cabLength - 0.3f});
    body.AddBox(kTrim, {0, l.deck + kHoodHeight * 0.45f, l.front + 0.02f}, {width * 0.6f, kHoodHeight * 0.6f, kPanel});
    // The lamps begin just outside the trim panel: at width 1.6 the panel ends at 0.48 and a lamp
    // starts at 0.498. Below a width of 1.375 they would overlap.
    for (float side : {-1.0f, 1.0f})
        body.AddBox(kLamp, {side * width * 0.38f, l.deck + kHoodHeight * 0.55f, l.front + 0.03f},
                    {0.22f, 0.14f, kPanel});
}

// The bed takes the length that the cab leaves over, so a longer cab shortens it. On the first
// truck it runs from -0.33 back to -1.97, which is 1.64 long. The cab must leave some room, or the
// length turns negative.
void AddBed(MeshAssembly& body, const TruckTuning& s, const Layout& l) {
    const float width = l.bodyWidth - 0.1f;
    const float bedFront = l.cabBack - 0.05f;
    const float bedLength = bedFront - l.rear;
    const float bedMid = (bedFront + l.rear) * 0.5f;
    const float wallY = l.deck + s.bedWallHeight * 0.5f;
    // Moved in by half a panel, so the walls' outer faces end exactly at the body's width.
    for (float side : {-1.0f, 1.0f})
        body.AddBox(kPaint, {side * (width - kPanel) * 0.5f, wallY, bedMid}, {kPanel, s.bedWallHeight, bedLength});
    body.AddBox(kPaint, {0, wallY, l.rear + kPanel * 0.5f}, {width, s.bedWallHeight, kPanel});
    body.AddBox(kPaint, {0, wallY, bedFront - kPanel * 0.5f}, {width, s.bedWallHeight, kPanel});
    for (float side : {-1.0f, 1.0f})
        body.AddBox(kTailLamp, {side * width * 0.38f, l.deck - 0.1f, l.rear - 0.02f}, {0.18f, 0.12f, kPanel});
    // Parts that trucks without a roll bar also need belong above this return.
    if (!s.rollBar) return;
    const float barTop = l.deck + s.cabHeight + 0.25f;
    const float barZ = bedFront - 0.25f;
    for (float side : {-1.0f, 1.0f})
        body.AddBox(kTrim, {side * (width * 0.5f - 0.12f), (l.deck + barTop) * 0.5f, barZ},
                    {0.1f, barTop - l.deck, 0.1f});
    // Ends flush with the posts: they are centred 0.12 in from the side and reach 0.05 further
    // out, which leaves 0.07 on each side.
    body.AddBox(kTrim, {0, barTop, barZ}, {width - 0.14f, 0.1f, 0.1f});
}

void AddFrame(MeshAssembly& body, const TruckTuning& s, const Layout& l) {
    for (float side : {-1.0f, 1.0f})
        body.AddBox(kTrim, {side * l.halfTrack * 0.55f, l.frameBottom + kFrameHeight * 0.5f, 0},
                    {0.16f, kFrameHeight, l.length()});
    // The top face of this floor lies exactly at deck, the height from which the cab, the bed
    // walls and the crate are measured.
    body.AddBox(kPaint, {0, l.deck - kPanel * 0.5f, 0}, {l.bodyWidth - 0.1f, kPanel, l.length()});
    // The bumpers start at the frame's ends and reach 0.2 beyond them; length() does not include
    // them.
    for (float z : {l.front + 0.1f, l.rear - 0.1f})
        body.AddBox(kTrim, {0, l.frameBottom + 0.1f, z}, {l.bodyWidth, 0.2f, 0.2f});
    // Fenders over the wheels.
    for (int corner = 0; corner < kCorners; ++corner) {
        const Vector3 c = l.WheelCenter(corner);
        // The height is that of the panel's middle, so its underside clears the top of a resting
        // wheel by 0.09.
        body.AddBox(kPaint, {c.x, 2.0f * l.radius + kWheelArchGap, c.z},
                    {s.wheelWidth + 0.12f, kPanel, 2.0f * l.radius + 0.25f});
    }
}

// Made anew for each truck, because the dimensions come from its tuning. The order of the three
// calls is free, as each box names its own slot.
std::shared_ptr<engine::Mesh> BodyMesh(const TruckTuning& s, const Layout& l) {
    MeshAssembly body(kBodySlots);
    AddFrame(body, s, l);
    AddCab(body, s, l);
    AddBed(body, s, l);
    return body.Build(std::string(s.name) + " body");
}

// Axle along the wheel object's z; spokes so the spin shows.
std::shared_ptr<engine::Mesh> WheelMesh() {
    // One mesh serves the wheels of all trucks, which works because it holds no truck's
    // dimensions. A change to it shows on every wheel.
    static const std::shared_ptr<engine::Mesh> mesh = [] {
        MeshAssembly wheel(kWheelSlots);
        // The cylinder stands along y; a quarter turn about x lays it along z.
        const Quaternion alongZ = Quaternion::Euler(90.0f, 0.0f, 0.0f);
        wheel.Add(kTyre, *engine::MeshBuilder::Cylinder(kWheelMeshRadius, 1.0f, 20), Vector3::zero, alongZ);
        // The rim is a little wider than the tyre (1.04 against 1.0) and the spokes wider still
        // (1.06), so each shows in front of the other instead of lying in the same plane. The
        // spokes reach 0.85 of the radius, past the rim's 0.55.
        wheel.Add(kRim, *engine::MeshBuilder::Cylinder(kWheelMeshRadius * 0.55f, 1.04f, 16), Vector3::zero, alongZ);
        wheel.AddBox(kRim, Vector3::zero, {0.06f, kWheelMeshRadius * 1.7f, 1.06f});
        wheel.AddBox(kRim, Vector3::zero, {kWheelMeshRadius * 1.7f, 0.06f, 1.06f});
        return wheel.Build("Truck wheel");
    }();
    return mesh;
}

// Built around zero to match the collider that AddLoad makes with the same size. The batten stands
// out 0.02 beyond it on each side.
std::shared_ptr<engine::Mesh> CrateMesh(const Vector3& size) {
    MeshAssembly crate(1);
    crate.AddBox(0, Vector3::zero, size);
    // Battens round the middle and the ends.
    crate.AddBox(0, Vector3::zero, {size.x + 0.04f, 0.08f, size.z + 0.04f});
    return crate.Build("Crate");
}

// Each truck gets its own set, so repainting one leaves the others as they are. Within a truck the
// parts share them: springs, axles and transfer case all use axle.
struct Materials {
    std::shared_ptr<engine::Material> trim, paint, glass, lamp, tailLamp, tyre, rim, axle, crate;
};

// The values must follow the order of the struct's fields. All have the same type, so a swapped
// pair would still compile and only show as wrong colours. The paint's prefix has 24 characters
// including the last space, so the first 23 are the same for every truck.
Materials MakeMaterials(const TruckTuning& s) {
    // The paint is found by its name's first 23 characters, so its name is longer than that.
    return {MakeMaterial("Truck trim", s.trim),
            MakeMaterial(std::string("Truck body paint of the ") + s.name, s.paint),
            MakeMaterial("Truck glass", {0.35f, 0.55f, 0.65f}),
            MakeMaterial("Truck lamp", {1.0f, 0.95f, 0.75f}),
            MakeMaterial("Truck tail lamp", {0.85f, 0.05f, 0.05f}),
            MakeMaterial("Truck tyre", {0.08f, 0.08f, 0.08f}),
            MakeMaterial("Truck rim", {0.65f, 0.65f, 0.68f}),
            MakeMaterial("Truck axle", {0.25f, 0.25f, 0.27f}),
            MakeMaterial("Truck crate", {0.62f, 0.45f, 0.25f})};
}

// The collider sits above the wheel's resting centre by the rest extension, because the wheel
// hangs down from it: 0.42 + 0.14 = 0.56 high on the first truck. The radius is not set here; that
// is left to the rig's OnValidate at the end of BuildRunningGear.
engine::WheelCollider* AddWheelCollider(GameObject& holder, int corner, const TruckTuning& s, const Layout& l) {
    const Vector3 center = l.WheelCenter(corner);
    GameObject* object = Child(holder, kCornerNames[corner], {center.x, l.radius + l.restExtension, center.z});
    auto* wheel = object->AddComponent<engine::WheelCollider>();
    const float cornerMass = s.mass / static_cast<float>(kCorners);
    wheel->mass = kWheelMass;
    wheel->suspensionDistance = s.suspensionDistance;
    wheel->forceAppPointDistance = kForceHeightPerRadius * s.wheelRadius;
    wheel->suspensionSpring.targetPosition = kSpringTarget;
    // At rest the spring is 0.3 of the travel away from its target and must carry a quarter of the
    // weight there. For the first truck that is 325 * 9.81 / (0.3 * 0.35), about 30364 N/m. The
    // travel must be above zero and kRestExtension below kSpringTarget, or the stiffness is
    // infinite or negative.
    wheel->suspensionSpring.spring = cornerMass * kGravity / ((kSpringTarget - kRestExtension) * s.suspensionDistance);
    // Critical damping is 2 * sqrt(spring * mass), so this needs the spring from the line above.
    // The first truck gets 0.45 * 2 * sqrt(30364 * 325), about 2827.
    wheel->suspensionSpring.damper = kDampingRatio * 2.0f * std::sqrt(wheel->suspensionSpring.spring * cornerMass);
    wheel->forwardFriction = {1.0f, 1000.0f, 2.0f, 600.0f, 1.0f};
    wheel->sidewaysFriction = {1.0f, 900.0f, 2.0f, 500.0f, 1.0f};
    return wheel;
}

// The visible wheel: a steering joint that spins, and the wheel on it turned so its axle lies along x.
game::OffroadWheel BuildWheel(GameObject& parent, const Vector3& center, int corner, const Materials& m) {
    // Only the joint and the wheel are filled in here. The callers add the collider, its default
    // position and the spring, and for a front wheel the knuckle.
    game::OffroadWheel record;
    GameObject* joint = Child(parent, std::string(kCornerNames[corner]) + " Joint", center);
    GameObject* wheel = Child(*joint, std::string(kCornerNames[corner]) + " Wheel", Vector3::zero);
    // A quarter turn about y brings the mesh's axle from z to x.
    wheel->transform()->SetLocalRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    AddMesh(*wheel, WheelMesh(), {m.tyre, m.rim});
    record.SteeringJoint1 = joint;
    record.Wheel = wheel;
    return record;
}

// Takes its name from record.Wheel, so BuildWheel must have run. The spring hangs on the root and
// not on the joint, so it neither steers nor spins with the wheel. It is centred at 0.775 of the
// wheel's x, halfway between the wheel and a point at 0.55 of it.
void AddSuspensionSpring(GameObject& root, game::OffroadWheel& record, const Vector3& center, const Layout& l,
                         const Materials& m) {
    const float inner = center.x * 0.55f;
    GameObject* spring =
        Child(root, record.Wheel->name + " Spring", {(center.x + inner) * 0.5f, (l.deck + l.radius) * 0.5f, center.z});
    AddMesh(*spring, engine::MeshBuilder::Cylinder(0.07f, l.deck - l.radius, 10), {m.axle});
    // The sign mirrors the tilt, so the left and right springs lean opposite ways.
    spring->transform()->SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, 20.0f * (center.x > 0 ? -1.0f : 1.0f)));
    record.Spring = spring;
}

// The turn about z lays the upright cylinder across the truck. Its length is the track less 0.2,
// so it ends 0.1 short of each wheel's centre.
GameObject* AddAxle(GameObject& root, const char* name, float z, const Layout& l, const Materials& m) {
    GameObject* axle = Child(root, name, {0, l.radius, z});
    axle->transform()->SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, 90.0f));
    AddMesh(*axle, engine::MeshBuilder::Cylinder(0.07f, l.halfTrack * 2.0f - 0.2f, 10), {m.axle});
    return axle;
}

game::OffroadWheel AddFrontWheel(GameObject& root, GameObject& holder, int corner, engine::WheelCollider& collider,
                                 const Layout& l, const Materials& m) {
    // The knuckle takes the wheel's position, and the joint and wheel below it stay at zero, so
    // turning the knuckle swings the wheel about its own centre.
    const Vector3 center = l.WheelCenter(corner);
    GameObject* knuckle = Child(holder, std::string(kCornerNames[corner]) + " Knuckle", center);
    game::OffroadWheel record = BuildWheel(*knuckle, Vector3::zero, corner, m);
    record.wheelCollider = &collider;
    record.Knuckle = knuckle;
    record.WheelColliderDefPos = collider.transform()->localPosition();
    AddSuspensionSpring(root, record, center, l, m);
    return record;
}

// The rear wheels have no knuckle and turn with the front wheel of their side.
game::OffroadWheel AddRearWheel(GameObject& root, GameObject& holder, int corner, engine::WheelCollider& collider,
                                engine::Transform* leader, const Layout& l, const Materials& m) {
    // With no knuckle above it, the joint itself carries the wheel's position.
    const Vector3 center = l.WheelCenter(corner);
    game::OffroadWheel record = BuildWheel(holder, center, corner, m);
    record.wheelCollider = &collider;
    record.WheelColliderDefPos = collider.transform()->localPosition();
    AddSuspensionSpring(root, record, center, l, m);
    record.SteeringJoint1->AddComponent<game::RotateWheel>()->followTran = leader;
    return record;
}

void AddAxlesAndCenter(GameObject& root, const Layout& l, const Materials& m, game::OtherOffroadElements& parts) {
    parts.FrontMiddleAxle = AddAxle(root, "FrontAxle", l.halfBase, l, m);
    parts.RearMiddleAxle = AddAxle(root, "RearAxle", -l.halfBase, l, m);
    GameObject* center = Child(root, "TransferCase", {0, l.frameBottom - 0.05f, 0});
    AddMesh(*center, engine::MeshBuilder::Box({0.4f, 0.25f, 0.5f}), {m.axle});
    parts.CenterMiddle = center;
    parts.CenterDefPos = center->transform()->localPosition();
}

void BuildRunningGear(GameObject& root, const TruckTuning& s, const Layout& l, const Materials& m,
                      game::OffroadCarController& controller, game::SuspensionOffroadCar& rig) {
    // Both holders lie at the root's origin, so Layout's positions hold unchanged for the children
    // placed under them.
    GameObject* colliders = Child(root, "WheelColliders", Vector3::zero);
    GameObject* wheels = Child(root, "Wheels", Vector3::zero);
    for (int corner = 0; corner < kCorners; ++corner) {
        engine::WheelCollider* collider = AddWheelCollider(*colliders, corner, s, l);
        controller.Wheels.push_back({collider, IsFront(corner), 0.0f});
        if (IsFront(corner)) {
            rig.Wheels.push_back(AddFrontWheel(root, *wheels, corner, *collider, l, m));
        } else {
            // By now rig.Wheels holds both front wheels: corner 2 follows entry 0 and corner 3
            // follows entry 1. The reference stays valid because the push below goes to the other
            // list.
            const game::OffroadWheel& leader = rig.Wheels[corner == kRearLeft ? kFrontLeft : kFrontRight];
            rig.ArkaWheels.push_back(
                AddRearWheel(root, *wheels, corner, *collider, leader.SteeringJoint1->transform(), l, m));
        }
    }
    AddAxlesAndCenter(root, l, m, rig.otherElements);

    // The editor step sizes the wheels and their colliders from these.
    rig.WheelsRadius = s.wheelRadius / game::SuspensionOffroadCar::kColliderRadiusPerSize;
    rig.ArkaWheelsRadius = rig.WheelsRadius;
    rig.WheelsWidth = s.wheelWidth;
    rig.ArkaWheelsWidth = s.wheelWidth;
    rig.SteeringSpeed = kKnuckleDegreesPerSecond;
    // Has to come last, once the lists and sizes it works from are filled in.
    rig.OnValidate();
}

void AddBodyColliders(GameObject& root, const TruckTuning& s, const Layout& l) {
    // A finish trigger knows the truck by the tag of the collider that enters it.
    const float cabLength = l.front - l.cabBack;
    // The second box covers hood and cab together, from cabBack to the front. Its centre at 0.4 of
    // the cab's height and its size of 0.8 make it stand on the deck, where the chassis box ends.
    for (engine::BoxCollider* box : {AddBox(root, "Chassis", {0, l.frameBottom + kFrameHeight * 0.5f, 0},
                                            {l.bodyWidth - 0.2f, kFrameHeight, l.length()}),
                                     AddBox(root, "Cab", {0, l.deck + s.cabHeight * 0.4f, l.cabBack + cabLength * 0.5f},
                                            {l.bodyWidth - 0.1f, s.cabHeight * 0.8f, cabLength})})
        box->gameObject()->tag = kPlayerTag;
}

void AddLoad(GameObject& root, const Layout& l, const Materials& m) {
    // The crate floats 0.01 above the deck so that it does not start in contact with the chassis
    // box. On the third truck it is 1.11 wide, its centre is 1.24 high, and it runs from z =
    // -0.675 to -1.675, inside a bed that spans -0.22 to -2.18.
    const Vector3 size{l.bodyWidth * 0.6f, 0.7f, 1.0f};
    const Vector3 center{0, l.deck + size.y * 0.5f + 0.01f, (l.cabBack + l.rear) * 0.5f};
    engine::BoxCollider* crate = AddBox(root, "Cargo", center, size);
    crate->gameObject()->tag = kCargoTag;
    crate->gameObject()->AddComponent<game::Item>();
    AddMesh(*crate->gameObject(), CrateMesh(size), {m.crate});
}

void AddPickupTrigger(GameObject& root, const TruckTuning& s, const Layout& l) {
    // Clear of the ground, which a trigger would otherwise test against on every step.
    const float top = l.deck + s.cabHeight + 0.4f;
    const float height = top - kTriggerClearance;
    // The extra 0.4 of length reaches just to the bumpers' ends, and the width passes the wheels'
    // outer faces by 0.2 on each side. The object is not given the player tag here, unlike the
    // chassis and cab boxes, so a check by collider tag does not take it for the truck.
    engine::BoxCollider* trigger = AddBox(root, "CoinCollector", {0, kTriggerClearance + height * 0.5f, 0},
                                          {l.bodyWidth + s.wheelWidth + 0.3f, height, l.length() + 0.4f});
    trigger->SetIsTrigger(true);
    trigger->gameObject()->AddComponent<game::CoinCollector>();
}

void AddAudio(GameObject& root) {
    // Kept in a static so that all trucks share one hum; the truck_audio functions keep their own
    // clips.
    static const std::shared_ptr<engine::AudioClip> engineHum = menu_audio::EngineHum();
    auto* audio = root.AddComponent<game::TruckAudio>();
    audio->EngineSound = engineHum;
    audio->gearShiftClip = truck_audio::GearShift();

    auto* hornSource = root.AddComponent<engine::AudioSource>();
    // Keeps the horn silent when the truck appears.
    hornSource->playOnAwake = false;
    auto* horn = root.AddComponent<game::VehicleHorn>();
    horn->hornSource = hornSource;
    horn->horn = truck_audio::Horn();
    horn->airBrake = truck_audio::AirBrake();
}

GameObject* Build(int index, const TruckTuning& s) {
    const Layout l(s);
    const Materials m = MakeMaterials(s);
    GameObject* root = GameObject::Create(std::string("car") + std::to_string(index));
    root->tag = kPlayerTag;
    auto* body = root->AddComponent<engine::Rigidbody>();
    body->SetMass(s.mass);
    body->SetAngularDrag(kAngularDrag);

    GameObject* visual = Child(*root, "Body", Vector3::zero);
    // Listed in the order of BodySlot.
    AddMesh(*visual, BodyMesh(s, l), {m.trim, m.paint, m.glass, m.lamp, m.tailLamp});
    auto* color = visual->AddComponent<game::TruckColor>();
    color->car_color = s.paint;
    // The same material object that the body mesh uses, so a colour set on it repaints this
    // truck's body.
    color->car_main_color = m.paint;

    AddBodyColliders(*root, s, l);
    // At 0.9 of the radius this is always below the frame, which starts 0.05 above the radius:
    // 0.378 against 0.47 on the first truck.
    GameObject* centerOfMass = Child(*root, "CenterOfMass", {0, kCenterOfMassPerRadius * s.wheelRadius, 0});

    auto* controller = root->AddComponent<game::OffroadCarController>();
    controller->MotorPower = s.motorPower;
    controller->SteeringAngle = s.steeringAngle;
    controller->BrakingTorque = s.brakingTorque;
    controller->MaxSpeed = s.maxSpeed;
    controller->CenterOfMass = centerOfMass->transform();

    auto* rig = root->AddComponent<game::SuspensionOffroadCar>();
    BuildRunningGear(*root, s, l, m, *controller, *rig);
    AddAudio(*root);
    if (s.carriesLoad) AddLoad(*root, l, m);
    AddPickupTrigger(*root, s, l);
    return root;
}

}  // namespace

GameObject* BuildTruck(int index) {
    // Tested before the cast, which would turn a negative index into a huge one.
    if (index < 0 || index >= kTruckCount) return nullptr;
    return Build(index, kTruckTunings[static_cast<std::size_t>(index)]);
}

void RegisterTrucks() {
    // Captures i by value, so each builder keeps its own index after the loop variable is gone.
    for (int i = 0; i < kTruckCount; ++i) engine::Resources::Register(TruckPath(i), [i] { return BuildTruck(i); });
}

}  // namespace content
