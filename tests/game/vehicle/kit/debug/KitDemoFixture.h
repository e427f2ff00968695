/*
 * Gives tests of the kit's demo scene a headless runtime and direct handles on what the scene
 * holds. The constructor fixes the screen size and frame length and registers the content setup
 * before a test calls LoadDemo, which has to come before any of the lookups. Those start from the
 * controller or rig object found by path, and a car's settings and body are then fetched from the
 * car itself.
 */
#pragma once
#include <gtest/gtest.h>

#include "content/kitdemo/KitDemoPaths.h"
#include "content/kitdemo/KitDemoScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/physics/Rigidbody.h"
#include "game/cameras/CameraControl.h"
#include "game/shared/SceneNames.h"
#include "game/vehicle/kit/CarControl.h"
#include "game/vehicle/kit/CarSettings.h"
#include "game/vehicle/kit/debug/CarMain.h"
#include "game/vehicle/kit/debug/CarTelemetry.h"
#include "game/vehicle/kit/debug/CarTest.h"
#include "tests/support/engine/HeadlessFixture.h"

namespace game_test {

// The kit's demonstration scene, loaded and settled on its first frame; one physics step a frame.
class KitDemoFixture : public engine_test::HeadlessFixture {
protected:
    static constexpr float kStep = 0.02f;

    KitDemoFixture() {
        engine::Screen::SetResolution(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
        // With 0.02 s a frame, step counts in tests convert directly to time: 25 steps are half a
        // second.
        runtime.dt = kStep;
        runtime.AddSetup([] { content::RegisterFrontEndKit(); });
    }

    void LoadDemo() {
        // A failed ASSERT leaves only this function, so the calling test still goes on after it.
        ASSERT_TRUE(runtime.LoadScene(game::scene_names::kKitDemo));
        runtime.Step();
    }

    // Looked up afresh on each call, so the result follows a reload of the scene within one test.
    static engine::GameObject* Controller() { return engine::GameObject::Find(content::kitdemo_paths::kController); }
    static game::CarMain* Main() { return Controller()->GetComponent<game::CarMain>(); }
    static game::CarTest* Harness() { return Controller()->GetComponent<game::CarTest>(); }
    static game::CarTelemetry* Telemetry() { return Controller()->GetComponent<game::CarTelemetry>(); }
    static game::CameraControl* Rig() {
        return engine::GameObject::Find(content::kitdemo_paths::kRig)->GetComponent<game::CameraControl>();
    }
    static game::CarControl& Car(int index) { return *Main()->Cars[static_cast<std::size_t>(index)]; }
    static game::CarSettings& Settings(const game::CarControl& car) { return *car.GetComponent<game::CarSettings>(); }
    static engine::Rigidbody& Body(const game::CarControl& car) { return *car.GetComponent<engine::Rigidbody>(); }
};

// Shift held over one tap of `key`.
inline void ShiftTap(engine_test::TestRuntime& runtime, engine::KeyCode key) {
    runtime.Press(engine::KeyCode::LeftShift);
    runtime.Tap(key);
    runtime.Release(engine::KeyCode::LeftShift);
}

}  // namespace game_test
