/*
 * Builds a two-start track in code and gives the run tests the helpers to load it, reach GO! and
 * drop objects on the truck. The constructor clears the static game state, registers the scene and
 * writes the level records; BuildScene then runs at a load and sets handler, so a test has to load
 * the scene before it touches handler or truck(). The pick-up helpers step the runtime themselves,
 * because a trigger is noticed in a physics step and not when it is created.
 */
#pragma once
#include <string>
#include <vector>

#include "content/AudioManagerObject.h"
#include "content/TovraSdkObject.h"
#include "content/tracks/PickupTemplates.h"
#include "content/tracks/TrackHud.h"
#include "content/trucks/TruckTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "game/cameras/SmoothFollow.h"
#include "game/level/FinishTrigger.h"
#include "game/level/GameHandler.h"
#include "game/persistence/Globals.h"
#include "game/persistence/SaveManager.h"
#include "tests/support/engine/HeadlessFixture.h"
#include "tests/support/engine/PhysicsScene.h"
#include "tests/support/engine/PlatformStandIns.h"

namespace game_test {

using engine::GameObject;
using engine::Vector3;
using game::GameHandler;
using game::Globals;
using State = game::GameHandler::GameState;

// A small flat track: the real truck templates and HUD, two starts with their finish points and two finish
// levels (each a gate with a FinishTrigger 40 m ahead of its start), and three level records.
class LevelSceneFixture : public engine_test::HeadlessFixture {
protected:
    static constexpr const char* kScene = "level_test";
    static constexpr float kStep = 0.02f;
    // Seconds from the start of the run to PLAYING, before the waits are rounded up to whole
    // frames.
    static constexpr float kGoAt = 2.75f;
    static constexpr int kStarts = 2;
    static constexpr float kGateAhead = 40.0f;

    LevelSceneFixture() {
        // Comes first because Globals::Reset could otherwise wipe the multiplier, records and star
        // times written below.
        ResetProcessState();
        engine_test::PlatformStandIns::Install(runtime);
        runtime.AddSetup([] {
            content::RegisterTrucks();
            content::RegisterPickupTemplates();
        });
        runtime.RegisterScene(kScene, [this] { BuildScene(); });
        runtime.dt = kStep;
        game::SaveManager::LoadLevelStars();
        Globals::coinMultiplier = 1;
        // The first three values are track number, spawn point and finish level; the spawn point
        // must stay below kStarts for a truck to appear.
        Globals::levelToggleTriggers = {
            {1, 0, 0, 60.0f, 50.0f, 45.0f}, {1, 1, 1, 60.0f, 50.0f, 45.0f}, {1, 0, 1, 60.0f, 50.0f, 45.0f}};
        Globals::timeTo1Stars = 60.0f;
        Globals::timeTo2Stars = 50.0f;
        Globals::timeTo3Stars = 45.0f;
    }
    ~LevelSceneFixture() override {
        ResetProcessState();
        // Tests that pause can end with a scale near zero, which would all but stop game time in
        // the next test.
        engine::Time::SetTimeScale(1.0f);
    }

    static void ResetProcessState() {
        Globals::Reset();
        GameHandler::gameState = State::WAITING;
        GameHandler::isPaused = false;
    }

    // Starts lie 60 m apart along x while a gate is 16 m wide, so the gates at x 0 and x 60 cannot
    // overlap.
    static Vector3 StartPosition(int start) { return {60.0f * static_cast<float>(start), 0.0f, 0.0f}; }

    void BuildScene() {
        content::CreateAudioManagerObject();
        content::CreateTovraSdkObject();
        engine_test::PhysicsScene::Ground({0.0f, -0.5f, 0.0f}, {600.0f, 1.0f, 600.0f});
        GameObject* camera = GameObject::Create("Main Camera");
        camera->tag = "MainCamera";
        camera->AddComponent<engine::Camera>();
        camera->AddComponent<game::SmoothFollow>();
        handler = content::BuildTrackCanvas();
        for (int i = 0; i < kStarts; ++i) {
            GameObject* spawn = GameObject::Create("SpawnPoint" + std::to_string(i));
            spawn->transform()->SetPosition(StartPosition(i));
            handler->spawnPoints.emplace_back(spawn->transform());
            GameObject* point = GameObject::Create("FinishPoint" + std::to_string(i));
            point->transform()->SetPosition(StartPosition(i) + Vector3::forward * kGateAhead);
            handler->finishPoints.emplace_back(point->transform());
            GameObject* level = GameObject::Create("FinishLevel" + std::to_string(i));
            GameObject* gate = GameObject::Create("FinishGate");
            gate->transform()->SetParent(level->transform(), false);
            // With a height of 8 the gate reaches from y -1 to 7, and with a depth of 3 from z
            // 38.5 to 41.5, so a truck on the ground cannot pass beneath it.
            gate->transform()->SetPosition(StartPosition(i) + Vector3{0.0f, 3.0f, kGateAhead});
            auto* box = gate->AddComponent<engine::BoxCollider>();
            box->SetSize({16.0f, 8.0f, 3.0f});
            box->SetIsTrigger(true);
            gate->AddComponent<game::FinishTrigger>();
            handler->finishLevels.emplace_back(level->transform());
        }
    }

    // Loads the track with level `index` chosen, as the level selection and the loader leave it.
    void Load(int index = 0) {
        // The index is not checked, so it must name an existing record; a failed ASSERT here
        // leaves just this helper, and the calling test goes on.
        const game::LevelRecord& record = Globals::levelToggleTriggers[static_cast<std::size_t>(index)];
        Globals::selectedLevelIndex = index;
        Globals::selectedSpawnPoint = record.spawnPoint;
        Globals::selectedLevel = record.trackNo;
        ASSERT_TRUE(runtime.LoadScene(kScene));
    }
    // Loads and runs to GO!.
    void StartRun(int index = 0) {
        Load(index);
        ASSERT_TRUE(runtime.StepUntil(Playing, 400));
    }

    static bool Playing() { return GameHandler::gameState == State::PLAYING; }
    // Finds active objects by name or path; the tests take null to mean hidden.
    static GameObject* Named(const std::string& path) { return GameObject::Find(path); }
    static std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->text : "<missing>"; }
    // Null when the chosen spawn point does not exist, so the two pick-up helpers need a spawned
    // truck.
    GameObject* truck() const { return handler->ourCar.get(); }

    // A pick-up made as content makes it, placed on the truck so its trigger takes it at the next physics step.
    GameObject* PickupOnTruck(const char* templatePath) {
        GameObject* group = engine::Object::Instantiate(engine::Resources::Load(templatePath));
        group->transform()->SetPosition(truck()->transform()->position() + Vector3::up);
        runtime.Step(2);
        return group;
    }
    // A bare trigger with a tag, placed on the truck.
    GameObject* TaggedOnTruck(const std::string& tag) {
        GameObject* object = GameObject::Create(tag + "Object");
        object->tag = tag;
        object->AddComponent<engine::SphereCollider>()->SetIsTrigger(true);
        object->transform()->SetPosition(truck()->transform()->position() + Vector3::up);
        runtime.Step(2);
        return object;
    }

    // Belongs to the scene and is set anew when the scene is built again; null before the first
    // load.
    GameHandler* handler = nullptr;
};

}  // namespace game_test
