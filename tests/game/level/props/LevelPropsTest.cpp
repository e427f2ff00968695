/*
 * Builds small scenes in code and checks the level props by the state they reach after a known
 * number of frames. A test hands Load a builder, the one registered scene runs it while loading,
 * and a frame is stepped before the test looks at the result. Builders pass component pointers out
 * through captured locals; these belong to the loaded scene, so a test that loads again fetches
 * new ones. Expected heights and times follow from the numbers set in the builder.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/TerrainData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Terrain.h"
#include "engine/render/Texture2D.h"
#include "game/level/props/Lift.h"
#include "game/level/props/MultiTerrainBoost.h"
#include "game/level/props/OffroadDetailMapApplier.h"
#include "game/level/props/ShakingPlatform.h"
#include "game/level/props/readme.h"
#include "tests/support/engine/HeadlessFixture.h"

namespace game_test {
namespace {

using engine::GameObject;
using engine::Vector3;

class LevelPropsTest : public engine_test::HeadlessFixture {
protected:
    static constexpr const char* kScene = "props";

    LevelPropsTest() {
        runtime.RegisterScene(kScene, [this] {
            // The member is read when the scene loads, not when it is registered, so one
            // registration serves any number of builders. The check matters because calling an
            // empty std::function throws.
            if (build) build();
        });
    }
    void Load(std::function<void()> builder) {
        // Stored before LoadScene, which is what runs it. Builders often capture a test's locals
        // by reference, so a stored one must not run after that test body has ended.
        build = std::move(builder);
        ASSERT_TRUE(runtime.LoadScene(kScene));
        runtime.Step();
    }
    std::function<void()> build;
};

float Height(const GameObject* object) { return object->transform()->position().y; }

// The lift starts at 2 and rises by 4 over 100 frames, which is 0.04 a frame: 4 after 50 frames
// and 6 at the end.
TEST_F(LevelPropsTest, TheLiftMakesOneHundredFrameMovesAndIgnoresRequestsWhileMoving) {
    game::Lift* lift = nullptr;
    Load([&] {
        GameObject* object = GameObject::Create("Lift");
        object->transform()->SetPosition({0.0f, 2.0f, 0.0f});
        lift = object->AddComponent<game::Lift>();
        lift->LiftHeight = 4.0f;
    });
    lift->LiftUp();
    // A repeated request must neither restart the move nor add to it, or the heights checked below
    // would be missed.
    lift->LiftUp();
    EXPECT_TRUE(lift->Lifting);
    runtime.Step(50);
    EXPECT_NEAR(Height(lift->gameObject()), 4.0f, 0.1f);
    lift->LiftDown();  // ignored while the move runs
    // Makes 110 frames in all, past the 100 the move needs. Had the LiftDown above been queued,
    // the lift would be moving again by now.
    runtime.Step(60);
    EXPECT_FALSE(lift->Lifting);
    EXPECT_TRUE(lift->IsUp);
    EXPECT_NEAR(Height(lift->gameObject()), 6.0f, 1e-3f);
    lift->LiftUp();  // already up
    EXPECT_FALSE(lift->Lifting);

    lift->LiftDown();
    int frames = 0;
    // The loop needs Lifting to be true as soon as LiftDown returns, otherwise it counts no
    // frames. The cap of 200 keeps a lift that never arrives from hanging the test.
    while (lift->Lifting && frames < 200) {
        runtime.Step();
        ++frames;
    }
    EXPECT_NEAR(frames, 100, 1);
    EXPECT_NEAR(Height(lift->gameObject()), 2.0f, 1e-3f);
    EXPECT_FALSE(lift->IsUp);
}

// Here t is the platform's place in its swing, 0 at the bottom and 1 at the top. The seconds count
// from StartShaking, or from StopShaking when stopAtTop is set.
struct ShakeCase {
    const char* name;
    float phaseOffset;
    float speed;
    bool stopAtTop;
    float seconds;
    float expectedT;
};

TEST_F(LevelPropsTest, TheShakingPlatformSwingsFromItsPhaseAndSinksWhenStopped) {
    // At speed 1, t changes by 1 a second and turns at both ends: from 0.5 it reaches 1 after 0.5
    // s, 0 after 1.5 s and 0.5 again after 2 s. At speed 2 the sink from 1 to 0 takes 0.5 s.
    const ShakeCase cases[] = {
        {"halfway up at start", 0.5f, 1.0f, false, 0.0f, 0.5f},
        {"top after half a second", 0.5f, 1.0f, false, 0.5f, 1.0f},
        {"bottom a second later", 0.5f, 1.0f, false, 1.5f, 0.0f},
        {"halfway back up", 0.5f, 1.0f, false, 2.0f, 0.5f},
        {"stopped at the top sinks in half a second", 0.5f, 2.0f, true, 0.5f, 0.0f},
    };
    for (const ShakeCase& c : cases) {
        SCOPED_TRACE(c.name);
        game::ShakingPlatform* platform = nullptr;
        Load([&] {
            platform = GameObject::Create("Platform")->AddComponent<game::ShakingPlatform>();
            platform->ShakingHeight = 2.0f;
            platform->ShakingSpeed = c.speed;
            platform->PhaseOffset = c.phaseOffset;
        });
        runtime.dt = 0.01f;
        platform->StartShaking();
        if (c.stopAtTop) {
            // At speed 2, a quarter of a second covers the 0.5 left between the starting phase and
            // the top.
            runtime.StepSeconds(0.25f);
            ASSERT_NEAR(platform->t, 1.0f, 1e-4f);
            platform->StopShaking();
        }
        runtime.StepSeconds(c.seconds);
        // The tolerance is just over one frame of movement at speed 1, which is 0.01.
        EXPECT_NEAR(platform->t, c.expectedT, 0.011f);
        // In the zero-second case no frame has run since StartShaking, so one is stepped before
        // the height is read. That step can move t as well, which is why the height is compared
        // with the current t and not with expectedT.
        runtime.Step();
        EXPECT_NEAR(Height(platform->gameObject()), platform->t * 2.0f, 1e-4f);
    }
}

std::shared_ptr<engine::TerrainData> SmallTerrain(const char* name) {
    auto data = std::make_shared<engine::TerrainData>();
    data->name = name;
    data->SetHeightmapResolution(9);
    data->SetSize({40.0f, 10.0f, 40.0f});
    return data;
}

TEST_F(LevelPropsTest, ATerrainOutOfViewIsSwitchedOffInTheSameFrameAndOnWhenSeenAgain) {
    engine::Terrain* ahead = nullptr;
    engine::Terrain* behind = nullptr;
    GameObject* camera = nullptr;
    Load([&] {
        ahead = GameObject::Create("Ahead")->AddComponent<engine::Terrain>();
        ahead->terrainData = SmallTerrain("Ahead");
        // Measured from its corner, this 40-unit piece spans z 100 to 140 and the other one -140
        // to -100, both well inside the far plane of 500.
        ahead->transform()->SetPosition({-20.0f, 0.0f, 100.0f});
        behind = GameObject::Create("Behind")->AddComponent<engine::Terrain>();
        behind->terrainData = SmallTerrain("Behind");
        behind->transform()->SetPosition({-20.0f, 0.0f, -140.0f});
        camera = GameObject::Create("Camera");
        camera->transform()->SetPosition({0.0f, 5.0f, 0.0f});
        camera->AddComponent<engine::Camera>()->farClipPlane = 500.0f;
        camera->AddComponent<game::MultiTerrainBoost>();
    });
    EXPECT_TRUE(ahead->enabled());
    EXPECT_FALSE(behind->enabled());
    // Half a turn about y swaps which piece lies in front. A single step follows, so a switch that
    // came a frame late would fail.
    camera->transform()->SetEulerAngles({0.0f, 180.0f, 0.0f});
    runtime.Step();
    EXPECT_FALSE(ahead->enabled());
    EXPECT_TRUE(behind->enabled());
}

TEST_F(LevelPropsTest, TheTerrainLogNamesEachPiecesTerrainDataAndSkipsPiecesWithout) {
    Load([] {
        GameObject* level = GameObject::Create("Level");
        // The level stays inactive while its children are attached and is switched on last, so
        // readme starts with the finished tree.
        level->SetActive(false);
        const char* terrainNames[] = {"Terrain", "TerrainNew", "Terrain_x0_y0"};
        int part = 0;
        for (const char* terrainName : terrainNames) {
            // The counter is raised here and used again for the terrain data, so Piece2 holds
            // Data2. The terrain objects have differing names to show that the log doesn't depend
            // on one of them.
            GameObject* piece = GameObject::Create("Piece" + std::to_string(++part));
            piece->transform()->SetParent(level->transform());
            GameObject* terrain = GameObject::Create(terrainName);
            terrain->transform()->SetParent(piece->transform());
            terrain->AddComponent<engine::TerrainCollider>()->SetTerrainData(
                SmallTerrain(("Data" + std::to_string(part)).c_str()));
        }
        GameObject::Create("Bare")->transform()->SetParent(level->transform());
        level->AddComponent<game::readme>();
        level->SetActive(true);
    });
    for (const char* line : {"Piece1 : Data1", "Piece2 : Data2", "Piece3 : Data3"})
        EXPECT_TRUE(runtime.logs().Contains(line, engine::LogLevel::Info)) << line;
    EXPECT_FALSE(runtime.logs().Contains("Bare :"));
    auto* log = GameObject::Find("Level")->GetComponent<game::readme>();
    // Three pieces and Bare make four: direct children are listed, since the terrains beneath them
    // would bring the count to seven.
    EXPECT_EQ(log->AllGameobject.size(), 4u);
    // This walk goes deeper than the list above: the terrain below a piece is logged too, with a
    // dash in front of its name.
    log->GetAllObjectInAllChild(*GameObject::Find("Level")->transform(), "");
    EXPECT_TRUE(runtime.logs().Contains("Piece1 enable is :True"));
    EXPECT_TRUE(runtime.logs().Contains("—Terrain enable is :True"));
}

TEST_F(LevelPropsTest, DetailMapsAreSetClearedAndShifted) {
    auto material = std::make_shared<engine::Material>("Ground");
    game::OffroadDetailMapApplier* applier = nullptr;
    Load([&] { applier = GameObject::Create("Applier")->AddComponent<game::OffroadDetailMapApplier>(); });
    // The null entry makes all three calls below prove that they pass over an empty slot in the
    // list.
    applier->materials = {material, nullptr};
    applier->DiffuseMap = std::make_shared<engine::Texture2D>(2, 2);
    applier->NormalMap = std::make_shared<engine::Texture2D>(2, 2);
    applier->ApplyDetailMaps();
    // Compares pointers, so the material has to share the applier's texture and not hold a copy.
    EXPECT_EQ(material->GetTexture(game::OffroadDetailMapApplier::kDetailAlbedoMap), applier->DiffuseMap);
    EXPECT_EQ(material->GetTexture(game::OffroadDetailMapApplier::kDetailNormalMap), applier->NormalMap);
    applier->RandomizeDetailMaps();
    // The offset is random, so its range is checked and not a value.
    const float x = material->GetFloat(game::OffroadDetailMapApplier::kDetailAlbedoOffsetX);
    EXPECT_GE(x, 0.0f);
    EXPECT_LE(x, 1.0f);
    applier->DeleteDetailMaps();
    EXPECT_EQ(material->GetTexture(game::OffroadDetailMapApplier::kDetailAlbedoMap), nullptr);
    EXPECT_EQ(material->GetTexture(game::OffroadDetailMapApplier::kDetailNormalMap), nullptr);
}

}  // namespace
}  // namespace game_test
