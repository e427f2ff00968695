/*
 * Measures body work by running benchmarks that differ in one piece of work, and prints what that
 * piece adds. DentedBody and FullRing bring a runtime to a settled state first, which keeps the
 * set-up out of the timed loops. The impact benchmarks feed CarDamage by writing the impact fields
 * of CarVisuals before a step, without a real collision. PrintFigures then finds the results by
 * their registered names, argument included.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/support/BenchTerrain.h"
#include "bench/support/TimesReporter.h"
#include "content/kit/KitPaths.h"
#include "content/kit/KitSkidmarks.h"
#include "content/kit/KitTrucks.h"
#include "engine/assets/Mesh.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "game/cameras/CarCameras.h"
#include "game/vehicle/kit/CarControl.h"
#include "game/vehicle/kit/CarDamage.h"
#include "game/vehicle/kit/CarSound.h"
#include "game/vehicle/kit/CarVisuals.h"
#include "game/vehicle/kit/Skidmarks.h"
#include "tests/support/engine/PhysicsScene.h"
#include "tests/support/engine/TestRuntime.h"

// The kit body's costs: one impact on a 20,000-vertex body (visible mesh and collider), a repair frame, adding a
// skid-mark section, a frame that rebuilds the full ring, and a kit truck's frame with and without its visuals
// and sound. Each iteration is one frame of one physics step unless said otherwise; the ratios and differences
// the goals speak of are printed after the runs.
namespace {

using engine::Vector3;

constexpr int kPanelCells = 140;  // 141 × 142 vertices: a little over 20,000
constexpr float kImpactSpeed = 20.0f;

// A floating body whose visible mesh and convex collider both have about 20,000 vertices (range 0) or whose
// collider is the cab-sized box of the kit trucks (range 1).
struct DentedBody {
    explicit DentedBody(bool boxCollider) {
        runtime.dt = bench::kStep;
        runtime.RegisterScene("empty", [] {});
        runtime.LoadScene("empty");
        car = engine::GameObject::Create("Car");
        // Inactive while it is assembled, so that the components wake at SetActive(true) with the
        // meshes and deform lists already in place.
        car->SetActive(false);
        car->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
        visuals = car->AddComponent<game::CarVisuals>();
        damage = car->AddComponent<game::CarDamage>();
        // 140 by 141 cells give 141 × 142 = 20,022 vertices.
        auto panel = engine::MeshBuilder::Plane(2, 2, kPanelCells, kPanelCells + 1);
        auto* filter = Child("Body")->AddComponent<engine::MeshFilter>();
        filter->SetSharedMesh(panel);
        auto* collider = Child("Cab")->AddComponent<engine::MeshCollider>();
        collider->SetConvex(true);
        // The full collider is a copy of the panel, so that denting the visible mesh and denting
        // the collider work on separate vertices.
        collider->SetSharedMesh(boxCollider ? engine::MeshBuilder::Box({1.7f, 1.2f, 2.0f})
                                            : std::make_shared<engine::Mesh>(*panel));
        damage->DeformMeshes.push_back(filter);
        damage->DeformColliders.push_back(collider);
        car->SetActive(true);
        runtime.Step();
        vertices = filter->sharedMesh()->vertexCount() + collider->sharedMesh()->vertexCount();
    }

    // Needs car to be set already. Passing false keeps the child's local pose, so it sits at the
    // car's origin.
    engine::GameObject* Child(const char* name) {
        engine::GameObject* child = engine::GameObject::Create(name);
        child->transform()->SetParent(car->transform(), false);
        return child;
    }

    // Declared first, so it is built before and destroyed after the other members. The raw
    // pointers below refer to objects in its scene and are good only while that scene is loaded.
    engine_test::TestRuntime runtime;
    engine::GameObject* car;
    game::CarVisuals* visuals;
    game::CarDamage* damage;
    int vertices = 0;
};

void BM_DamageImpactFrame(benchmark::State& state) {
    DentedBody body(state.range(0) != 0);
    float sign = 1.0f;
    for (auto _ : state) {
        // The hits alternate, +20 then -20, so that they push the vertices back and forth instead
        // of ever further one way.
        body.visuals->localImpactVelocity = {0, kImpactSpeed * sign, 0};
        sign = -sign;
        body.runtime.Step();
    }
    state.counters["vertices"] = body.vertices;
}
BENCHMARK(BM_DamageImpactFrame)->ArgNames({"boxCollider"})->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same on a kit truck as its template builds it (panelled body, cab collider), hit at the front corner.
void BM_KitTruckImpactFrame(benchmark::State& state) {
    engine_test::TestRuntime runtime;
    runtime.dt = bench::kStep;
    runtime.AddSetup([] { content::RegisterKitTrucks(); });
    runtime.RegisterScene("empty", [] {});
    runtime.LoadScene("empty");
    engine::GameObject* truck = engine::Object::Instantiate(engine::Resources::Load(content::kit_paths::Truck(4)));
    truck->GetComponent<engine::Rigidbody>()->SetUseGravity(false);
    auto* visuals = truck->GetComponent<game::CarVisuals>();
    // The visuals' own frame work stays out of the figure, yet their fields still carry the hit to
    // the damage component.
    visuals->SetEnabled(false);
    auto* damage = truck->GetComponent<game::CarDamage>();
    runtime.Step();
    const bool repair = state.range(0) != 0;
    damage->bounceSpeed = 1e-6f;
    float sign = 1.0f;
    for (auto _ : state) {
        visuals->localImpactPosition = {0.9f, 1.2f, 2.6f};
        // A repair frame gets a zero velocity and so no new hit; otherwise the hits go -20, +20,
        // -20 along z.
        visuals->localImpactVelocity = repair ? Vector3::zero : Vector3{0, 0, -kImpactSpeed * sign};
        damage->m_doBounce = repair;
        sign = -sign;
        runtime.Step();
    }
    state.counters["vertices"] = damage->DeformMeshes[0]->sharedMesh()->vertexCount();
}
BENCHMARK(BM_KitTruckImpactFrame)->ArgNames({"repair"})->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The cost of a frame with no hit on the same body, which PrintFigures subtracts from the impact
// and repair frames to leave the damage work alone.
void BM_DamageQuietFrame(benchmark::State& state) {
    DentedBody body(state.range(0) != 0);
    for (auto _ : state) body.runtime.Step();
}
BENCHMARK(BM_DamageQuietFrame)->ArgNames({"boxCollider"})->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_DamageRepairFrame(benchmark::State& state) {
    DentedBody body(false);
    body.visuals->localImpactVelocity = {0, kImpactSpeed, 0};
    // One untimed hit gives the repair something to undo. The velocity is zeroed afterwards, as a
    // value left standing could dent the body again in the timed frames.
    body.runtime.Step();
    body.visuals->localImpactVelocity = Vector3::zero;
    // Slow enough never to finish inside the run.
    body.damage->bounceSpeed = 1e-6f;
    body.damage->m_doBounce = true;
    for (auto _ : state) body.runtime.Step();
}
BENCHMARK(BM_DamageRepairFrame)->Unit(benchmark::kMicrosecond);

// A full ring of 1,024 counted sections in strips of 64.
struct FullRing {
    FullRing() {
        runtime.dt = bench::kStep;
        runtime.RegisterScene("marks", [] { content::BuildSkidmarks(); });
        runtime.LoadScene("marks");
        marks = engine::GameObject::FindObjectOfType<game::Skidmarks>();
        // Fills the ring to maxMarks; the step after it lets the mesh catch up, so the first timed
        // frame doesn't pay for the filling.
        for (int i = 0; i < marks->maxMarks; ++i) Add();
        runtime.Step();
    }
    // Lays the next section where the running count puts it and links it to the one before. With
    // numMarks at 130 that is x = 2, z = 2 × 0.3 = 0.6, joined to the previous section; at 128 the
    // remainder is 0, so last is reset to -1 and a new strip begins.
    void Add() {
        const int k = marks->numMarks;
        if (k % 64 == 0) last = -1;
        last = marks->AddSkidMark({static_cast<float>(k / 64), 0, static_cast<float>(k % 64) * 0.3f}, Vector3::up, 0.8f,
                                  0.3f, last);
    }
    engine_test::TestRuntime runtime;
    game::Skidmarks* marks;
    int last = -1;
};

void BM_SkidmarkAddSection(benchmark::State& state) {
    FullRing ring;
    // No step is run here, so this is the bare cost of adding, without the mesh rebuild.
    for (auto _ : state) ring.Add();
}
BENCHMARK(BM_SkidmarkAddSection);

void BM_SkidmarkFrame(benchmark::State& state) {
    FullRing ring;
    const bool adding = state.range(0) != 0;
    for (auto _ : state) {
        // Adding a section is what makes the step rebuild the mesh, so the rebuild figure includes
        // the cost of one Add as well.
        if (adding) ring.Add();
        ring.runtime.Step();
    }
    state.counters["vertices"] = ring.marks->GetComponent<engine::MeshFilter>()->sharedMesh()->vertexCount();
}
BENCHMARK(BM_SkidmarkFrame)->ArgNames({"rebuild"})->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A kit truck cruising on the benchmarks' hills: 0 without its body components, 1 with its visuals and sound
// (and camera set), 2 with its damage too.
void BM_KitTruckFrame(benchmark::State& state) {
    // Arguments 1 and 2 both keep the body components; 2 alone adds the damage.
    const bool body = state.range(0) != 0;
    const bool dents = state.range(0) == 2;
    engine_test::TestRuntime runtime;
    runtime.dt = bench::kStep;
    runtime.AddSetup([] { content::RegisterKitTrucks(); });
    runtime.RegisterScene("hills", [] {
        engine_test::PhysicsScene::Terrain(bench::kTerrainCorner, bench::kTerrainSize, bench::kResolution, bench::Hill);
        content::BuildSkidmarks();
    });
    runtime.LoadScene("hills");
    Vector3 p = bench::Spot(0);
    p.y = bench::GroundAt(p) + 0.3f;
    engine::GameObject* truck =
        engine::Object::Instantiate(engine::Resources::Load(content::kit_paths::Truck(2)), p, {});
    if (!body) {
        truck->GetComponent<game::CarVisuals>()->SetEnabled(false);
        truck->GetComponent<game::CarSound>()->SetEnabled(false);
        truck->GetComponent<game::CarCameras>()->SetEnabled(false);
    }
    // Outside the branch above, since damage must be off for argument 1 too, where the other
    // components stay on.
    truck->GetComponent<game::CarDamage>()->SetEnabled(dents);
    auto* car = truck->GetComponent<game::CarControl>();
    const auto step = [&] {
        car->gearInput = 1;
        car->motorInput = 0.5f;
        car->steerInput = bench::kSteer / car->steerMax;
        runtime.Step();
    };
    for (int i = 0; i < bench::kWarmUpSteps; ++i) step();
    for (auto _ : state) step();
}
BENCHMARK(BM_KitTruckFrame)->ArgNames({"body"})->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void PrintFigures(const bench::TimesReporter& r) {
    r.PrintDifference("impact on 20,000 + 20,000 vertices, over a quiet frame (us)",
                      "BM_DamageImpactFrame/boxCollider:0", "BM_DamageQuietFrame/boxCollider:0");
    r.PrintDifference("impact on 20,000 + box collider, over a quiet frame (us)", "BM_DamageImpactFrame/boxCollider:1",
                      "BM_DamageQuietFrame/boxCollider:1");
    // Set against boxCollider:0 because the repair benchmark builds its body with
    // DentedBody(false).
    r.PrintDifference("repair frame, over a quiet frame (us)", "BM_DamageRepairFrame",
                      "BM_DamageQuietFrame/boxCollider:0");
    r.PrintDifference("skid-mark ring rebuild, over a frame without (us)", "BM_SkidmarkFrame/rebuild:1",
                      "BM_SkidmarkFrame/rebuild:0");
    r.PrintRatio("kit truck frame, with / without visuals and sound", "BM_KitTruckFrame/body:1",
                 "BM_KitTruckFrame/body:0");
    r.PrintRatio("kit truck frame, with / without visuals, sound and damage", "BM_KitTruckFrame/body:2",
                 "BM_KitTruckFrame/body:0");
}

}  // namespace

int main(int argc, char** argv) { return bench::RunAndPrint(argc, argv, PrintFigures); }
