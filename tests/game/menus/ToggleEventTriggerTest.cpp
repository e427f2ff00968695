/*
 * Checks how ToggleEventTrigger turns the state of the Toggle on the same object into on and off
 * events, and that its level data can outlive it. MakeTile builds such a tile inside a scene
 * builder and counts the events it raises. The first two tests cover events at creation and on
 * later changes; the last copies level records into Globals, leaves the scene and reads them back.
 */
#include "game/menus/ToggleEventTrigger.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Toggle.h"
#include "game/persistence/Globals.h"
#include "tests/support/engine/HeadlessFixture.h"

namespace game_test {
namespace {

using game::Globals;
using game::LevelRecord;
using game::ToggleEventTrigger;

struct Counts {
    int on = 0;
    int off = 0;
};

// The state is set without notifying, so building a tile raises no change event. Listeners and
// checkOnAwake are set after AddComponent and still count for the creation event, which is
// therefore raised later in the scene load. The listeners hold a reference to counts, so it must
// outlive the tile.
ToggleEventTrigger* MakeTile(const char* name, bool isOn, bool checkOnAwake, Counts& counts) {
    engine::GameObject* tile = engine::GameObject::Create(name);
    tile->AddComponent<engine::Toggle>()->SetIsOnWithoutNotify(isOn);
    auto* trigger = tile->AddComponent<ToggleEventTrigger>();
    trigger->checkOnAwake = checkOnAwake;
    trigger->onTrueValue.AddListener([&counts] { ++counts.on; });
    trigger->onFalseValue.AddListener([&counts] { ++counts.off; });
    return trigger;
}

class ToggleEventTriggerTest : public engine_test::HeadlessFixture {
protected:
    // The level records are static and would otherwise stay for the next test.
    ~ToggleEventTriggerTest() override { Globals::Reset(); }
};

TEST_F(ToggleEventTriggerTest, CreationRaisesTheEventOfTheToggleStateWhenAsked) {
    struct Case {
        bool isOn;
        bool checkOnAwake;
        Counts expected;
    };
    // With the check on, exactly one event matching the state is raised; with it off, neither is.
    const Case cases[] = {
        {true, true, {1, 0}},
        {false, true, {0, 1}},
        {true, false, {0, 0}},
        {false, false, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "on " << c.isOn << ", check " << c.checkOnAwake);
        Counts counts;
        // Registered anew in each pass, so the builder works with this pass's case and counter.
        engine::SceneManager::Register("tiles", [&] { MakeTile("Tile", c.isOn, c.checkOnAwake, counts); });
        runtime.LoadScene("tiles");
        EXPECT_EQ(counts.on, c.expected.on);
        EXPECT_EQ(counts.off, c.expected.off);
    }
}

TEST_F(ToggleEventTriggerTest, EachRealChangeRaisesOneEvent) {
    Counts counts;
    ToggleEventTrigger* trigger = nullptr;
    // Built without the creation check, so both counters start at zero and show only the changes
    // below.
    engine::SceneManager::Register("tiles", [&] { trigger = MakeTile("Tile", false, false, counts); });
    runtime.LoadScene("tiles");
    auto* toggle = trigger->GetComponent<engine::Toggle>();

    toggle->SetIsOn(true);
    EXPECT_EQ(counts.on, 1);
    // Setting the value it already has is no change, so the count stays at 1.
    toggle->SetIsOn(true);
    EXPECT_EQ(counts.on, 1);
    toggle->SetIsOn(false);
    EXPECT_EQ(counts.off, 1);
    EXPECT_EQ(counts.on, 1);
}

TEST_F(ToggleEventTriggerTest, LevelRecordsStayReadableAfterTheMenuSceneIsGone) {
    Counts counts;
    // A Ref tests false once its object is destroyed, which a plain pointer could not show.
    std::vector<engine::Ref<ToggleEventTrigger>> tiles;
    engine::SceneManager::Register("menu", [&] {
        for (int i = 0; i < 3; ++i) {
            ToggleEventTrigger* tile = MakeTile("Level", i == 0, true, counts);
            tiles.emplace_back(tile);
            // Each value depends on i, so a mixed-up record or field shows. For i = 1 they are
            // track 11, spawn point 1, spawn level 2 and times of 91, 71 and 51.5, all exact in a
            // float and so compared without tolerance.
            tile->trackNo = 10 + i;
            tile->spawnPoint = i;
            tile->spawnLevel = 2 * i;
            tile->timeTo1Stars = 90.0f + static_cast<float>(i);
            tile->timeTo2Stars = 70.0f + static_cast<float>(i);
            tile->timeTo3Stars = 50.5f + static_cast<float>(i);
        }
    });
    engine::SceneManager::Register("track11", [] { engine::GameObject::Create("Road"); });
    runtime.LoadScene("menu");
    Globals::levelToggleTriggers.clear();
    // The records must be taken while the tiles still exist, before the next scene is loaded.
    for (const auto& tile : tiles) Globals::levelToggleTriggers.push_back(tile->levelRecord());

    runtime.LoadScene("track11");
    runtime.Step();

    // Proves that the tile is really gone, so the values below can only come from the record in
    // Globals.
    EXPECT_FALSE(tiles[1]);
    ASSERT_EQ(Globals::levelToggleTriggers.size(), 3u);
    const LevelRecord& next = Globals::levelToggleTriggers[1];
    EXPECT_EQ(next.trackNo, 11);
    EXPECT_EQ(next.spawnPoint, 1);
    EXPECT_EQ(next.spawnLevel, 2);
    EXPECT_EQ(next.timeTo1Stars, 91.0f);
    EXPECT_EQ(next.timeTo2Stars, 71.0f);
    EXPECT_EQ(next.timeTo3Stars, 51.5f);
}

}  // namespace
}  // namespace game_test
