/*
 * Checks how a flare, or a light without one, fades as the main camera moves away from it or off
 * its forward direction. Distance and angle, as fractions of their maximum, go through two curves,
 * and the product scales the full brightness. A test sets the sensor up, moves the camera and lets
 * frames run, since the result appears only after a physics step.
 */
#include "game/cameras/LensFlareSensor.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/AnimationCurve.h"
#include "tests/support/engine/HeadlessFixture.h"

namespace game_test {
namespace {

using engine::GameObject;
using engine::Vector3;
using game::LensFlareSensor;

class LensFlareSensorTest : public engine_test::HeadlessFixture {
protected:
    LensFlareSensorTest() {
        runtime.RegisterScene("sky", [] {});
        runtime.LoadScene("sky");
        GameObject* camera = GameObject::Create("Main Camera");
        // The tests hand the sensor no camera, so it has to find this one by its tag.
        camera->tag = "MainCamera";
        camera->AddComponent<engine::Camera>();
        eye = camera->transform();
    }

    // A sensor at the origin facing +z, fading linearly to nothing over 100 m and over 90°.
    LensFlareSensor* Sensor(bool withFlare, bool angleValid) {
        GameObject* object = GameObject::Create("Sun");
        light = object->AddComponent<engine::Light>();
        light->intensity = 3.0f;
        if (withFlare) {
            flare = object->AddComponent<engine::LensFlare>();
            flare->brightness = 2.0f;
        }
        // Comes after the light and the flare, whose starting values it takes as full brightness.
        auto* sensor = object->AddComponent<LensFlareSensor>();
        sensor->maxDistance = 100.0f;
        sensor->decayDistance = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
        sensor->angleValid = angleValid;
        sensor->maxAngle = 90.0f;
        sensor->decayAngle = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
        return sensor;
    }
    // Two frames hold at least one physics step, which is when the sensor works.
    void StepWithCameraAt(const Vector3& position) {
        eye->SetPosition(position);
        runtime.Step(2);
    }

    engine::Transform* eye = nullptr;
    engine::Light* light = nullptr;
    engine::LensFlare* flare = nullptr;
};

TEST_F(LensFlareSensorTest, TheFlareFadesWithDistanceAndWithTheAngleOffItsForward) {
    struct Case {
        bool angleValid;
        Vector3 camera;
        float brightness;  // of at most 2
    };
    // Distance 25 of 100 leaves 0.75 × 2 = 1.5. At (30, 0, 30) the distance is 42.43 and the angle
    // 45°, so 2 × 0.5757 × 0.5 = 0.5757. In the last case 40 m and 30° give 2 × 0.6 × 2/3 = 0.8.
    const Case cases[] = {
        {false, {0, 0, 25}, 1.5f},     {false, {0, 0, -25}, 1.5f}, {false, {60, 0, 80}, 0.0f},
        {false, {0, 0, 250}, 0.0f},    {true, {0, 0, 50}, 1.0f},   {true, {0, 0, -50}, 0.0f},
        {true, {30, 0, 30}, 0.57574f}, {true, {0, 40, 0}, 0.0f},   {true, {0, 20, 20 * std::sqrt(3.0f)}, 0.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angleValid << " at " << c.camera.x << "," << c.camera.y << ","
                                        << c.camera.z);
        Sensor(true, c.angleValid);
        StepWithCameraAt(c.camera);
        EXPECT_NEAR(flare->brightness, c.brightness, 1e-4f);
        EXPECT_FLOAT_EQ(light->intensity, 3.0f);
        // Switched off, so that this sensor doesn't work on beside the one of the next case.
        flare->gameObject()->SetActive(false);
    }
}

TEST_F(LensFlareSensorTest, WithoutAFlareTheLightFadesFromItsOwnIntensity) {
    Sensor(false, false);
    StepWithCameraAt({0, 0, 50});
    EXPECT_NEAR(light->intensity, 1.5f, 1e-4f);
    // The second fade starts from the original 3, giving 3 × 0.9 = 2.7; from the faded 1.5 it
    // would be 1.35.
    StepWithCameraAt({0, 0, 10});
    EXPECT_NEAR(light->intensity, 2.7f, 1e-4f);
}

TEST_F(LensFlareSensorTest, SetMaxBrightnessRescalesTheFade) {
    LensFlareSensor* sensor = Sensor(true, false);
    StepWithCameraAt({0, 0, 50});
    EXPECT_NEAR(flare->brightness, 1.0f, 1e-4f);
    sensor->SetMaxBrightness(4.0f);
    // The new maximum shows after another physics step: half the range leaves 4 × 0.5 = 2.
    StepWithCameraAt({0, 0, 50});
    EXPECT_NEAR(flare->brightness, 2.0f, 1e-4f);
}

TEST_F(LensFlareSensorTest, AZeroRangeOrACameraOnTheFlareKeepsTheFlareFinite) {
    struct Case {
        float maxDistance, maxAngle;
        Vector3 camera;
        float brightness;
    };
    // With a range of 0 the fraction would be 0/0 or 50/0, so the range counts as used up and the
    // result is 0. That holds for the angle as well: in the last case even 0° off forward gives 0.
    const Case cases[] = {
        {0.0f, 90.0f, {0, 0, 0}, 0.0f},  // no range: every distance lies at its end
        {0.0f, 90.0f, {0, 0, 50}, 0.0f},
        {100.0f, 90.0f, {0, 0, 0}, 2.0f},  // on the flare: no distance, no angle
        {100.0f, 0.0f, {0, 0, 50}, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.maxDistance << " " << c.maxAngle << " at z " << c.camera.z);
        LensFlareSensor* sensor = Sensor(true, true);
        sensor->maxDistance = c.maxDistance;
        sensor->maxAngle = c.maxAngle;
        StepWithCameraAt(c.camera);
        EXPECT_TRUE(std::isfinite(flare->brightness));
        EXPECT_NEAR(flare->brightness, c.brightness, 1e-4f);
        sensor->gameObject()->SetActive(false);
    }
}

}  // namespace
}  // namespace game_test
