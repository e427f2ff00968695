#pragma once
#include <string>
#include <vector>

#include "content/FrontEndA.h"
#include "content/levels/LevelTable.h"
#include "content/tracks/TrackScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/level/GameHandler.h"
#include "game/persistence/Globals.h"
#include "game/persistence/SaveManager.h"
#include "game/shared/SceneNames.h"
#include "tests/support/engine/HeadlessFixture.h"
#include "tests/support/game/LevelChoice.h"
#include "tests/support/game/TruckDriver.h"

namespace game_test {

using game::GameHandler;
using game::Globals;

// Front-end A's scenes on a headless engine, with a level chosen as the menu's level selection chooses it.
class LevelRunFixture : public engine_test::HeadlessFixture {
protected:
    static constexpr float kFixedStep = 0.02f;
    // The first truck's coin income, as the garage sets it.
    static constexpr int kCoinMultiplier = 1;

    LevelRunFixture() {
        ResetProcessState();
        runtime.AddSetup([] { content::RegisterFrontEndA(); });
        runtime.dt = kFixedStep;
        game::SaveManager::LoadLevelStars();
    }
    ~LevelRunFixture() override {
        ResetProcessState();
        engine::Time::SetTimeScale(1.0f);
    }

    static void ResetProcessState() {
        Globals::Reset();
        GameHandler::gameState = GameHandler::GameState::WAITING;
        GameHandler::isPaused = false;
    }

    // What the level selection copies into Globals for level `index`.
    static void SelectLevel(int index) { game_test::ChooseLevel(index, kCoinMultiplier); }

    bool LoadLevel(int index) { return game_test::LoadLevelTrack(runtime, index, kCoinMultiplier); }

    static const content::LevelDefinition& Level(int index) {
        return content::Levels()[static_cast<std::size_t>(index)];
    }

    static GameHandler* Handler() { return engine::GameObject::FindObjectOfType<GameHandler>(); }
    static bool Playing() { return GameHandler::gameState == GameHandler::GameState::PLAYING; }
    static bool Over() { return GameHandler::gameState == GameHandler::GameState::GAME_OVER; }

    // Drives the level's route until the run ends, the truck flips or `maxSeconds` of game time pass.
    void Drive(TruckDriver& driver, float maxSeconds) {
        const int frames = static_cast<int>(maxSeconds / runtime.dt);
        for (int i = 0; i < frames && !Over() && !driver.flipped(); ++i) {
            driver.Step();
            runtime.Step();
        }
        driver.Release();
    }
};

}  // namespace game_test
