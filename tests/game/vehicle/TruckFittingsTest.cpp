/*
 * Checks three small truck components one by one in an empty scene: the painter that recolours one
 * material of a renderer, the wheel that copies another transform's rotation, and the horn that
 * shares one audio source with the air brake. Each test builds bare objects, wires the component's
 * public fields by hand and then steps the runtime, since the painter and the wheel do their work
 * per frame. The horn acts at once when called, so its test steps only to let the sound play on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/trucks/TruckSounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/vehicle/truck/RotateWheel.h"
#include "game/vehicle/truck/TruckColor.h"
#include "game/vehicle/truck/VehicleHorn.h"
#include "tests/support/engine/HeadlessFixture.h"

namespace game_test {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Material;
using game::RotateWheel;
using game::TruckColor;
using game::VehicleHorn;

class TruckFittingsTest : public engine_test::HeadlessFixture {
protected:
    TruckFittingsTest() {
        runtime.RegisterScene("garage", [] {});
        runtime.LoadScene("garage");
    }
};

TEST_F(TruckFittingsTest, TruckColorPaintsTheMaterialWhoseNameStartsLikeTheConfiguredOne) {
    const char* const names[] = {"Paint", "Pickup body paint glossy", "Ranger body paint glossy",
                                 "Pickup body paint glossy, worn"};
    struct Case {
        const char* paint;
        int painted;
    };
    // Names match the renderer's instance copies by their first 23 characters, the last match winning; a short
    // name matches nothing and the first material is painted.
    const Case cases[] = {{"Ranger body paint glossy", 2}, {"Pickup body paint glossy", 3}, {"Paint", 0}};
    // Both pickup names share the 23 characters "Pickup body paint gloss", so indices 1 and 3
    // match and 3 wins. "Paint" has five characters, too few to match, and falls back to index 0.
    for (const Case& c : cases) {
        std::vector<std::shared_ptr<Material>> shared;
        for (const char* name : names) shared.push_back(std::make_shared<Material>(name));
        auto* renderer = GameObject::Create("Body")->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterials(shared);
        auto* color = renderer->gameObject()->AddComponent<TruckColor>();
        // The configured material is a separate object that merely carries the name, so a match
        // cannot come from comparing pointers.
        color->car_main_color = std::make_shared<Material>(c.paint);
        color->car_color = Color::yellow;
        runtime.Step();
        EXPECT_EQ(color->paintedMaterial(), c.painted) << c.paint;
        // These are the renderer's own copies, read after the step in which the component painted
        // one of them. Exactly the expected index may be yellow.
        const auto& own = renderer->materials();
        for (std::size_t i = 0; i < own.size(); ++i)
            EXPECT_EQ(own[i]->color() == Color::yellow, static_cast<int>(i) == c.painted)
                << c.paint << ", material " << i;
        for (const auto& material : shared) EXPECT_EQ(material->color(), Color::white) << "shared materials stay";

        // Every frame: a colour set elsewhere is painted over.
        own[static_cast<std::size_t>(c.painted)]->SetColor(Color::red);
        runtime.Step();
        EXPECT_EQ(own[static_cast<std::size_t>(c.painted)]->color(), Color::yellow) << c.paint;
    }
}

TEST_F(TruckFittingsTest, TruckColorWithoutRendererIsSkipped) {
    auto* color = GameObject::Create("Bare")->AddComponent<TruckColor>();
    color->car_main_color = std::make_shared<Material>("Paint");
    // The second frame shows that the component can go on being updated after its warning.
    runtime.Step(2);
    EXPECT_TRUE(runtime.logs().Contains("has no renderer", engine::LogLevel::Warning));
}

TEST_F(TruckFittingsTest, RotateWheelCopiesItsLeadersLocalRotationEveryFrame) {
    GameObject* leader = GameObject::Create("Leader");
    auto* follower = GameObject::Create("Follower")->AddComponent<RotateWheel>();
    auto* idle = GameObject::Create("Idle")->AddComponent<RotateWheel>();
    // This one gets no leader. Its rotation is set to something other than identity so that a
    // reset would show as well as a copy.
    idle->transform()->SetLocalRotation(engine::Quaternion::Euler(0, 30, 0));
    follower->followTran = leader->transform();
    // A new angle before each single step proves that the copy is repeated and complete within one
    // frame, not made once at start or eased in.
    for (float angle : {40.0f, 120.0f, -75.0f}) {
        leader->transform()->SetLocalRotation(engine::Quaternion::Euler(angle, 10, 0));
        runtime.Step();
        EXPECT_EQ(follower->transform()->localRotation(), leader->transform()->localRotation()) << angle;
    }
    EXPECT_EQ(idle->transform()->localRotation(), engine::Quaternion::Euler(0, 30, 0));
}

TEST_F(TruckFittingsTest, TheHornPlaysUntilReleasedAndTheAirBrakeAlwaysCutsIn) {
    GameObject* truck = GameObject::Create("Truck");
    auto* source = truck->AddComponent<engine::AudioSource>();
    // Keeps the source silent until HornOn, so that isPlaying below can be put down to that call.
    source->playOnAwake = false;
    auto* horn = truck->AddComponent<VehicleHorn>();
    horn->hornSource = source;
    horn->horn = content::truck_audio::Horn();
    horn->airBrake = content::truck_audio::AirBrake();

    horn->HornOn();
    EXPECT_EQ(source->clip(), horn->horn);
    EXPECT_TRUE(source->isPlaying());
    runtime.Step(10);
    const float played = source->time();
    // Must hold before the next check means anything: at time 0 a restarted clip would look the
    // same as one that played on.
    ASSERT_GT(played, 0.0f);
    horn->HornOn();
    EXPECT_EQ(source->time(), played);  // still the same blast

    horn->HornOff();
    EXPECT_EQ(source->clip(), horn->airBrake);
    EXPECT_TRUE(source->isPlaying());
    // The horn had already advanced this same source, so a zero time shows that the air brake
    // starts from its beginning.
    EXPECT_EQ(source->time(), 0.0f);
}

}  // namespace
}  // namespace game_test
