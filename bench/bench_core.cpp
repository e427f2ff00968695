#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

namespace {
std::atomic<long> allocations{0};
}

// Counts heap allocations, to show that a steady-state frame makes none. The replacement pair is malloc/free
// based, which GCC cannot tell from inside this file.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr int kObjects = 1000;
constexpr int kChildrenPerRoot = 9;
// One frame of exactly one fixed step.
constexpr float kFrameDt = 0.02f;

class Busy : public engine::Behaviour {
public:
    int fixedCount = 0, updateCount = 0, lateCount = 0;

protected:
    void FixedUpdate() override { ++fixedCount; }
    void Update() override { ++updateCount; }
    void LateUpdate() override { ++lateCount; }
};

// Roots with children, a behaviour on every object: a scene as content builds them.
void BuildScene() {
    for (int i = 0; i < kObjects;) {
        engine::GameObject* root = engine::GameObject::Create("root" + std::to_string(i++));
        root->AddComponent<Busy>();
        root->transform()->SetPosition({static_cast<float>(i), 0.0f, 0.0f});
        for (int c = 0; c < kChildrenPerRoot && i < kObjects; ++c, ++i) {
            engine::GameObject* child = engine::GameObject::Create("child");
            child->transform()->SetParent(root->transform(), false);
            child->transform()->SetLocalPosition({0.0f, static_cast<float>(c), 0.0f});
            child->AddComponent<Busy>();
        }
    }
}

void BM_FrameOverActiveBehaviours(benchmark::State& state) {
    engine::LogCapture quiet;
    engine::Runtime runtime;
    engine::SceneManager::Register("big", BuildScene);
    runtime.LoadSceneNow("big");
    runtime.Frame(kFrameDt);  // runs Start, settles the callback lists
    const long before = allocations.load();
    for (auto _ : state) runtime.Frame(kFrameDt);
    state.counters["allocsPerFrame"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations());
    auto* sample = engine::GameObject::FindObjectOfType<Busy>();
    benchmark::DoNotOptimize(sample->updateCount);
    state.counters["behaviours"] = static_cast<double>(engine::GameObject::FindObjectsOfType<Busy>().size());
    state.counters["fixedPerFrame"] =
        static_cast<double>(sample->fixedCount) / static_cast<double>(sample->updateCount);
}
BENCHMARK(BM_FrameOverActiveBehaviours)->Unit(benchmark::kMicrosecond);

// A scene switch: the previous scene of the same size is torn down, then the new one is built and woken.
void BM_LoadSceneOfObjects(benchmark::State& state) {
    engine::LogCapture quiet;
    engine::Runtime runtime;
    engine::SceneManager::Register("big", BuildScene);
    runtime.LoadSceneNow("big");
    for (auto _ : state) {
        runtime.LoadSceneNow("big");
        quiet.Clear();
    }
    state.counters["objects"] = static_cast<double>(engine::SceneManager::GetActiveScene().objects().size());
}
BENCHMARK(BM_LoadSceneOfObjects)->Unit(benchmark::kMillisecond);

// Moving every root and reading every child's world position: the cached matrices' dirty path.
void BM_MoveRootsReadChildren(benchmark::State& state) {
    engine::LogCapture quiet;
    engine::Runtime runtime;
    engine::SceneManager::Register("big", BuildScene);
    runtime.LoadSceneNow("big");
    const auto roots = engine::SceneManager::GetActiveScene().GetRootGameObjects();
    float x = 0.0f;
    for (auto _ : state) {
        x += 0.01f;
        engine::Vector3 sum;
        for (engine::GameObject* root : roots) {
            engine::Transform* t = root->transform();
            t->SetPosition({x, 0.0f, 0.0f});
            for (int c = 0; c < t->childCount(); ++c) sum += t->GetChild(c)->position();
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_MoveRootsReadChildren)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
