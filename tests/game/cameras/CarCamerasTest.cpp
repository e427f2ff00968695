/*
 * Checks how a car's camera set picks, cycles and hides its fixed cameras. Make builds a whole car
 * and runs one frame, after which a test calls Next or flips showFixedCams and compares the
 * selected index with the enabled flags. The two are separate: the selection is kept and can move
 * on while the cameras are hidden, and -1 stands for none selected.
 */
#include "game/cameras/CarCameras.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "tests/support/engine/HeadlessFixture.h"

namespace game_test {
namespace {

using engine::Camera;
using game::CarCameras;

// A car object with three fixed cameras, a left mirror and a driver viewpoint.
class CarCamerasTest : public engine_test::HeadlessFixture {
protected:
    CarCamerasTest() {
        runtime.RegisterScene("empty", [] {});
        runtime.LoadScene("empty");
    }

    CarCameras* Make(int fixedCount, int startup, bool show) {
        engine::GameObject* car = engine::GameObject::Create("Car");
        // The car stays inactive while it is put together, so the component doesn't start with
        // missing cameras or default settings.
        car->SetActive(false);
        auto* set = car->AddComponent<CarCameras>();
        for (int i = 0; i < fixedCount; ++i) set->FixedCameras.push_back(AddCamera(*car));
        set->MirrorLeft = AddCamera(*car);
        engine::GameObject* driver = engine::GameObject::Create("Driver");
        driver->transform()->SetParent(car->transform(), false);
        driver->transform()->SetLocalEulerAngles({10, 20, 0});
        set->DriverFront = driver->transform();
        set->DriverFreeView = AddCamera(*driver);
        set->startupFixedCam = startup;
        set->showFixedCams = show;
        car->SetActive(true);
        // Runs the component's start and its first frame update, so callers get a set that has
        // already applied its startup choice.
        runtime.Step();
        return set;
    }

    static Camera* AddCamera(engine::GameObject& parent) {
        engine::GameObject* object = engine::GameObject::Create("Camera");
        object->transform()->SetParent(parent.transform(), false);
        return object->AddComponent<Camera>();
    }

    // Which fixed cameras are enabled, as a string of 0 and 1.
    static std::string Enabled(const CarCameras& set) {
        // Character i belongs to camera i, so "010" means that only the second one is on.
        std::string out;
        for (const auto& camera : set.FixedCameras) out += camera->enabled() ? '1' : '0';
        return out;
    }
};

TEST_F(CarCamerasTest, StartSelectsTheStartupCameraOrNoneAndSwitchesEverythingOff) {
    struct Case {
        int startup;
        int selected;
    };
    // With three cameras the valid indexes are 0 to 2. An index of 3, one past the end, falls back
    // to -1 just as -1 itself does.
    for (const Case& c : {Case{0, 0}, Case{2, 2}, Case{3, -1}, Case{-1, -1}}) {
        SCOPED_TRACE(c.startup);
        // Each case adds another car and the earlier ones stay in the scene, so the checks look
        // only at this set.
        CarCameras* set = Make(3, c.startup, false);
        EXPECT_EQ(set->m_currentFixedCam, c.selected);
        EXPECT_EQ(Enabled(*set), "000");
        EXPECT_FALSE(set->MirrorLeft->enabled());
        EXPECT_FALSE(set->DriverFreeView->enabled());
        EXPECT_EQ(set->getDriverViewAngles(), engine::Vector3(10, 20, 0));
    }
}

TEST_F(CarCamerasTest, NextCyclesNoneThenEachCameraThenNone) {
    CarCameras* set = Make(3, 1, true);
    EXPECT_EQ(Enabled(*set), "010") << "the frame update shows the selected camera";
    // From 1 the selection goes to 2, past the end to -1, then to 0 and 1: three cameras make a
    // cycle of four.
    const int selections[] = {2, -1, 0, 1};
    const char* shown[] = {"001", "000", "100", "010"};
    for (int i = 0; i < 4; ++i) {
        set->Next();
        EXPECT_EQ(set->m_currentFixedCam, selections[i]);
        // No frame runs after Next, so it has to switch the cameras itself when they are shown.
        EXPECT_EQ(Enabled(*set), shown[i]);
    }
}

TEST_F(CarCamerasTest, ShowFixedCamsHidesAndShowsTheSelectedCameraOnly) {
    CarCameras* set = Make(3, 0, false);
    set->Next();
    EXPECT_EQ(set->m_currentFixedCam, 1) << "the selection advances while hidden";
    runtime.Step();
    EXPECT_EQ(Enabled(*set), "000");
    set->showFixedCams = true;
    // The changed flag takes effect in the frame update, so a step has to come before the check.
    runtime.Step();
    EXPECT_EQ(Enabled(*set), "010");
    set->showFixedCams = false;
    runtime.Step();
    EXPECT_EQ(Enabled(*set), "000");
}

TEST_F(CarCamerasTest, WithoutFixedCamerasNextDoesNothing) {
    // Startup index 0 is out of range for an empty list, so the selection starts at -1, and Next
    // must not move it to 0.
    CarCameras* set = Make(0, 0, true);
    set->Next();
    runtime.Step();
    EXPECT_EQ(set->m_currentFixedCam, -1);
}

}  // namespace
}  // namespace game_test
