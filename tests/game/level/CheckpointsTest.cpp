/*
 * Checks the light checkpoints in both game modes through the real game scene. In level mode they
 * must be entered in order, and each one taken goes dark and passes the highlight to the next. In
 * free mode one checkpoint at a time is shown, and entering one swaps the vehicle for the next in
 * a cycle of three and draws another checkpoint. DoCheckpoint takes numbers from 1, while
 * actualIndex, curPointIdx and the helpers here count from 0, hence the + 1 in the calls.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/MeshRenderer.h"
#include "game/level/Checkpoint.h"
#include "game/level/SetPathPoint.h"
#include "game/vehicle/kit/CarControl.h"
#include "game/vehicle/kit/VarnMobileController.h"
#include "tests/support/game/FrontBSceneFixture.h"

namespace game_test {
namespace {

using engine::GameObject;
using game::CheckpointLogic;

class CheckpointsTest : public FrontBSceneFixture {
protected:
    void Load(bool freeMode, int level, int vehicle) {
        LoadGameScene(freeMode, level, vehicle);
        ASSERT_TRUE(TapToStart());
        logic = CheckpointLogic::_instanceTrigger.get();
        ASSERT_NE(logic, nullptr);
    }
    bool Lit(int k) const {
        // The search includes inactive children, so a hidden checkpoint's renderer is found too.
        const auto* renderer = logic->checkpointsSorted[static_cast<std::size_t>(k)]
                                   ->gameObject()
                                   ->GetComponentInChildren<engine::MeshRenderer>(true);
        // Compares the material objects themselves: lit means sharing the very material that the
        // path pointer wears.
        return renderer->sharedMaterial() == highlight();
    }
    static std::shared_ptr<engine::Material> highlight() {
        return game::SetPathPoint::instance->curPoint->GetComponent<engine::MeshRenderer>()->sharedMaterial();
    }
    bool Shown(int k) const {
        return logic->checkpointsSorted[static_cast<std::size_t>(k)]->gameObject()->activeSelf();
    }
    static std::string CarName() {
        const auto& car = game::GameSelectScene::_instanced->varnMobileCtrl->car_control;
        // The name is empty while there is no vehicle, so a comparison fails cleanly instead of
        // following a null reference.
        return car ? car->gameObject()->name : "";
    }

    CheckpointLogic* logic = nullptr;
};

TEST_F(CheckpointsTest, LevelModeTakesTheCheckpointsInOrder) {
    Load(false, 0, 0);
    ASSERT_EQ(logic->checkpointsSorted.size(), 3u);
    EXPECT_FALSE(game::SetPathPoint::instance->curPoint->activeSelf());
    struct Step {
        int entered;
        int actualIndex;
        std::vector<bool> shown;
        int lit;  // -1: none
    };
    const Step steps[] = {
        {2, 0, {true, true, true}, 0},                                      // out of order: nothing changes
        {1, 1, {false, true, true}, 1},    {1, 1, {false, true, true}, 1},  // entered again: nothing
        {3, 1, {false, true, true}, 1},    {2, 2, {false, false, true}, 2},
        {3, 3, {false, false, false}, -1}, {0, 3, {false, false, false}, -1},
    };
    EXPECT_TRUE(Lit(0));
    EXPECT_FALSE(Lit(1));
    // The steps build on each other. A number counts only if it is actualIndex + 1: with
    // actualIndex 0, entering 2 does nothing and entering 1 moves on; then 3 is too early and 2
    // fits.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.entered);
        logic->DoCheckpoint(step.entered);
        EXPECT_EQ(logic->actualIndex, step.actualIndex);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(Shown(k), step.shown[static_cast<std::size_t>(k)]) << k;
        // After the last checkpoint there is none left to be lit, and −1 must not be used as an
        // index.
        if (step.lit >= 0) {
            EXPECT_TRUE(Lit(step.lit));
        }
    }
    EXPECT_TRUE(logic->isAllLightEnd());
}

TEST_F(CheckpointsTest, ACheckpointsNumberIsTheRestOfItsName) {
    const std::pair<const char*, int> names[] = {
        {"lightPoint1", 1}, {"lightPoint12", 12}, {"lightPoint", 0},
        {"lightPointX", 0}, {"light", 0},         {"lightPoint-2", -2},
    };
    // The 10 is the length of "lightPoint"; what follows is read as a number. A name that is too
    // short, ends there or goes on with a letter gives 0, and a minus sign is kept.
    for (const auto& [name, number] : names) EXPECT_EQ(game::Checkpoint::NumberOf(name, 10), number) << name;
}

TEST_F(CheckpointsTest, FreeModeNeverLightsTheFirstCheckpointAtStart) {
    // The first checkpoint is drawn at random, so several seeds are tried, each with a freshly
    // loaded scene.
    for (int seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        runtime.Seed(seed);
        Load(true, 0, 0);
        EXPECT_NE(CheckpointLogic::curPointIdx, 0);
        int shown = 0;
        for (int k = 0; k < 3; ++k) shown += Shown(k) ? 1 : 0;
        EXPECT_EQ(shown, 1);
        EXPECT_TRUE(Shown(CheckpointLogic::curPointIdx));
        EXPECT_TRUE(Lit(CheckpointLogic::curPointIdx));
    }
}

TEST_F(CheckpointsTest, FreeModeSwapsTheVehicleThroughTheCycleAndRebindsTheTouchController) {
    Load(true, 0, 1);
    EXPECT_EQ(CarName(), "KitTruck1");
    const char* expected[] = {"KitTruck2", "KitTruck0", "KitTruck1"};
    for (const char* name : expected) {
        SCOPED_TRACE(name);
        // Kept before the call, because the swap draws a new index and the check below needs the
        // old one.
        const int lit = CheckpointLogic::curPointIdx;
        logic->DoCheckpoint(lit + 1);
        EXPECT_TRUE(SaveController::IsChangeCarState());
        // The swap takes time: the flag is still set after 0.1 seconds and cleared by 0.24. Only
        // then is the new vehicle bound and the old one gone.
        runtime.StepSeconds(0.1f);
        EXPECT_TRUE(SaveController::IsChangeCarState());
        runtime.StepSeconds(0.14f);
        EXPECT_FALSE(SaveController::IsChangeCarState());
        EXPECT_EQ(CarName(), name);
        EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag("Player").size(), 1u);
        EXPECT_NE(CheckpointLogic::curPointIdx, lit);
        // The new vehicle stands on one of the four spawn points under the start point.
        const engine::Transform* car = engine::GameObject::FindWithTag("Player")->transform();
        // One match among the points is enough, since which of them is used is not fixed.
        bool onSpawnPoint = false;
        for (const auto& point : logic->points)
            onSpawnPoint |= (point->transform()->localPosition() - car->localPosition()).magnitude() < 1e-3f;
        EXPECT_TRUE(onSpawnPoint);
    }
}

TEST_F(CheckpointsTest, OneSwapRunsAtATimeAndAVehicleAlreadyGoneIsNotTouched) {
    Load(true, 0, 0);
    // Three entries with no frame in between, yet the vehicle moves on by one place only, from 0
    // to 1.
    logic->DoCheckpoint(1);
    logic->DoCheckpoint(2);
    logic->DoCheckpoint(3);
    runtime.StepSeconds(0.5f);
    EXPECT_EQ(CarName(), "KitTruck1");
    EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag("Player").size(), 1u);

    // With the old vehicle already destroyed, the next swap must still bring the following one in
    // the cycle.
    engine::Object::Destroy(engine::GameObject::FindWithTag("Player"));
    runtime.Step();
    logic->DoCheckpoint(1);
    runtime.StepSeconds(0.5f);
    EXPECT_EQ(CarName(), "KitTruck2");
}

// With two checkpoints the draw has one choice: the second at the start, then the other one at every draw.
TEST_F(CheckpointsTest, FreeModeWithTwoCheckpointsLightsTheOtherOneAtEveryDraw) {
    for (int seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        runtime.Seed(seed);
        // Done by hand and not through Load, which would start the checkpoints before the list
        // could be cut to two.
        SaveController::SetFreeMode();
        ASSERT_TRUE(runtime.LoadScene(content::frontb_paths::kGameScene));
        logic = CheckpointLogic::_instanceTrigger.get();
        ASSERT_NE(logic, nullptr);
        ASSERT_GT(logic->checkpointsSorted.size(), 2u);
        // Only two before the checkpoints start.
        for (std::size_t k = 2; k < logic->checkpointsSorted.size(); ++k)
            logic->checkpointsSorted[k]->gameObject()->SetActive(false);
        logic->checkpointsSorted.resize(2);
        ASSERT_TRUE(TapToStart());
        EXPECT_EQ(CheckpointLogic::curPointIdx, 1);
        for (int lit : {0, 1, 0, 1}) {
            logic->DoCheckpoint(CheckpointLogic::curPointIdx + 1);
            // Longer than a swap takes, so that the next entry is not ignored as falling within
            // it.
            runtime.StepSeconds(0.3f);
            EXPECT_EQ(CheckpointLogic::curPointIdx, lit);
            EXPECT_TRUE(Shown(lit));
            EXPECT_TRUE(Lit(lit));
            EXPECT_FALSE(Shown(1 - lit));
        }
    }
}

TEST_F(CheckpointsTest, FreeModeWithOneCheckpointKeepsItLit) {
    Load(true, 0, 0);
    // Cut after the start, so the current index points past the shortened list until the next draw
    // brings it back to 0.
    logic->checkpointsSorted.resize(1);
    logic->points.clear();
    logic->DoCheckpoint(1);
    runtime.StepSeconds(0.5f);
    EXPECT_EQ(CheckpointLogic::curPointIdx, 0);
    EXPECT_TRUE(Shown(0));
    // Without spawn points the swap still goes through and only leaves a warning.
    EXPECT_EQ(CarName(), "KitTruck1");
    EXPECT_TRUE(runtime.logs().Contains("no spawn points", engine::LogLevel::Warning));
}

}  // namespace
}  // namespace game_test
