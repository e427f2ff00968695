/*
 * Covers what feeds or ends a run on the track, then how pick-ups are placed and spun without one.
 * In the first half objects or the truck are moved into contact and a few physics steps are run,
 * after which the handler's counts, the game state and the saved results are compared. The second
 * half uses a bare headless fixture and builds small scenes, since a rotator and a spawn point
 * need no handler. Rotators share a static turn counter that outlives a scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/MeshBuilder.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"
#include "game/level/CoinSpawnPoint.h"
#include "game/level/FuelRotator.h"
#include "game/level/FuelSpawnPoint.h"
#include "game/level/Rotator.h"
#include "tests/game/level/LevelSceneFixture.h"

namespace game_test {
namespace {

class PickupsAndFinishTest : public LevelSceneFixture {
protected:
    Vector3 Gate() const { return StartPosition(Globals::selectedSpawnPoint) + Vector3::forward * kGateAhead; }
    void PutTruckAt(const Vector3& position) {
        // Moved through the rigidbody and stopped, so no speed from before carries the truck out
        // of the spot during the three steps.
        truck()->GetComponent<engine::Rigidbody>()->SetPosition(position);
        truck()->GetComponent<engine::Rigidbody>()->SetVelocity(Vector3::zero);
        runtime.Step(3);
    }
    // A box tagged `tag` moved into the gate as a kinematic body would be.
    GameObject* LoadInGate(const std::string& tag) {
        GameObject* load = GameObject::Create("Load");
        load->tag = tag;
        load->AddComponent<engine::BoxCollider>();
        load->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        // 5 m to the side is inside the gate's half width of 8 m; being kinematic, the box does
        // not fall while the steps run.
        load->transform()->SetPosition(Gate() + Vector3{5.0f, 1.0f, 0.0f});
        runtime.Step(3);
        return load;
    }
};

// taken means the object is switched off by the touch; coins and fuelGain are the change in the
// handler's counts, not totals.
struct TagCase {
    const char* tag;
    bool taken;
    int coins;
    int fuelGain;
};

TEST_F(PickupsAndFinishTest, TheCollectorReportsWhatItTouchesByTag) {
    // A gem is taken without paying coins or fuel. "Item", the tag that ends the run in the gate,
    // is left alone on the truck.
    const TagCase cases[] = {
        {"coin", true, 25, 0}, {"fuel", true, 0, 18},     {"gem", true, 0, 0},
        {"Item", false, 0, 0}, {"Untagged", false, 0, 0},
    };
    StartRun();
    for (const TagCase& c : cases) {
        SCOPED_TRACE(c.tag);
        // Five rows of two frames take 0.2 s, less than the 0.72 s of one fuel unit, so no drain
        // mixes into the fuel difference.
        const int coins = handler->coinsCollected;
        const int fuel = handler->fuelLeft;
        GameObject* touched = TaggedOnTruck(c.tag);
        EXPECT_EQ(touched->activeSelf(), !c.taken);
        EXPECT_EQ(handler->coinsCollected - coins, c.coins);
        EXPECT_EQ(handler->fuelLeft - fuel, c.fuelGain);
        engine::Object::Destroy(touched);
    }
    // The bare "fuel" object had no FuelRotator to say its amount.
    EXPECT_TRUE(runtime.logs().Contains("has no FuelRotator", engine::LogLevel::Warning));
}

TEST_F(PickupsAndFinishTest, TheTruckInTheGateEndsTheRunWithItsTime) {
    StartRun();
    runtime.StepSeconds(3.0f);
    PutTruckAt(Gate());
    EXPECT_EQ(GameHandler::gameState, State::GAME_OVER);
    EXPECT_TRUE(handler->finishLevels[0]->GetComponentInChildren<game::FinishTrigger>()->Entered);
    // The tolerance covers the three frames, 0.06 s, that PutTruckAt steps while the clock may
    // still run.
    EXPECT_NEAR(Globals::levelBestTimes[0], 3.0f, 0.1f);
    EXPECT_EQ(TextOf(handler->finishTypeText), "Completed!");
}

TEST_F(PickupsAndFinishTest, TheLoadReachingTheFinishFirstEndsTheRun) {
    StartRun();
    LoadInGate("Item");
    EXPECT_EQ(GameHandler::gameState, State::GAME_OVER);
    // Taken after the load has ended the run: the truck's later arrival may not pay again or count
    // the end a second time, so the ad counter stays at 1.
    const int balance = Globals::totalCoins;
    PutTruckAt(Gate());
    EXPECT_EQ(Globals::totalCoins, balance);
    EXPECT_EQ(Globals::inGameAdCounter, 1);
}

TEST_F(PickupsAndFinishTest, OtherObjectsInTheGateDoNothing) {
    StartRun();
    LoadInGate("Untagged");
    EXPECT_EQ(GameHandler::gameState, State::PLAYING);
}

// Reached in the countdown, the finish would store a best time of 0 and three stars.
TEST_F(PickupsAndFinishTest, TheFinishCountsOnlyWhileTheRunIsPlayed) {
    Load();
    runtime.Step(5);
    // The truck is still in the gate when the run starts, and that early entry must not count. It
    // is then moved back to the start so that the second arrival is a new entry.
    PutTruckAt(Gate());
    EXPECT_EQ(GameHandler::gameState, State::WAITING);
    ASSERT_TRUE(runtime.StepUntil(Playing, 400));
    EXPECT_EQ(GameHandler::gameState, State::PLAYING);

    PutTruckAt(StartPosition(0));
    runtime.StepSeconds(1.0f);
    PutTruckAt(Gate());
    EXPECT_EQ(GameHandler::gameState, State::GAME_OVER);
    EXPECT_GT(Globals::levelBestTimes[0], 0.9f);
}

TEST_F(PickupsAndFinishTest, AFinishAfterAnEmptyTankPaysNothingTwice) {
    StartRun();
    handler->coinsCollected = 50;
    handler->fuelLeft = -1;
    // Banks the 50 coins. A finish that paid again would raise the balance, which is read right
    // after this call.
    handler->DoGameOverThings();
    const int balance = Globals::totalCoins;
    runtime.Step();
    PutTruckAt(Gate());
    EXPECT_EQ(Globals::totalCoins, balance);
    EXPECT_EQ(game::SaveManager::LoadCoinsCollected(), 50);
    // Reads the stored results back, so the checks below see what was saved and not values left in
    // memory.
    game::SaveManager::LoadLevelStars();
    EXPECT_FLOAT_EQ(Globals::levelBestTimes[0], 9999.0f);
    EXPECT_EQ(Globals::levelStars[1], -1);
}

// Spawn points, rotators and what a camera sees, without a run.
class PickupPlacementTest : public engine_test::HeadlessFixture {
protected:
    PickupPlacementTest() {
        runtime.AddSetup([] { content::RegisterPickupTemplates(); });
        runtime.dt = 0.02f;
    }

    static GameObject* Camera() {
        GameObject* camera = GameObject::Create("Camera");
        camera->AddComponent<engine::Camera>();
        return camera;
    }
    static game::Rotator* Coin(const Vector3& position) {
        GameObject* coin = GameObject::Create("Coin");
        coin->transform()->SetPosition(position);
        coin->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::MeshBuilder::Box({1.0f, 1.0f, 0.1f}));
        coin->AddComponent<engine::MeshRenderer>();
        return coin->AddComponent<game::Rotator>();
    }
    static float Yaw(const game::Rotator* coin) { return coin->transform()->eulerAngles().y; }
};

TEST_F(PickupPlacementTest, CoinsStartEightDegreesApart) {
    // The counter is static and would carry over from earlier coins. From 0 the five coins start
    // at 0, 8, 16, 24 and 32 degrees and leave it at 40.
    game::Rotator::turnCount = 0;
    runtime.RegisterScene("coins", [] {
        for (int i = 0; i < 5; ++i) Coin({static_cast<float>(i) * 3.0f, 0.0f, -50.0f});
    });
    ASSERT_TRUE(runtime.LoadScene("coins"));
    runtime.Step();
    const auto coins = GameObject::FindObjectsOfType<game::Rotator>();
    ASSERT_EQ(coins.size(), 5u);
    EXPECT_NEAR(Yaw(coins[4]), 32.0f, 1e-3f);
    EXPECT_EQ(game::Rotator::turnCount, 40);
}

TEST_F(PickupPlacementTest, ACoinSpinsOnlyWhileACameraSeesIt) {
    engine::RenderWorld::Current().SetCamerasRender(true);  // as in a window
    runtime.RegisterScene("view", [] {
        Camera();
        Coin({0.0f, 0.0f, 10.0f})->gameObject()->name = "Seen";
        Coin({0.0f, 0.0f, -10.0f})->gameObject()->name = "Behind";
    });
    ASSERT_TRUE(runtime.LoadScene("view"));
    const auto* seen = GameObject::Find("Seen")->GetComponent<game::Rotator>();
    const auto* behind = GameObject::Find("Behind")->GetComponent<game::Rotator>();
    runtime.Step();
    const float seenStart = Yaw(seen);
    const float behindStart = Yaw(behind);
    runtime.Step(5);
    EXPECT_TRUE(seen->canUpdate);
    EXPECT_FALSE(behind->canUpdate);
    // Six degrees a physics step, one step a frame.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(seenStart, Yaw(seen)), 30.0f, 1e-2f);
    EXPECT_NEAR(Yaw(behind), behindStart, 1e-3f);

    GameObject::Find("Camera")->transform()->SetEulerAngles({0.0f, 180.0f, 0.0f});
    runtime.Step(5);
    EXPECT_TRUE(behind->canUpdate);
    EXPECT_FALSE(seen->canUpdate);
    // Four steps of 6 degrees and not five: in the first frame after the camera turns, the coin
    // does not yet know that it is seen.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(behindStart, Yaw(behind)), 24.0f, 1e-2f);
}

TEST_F(PickupPlacementTest, SpawnPointsPlaceTheirTemplateOnceWhereTheyStand) {
    runtime.RegisterScene("spawns", [] {
        GameObject* coins = GameObject::Create("CoinSpawnPoint");
        coins->transform()->SetPosition({10.0f, 2.0f, 5.0f});
        auto* coinPoint = coins->AddComponent<game::CoinSpawnPoint>();
        coinPoint->groupPrefab = engine::Resources::Load(content::kCoinGroupTemplate);
        coinPoint->rotation = 90.0f;
        GameObject* fuel = GameObject::Create("FuelSpawnPoint");
        fuel->transform()->SetPosition({-4.0f, 1.0f, 0.0f});
        // The can must ignore this 45 degree turn and stand at yaw 0, while a coin group takes its
        // yaw from the rotation field.
        fuel->transform()->SetEulerAngles({0.0f, 45.0f, 0.0f});
        fuel->AddComponent<game::FuelSpawnPoint>()->fuelPrefab = engine::Resources::Load(content::kBigFuelCanTemplate);
        GameObject::Create("EmptyPoint")->AddComponent<game::CoinSpawnPoint>();
    });
    ASSERT_TRUE(runtime.LoadScene("spawns"));
    runtime.Step(3);

    GameObject* group = GameObject::Find("CoinGroup");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->transform()->position(), Vector3(10.0f, 2.0f, 5.0f));
    EXPECT_NEAR(group->transform()->eulerAngles().y, 90.0f, 1e-3f);
    // The group's line of coins now runs along +x.
    EXPECT_NEAR(group->transform()->GetChild(2)->position().x - group->transform()->GetChild(0)->position().x, 5.0f,
                1e-3f);
    // Three coins after three frames mean the group was placed once; a second placement would give
    // six.
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("coin").size(), 3u);

    const auto cans = GameObject::FindGameObjectsWithTag("fuel");
    ASSERT_EQ(cans.size(), 1u);
    EXPECT_EQ(cans[0]->transform()->position(), Vector3(-4.0f, 1.0f, 0.0f));
    EXPECT_NEAR(cans[0]->transform()->eulerAngles().y, 0.0f, 1e-3f);
    EXPECT_EQ(cans[0]->GetComponent<game::FuelRotator>()->fuelAmount, content::kBigFuelCanAmount);
    EXPECT_TRUE(
        runtime.logs().Contains("CoinSpawnPoint \"EmptyPoint\" has no coin group to place", engine::LogLevel::Error));
}

}  // namespace
}  // namespace game_test
