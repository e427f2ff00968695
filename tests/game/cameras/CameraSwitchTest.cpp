/*
 * Drives the camera switch without a window and checks which objects are active after each call. A
 * test creates the objects, fills the list and steps once, and in that step the component looks
 * for the object named "Main Camera" and puts it in the first place. From then on NextCamera
 * activates one entry of the list and deactivates the others.
 */
#include "game/cameras/CameraSwitch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "tests/support/engine/HeadlessFixture.h"

namespace game_test {
namespace {

using engine::GameObject;
using game::CameraSwitch;

class CameraSwitchTest : public engine_test::HeadlessFixture {
protected:
    CameraSwitchTest() {
        runtime.RegisterScene("showroom", [] {});
        runtime.LoadScene("showroom");
        cameraSwitch = GameObject::Create("CameraSwitch")->AddComponent<CameraSwitch>();
    }

    // Which of the objects are active, by name.
    static std::vector<std::string> Active(const std::vector<GameObject*>& objects) {
        // Names come out in the order of the objects passed in, so the expected lists must keep
        // that order.
        std::vector<std::string> names;
        for (const GameObject* object : objects)
            if (object->activeSelf()) names.push_back(object->name);
        return names;
    }

    CameraSwitch* cameraSwitch = nullptr;
};

TEST_F(CameraSwitchTest, ThreeCamerasCycleFromTheSecondAndWrapToTheMainCamera) {
    GameObject* main = GameObject::Create("Main Camera");
    GameObject* placeholder = GameObject::Create("Placeholder");
    GameObject* touch = GameObject::Create("Touch");
    GameObject* free = GameObject::Create("Free");
    cameraSwitch->cameras = {placeholder, touch, free};
    // The main camera is looked up in this step, so the objects and the list have to be ready
    // before it.
    runtime.Step();
    const std::vector<GameObject*> all = {main, placeholder, touch, free};
    using Names = std::vector<std::string>;
    // The main camera took the first place; the placeholder is no longer switched.
    const Names expected[] = {
        {"Placeholder", "Touch"}, {"Placeholder", "Free"}, {"Main Camera", "Placeholder"}, {"Placeholder", "Touch"}};
    // The list is now main, touch, free with main selected. The calls pick index 1, 2, 0 and 1
    // again, while the replaced placeholder stays active throughout.
    for (const Names& names : expected) {
        cameraSwitch->NextCamera();
        EXPECT_EQ(Active(all), names);
    }
}

TEST_F(CameraSwitchTest, AnEmptyListSwitchesNothing) {
    GameObject* main = GameObject::Create("Main Camera");
    runtime.Step();
    // The main camera isn't added to an empty list, so there is nothing to select and it stays
    // active.
    for (int i = 0; i < 3; ++i) cameraSwitch->NextCamera();
    EXPECT_TRUE(main->activeSelf());
    EXPECT_TRUE(cameraSwitch->cameras.empty());
}

TEST_F(CameraSwitchTest, WithoutAMainCameraTheListStaysAsSetAndAGoneEntryIsPassedOver) {
    GameObject* first = GameObject::Create("First");
    GameObject* second = GameObject::Create("Second");
    GameObject* gone = GameObject::Create("Gone");
    cameraSwitch->cameras = {first, second, gone};
    runtime.Step();
    EXPECT_TRUE(runtime.logs().Contains("Main Camera"));
    // Destroyed after setup, so the list still has three places. From index 1 the switch passes
    // over the dead index 2 and wraps to "First".
    engine::Object::DestroyImmediate(gone);
    cameraSwitch->NextCamera();
    EXPECT_EQ(Active({first, second}), std::vector<std::string>{"Second"});
    cameraSwitch->NextCamera();
    EXPECT_EQ(Active({first, second}), std::vector<std::string>{"First"});
    engine::Object::DestroyImmediate(first);
    engine::Object::DestroyImmediate(second);
    // With every entry gone the search must still end. Returning from this call is the whole
    // check.
    cameraSwitch->NextCamera();
}

}  // namespace
}  // namespace game_test
